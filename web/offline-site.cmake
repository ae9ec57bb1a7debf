# Makes the site installable and able to start offline (cmake -P, after
# make-site.cmake; SITE_DIR, WEB_DIR and SOURCE_DIR come from
# web/CMakeLists.txt): the web app manifest with its icons, and the service
# worker that keeps this build's files. The build's name is a digest of
# those files, so any change makes a new worker, which replaces the old
# build whole; the worker checks each file it fetches against its digest.
cmake_minimum_required(VERSION 3.25)
file(COPY ${WEB_DIR}/cartouchery.webmanifest
          ${SOURCE_DIR}/assets/icons/cartouchery-192.png ${SOURCE_DIR}/assets/icons/cartouchery-512.png
     DESTINATION ${SITE_DIR})

set(kept index.html cartouchery.html cartouchery.css loader.js page-texts.js cartouchery.js cartouchery.wasm
         cartouchery.ico cartouchery-64.png cartouchery-192.png cartouchery-512.png
         cartouchery.webmanifest)
set(digests "")
set(named "")
foreach(name ${kept})
  file(SHA256 ${SITE_DIR}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND named "\"${name}\": \"${digest}\"")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 CARTOUCHERY_BUILD)
list(JOIN named ",\n  " CARTOUCHERY_KEPT_DIGESTS)
set(CARTOUCHERY_KEPT_DIGESTS "{\n  ${CARTOUCHERY_KEPT_DIGESTS},\n}")
configure_file(${WEB_DIR}/service-worker.js.in ${SITE_DIR}/service-worker.js @ONLY)
