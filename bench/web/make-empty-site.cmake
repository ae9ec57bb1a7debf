# The empty window's site: the program's own page, loader and style, with
# the empty window in the program's place (cmake -P; the variables come from
# bench/web/CMakeLists.txt).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${EMPTY_SITE_DIR})
file(COPY ${SITE_DIR}/loader.js ${SITE_DIR}/page-texts.js ${SITE_DIR}/cartouchery.css ${SITE_DIR}/cartouchery.ico
          ${PROGRAM_DIR}/empty_window.js ${PROGRAM_DIR}/empty_window.wasm
     DESTINATION ${EMPTY_SITE_DIR})
file(SIZE ${EMPTY_SITE_DIR}/empty_window.wasm bytes)
file(READ ${SITE_DIR}/cartouchery.html page)
string(REGEX REPLACE "data-program=\"[^\"]*\" data-wasm-bytes=\"[0-9]*\""
       "data-program=\"empty_window\" data-wasm-bytes=\"${bytes}\"" page "${page}")
# It asks for its program as early as the program's page does.
string(REPLACE "href=\"cartouchery.wasm\"" "href=\"empty_window.wasm\"" page "${page}")
file(WRITE ${EMPTY_SITE_DIR}/cartouchery.html "${page}")
file(WRITE ${EMPTY_SITE_DIR}/index.html "${page}")
