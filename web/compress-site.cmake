# Writes a brotli (.br) and a gzip (.gz) copy beside each file of the site
# that compresses (cmake -P; SITE_DIR, BROTLI and GZIP come from
# web/CMakeLists.txt). A server that has them sends the copy the browser
# accepts; the 14 MB program then travels as a fraction of its size. A copy
# that would not be smaller is not kept: it would only cost the server a
# choice.
cmake_minimum_required(VERSION 3.25)
set(worth .html .js .css .wasm .txt .svg .ico .json .webmanifest)
file(GLOB_RECURSE files LIST_DIRECTORIES false ${SITE_DIR}/*)
foreach(file ${files})
  get_filename_component(ext ${file} LAST_EXT)
  string(TOLOWER "${ext}" ext)
  if(NOT ext IN_LIST worth)
    continue()
  endif()
  file(SIZE ${file} size)
  # -n: no name or time in the gzip header, so a rebuild gives the same bytes.
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
  foreach(copy ${file}.gz ${file}.br)
    file(SIZE ${copy} copy_size)
    if(NOT copy_size LESS size)
      file(REMOVE ${copy})
    endif()
  endforeach()
endforeach()
