# Finds the Qt that a cross build's toolchain file builds against, in the
# CMake variable VAR, else the environment variable of that name, else
# ../shared/FOLDER beside the repository; MARKER is a file, under the prefix,
# that such a Qt has. A folder configured with one Qt stops when the
# environment asks for another. Without one, configure stops, naming the variable, what
# the Qt must be (WHAT, a phrase) and the script that makes one.
#   find_cross_qt(VAR FOLDER MARKER TITLE WHAT SCRIPT)
# A macro: the prefix and the compiler checks' variables belong to the caller.
macro(find_cross_qt var folder marker title what script)
  # A folder made with one Qt keeps it in its cache, and the environment
  # would be passed over without a word: asked for another, it stops instead.
  if(${var} AND NOT "$ENV{${var}}" STREQUAL "")
    get_filename_component(_cross_qt_cached "${${var}}" REALPATH)
    get_filename_component(_cross_qt_asked "$ENV{${var}}" REALPATH)
    if(NOT _cross_qt_cached STREQUAL _cross_qt_asked)
      message(FATAL_ERROR "${CMAKE_BINARY_DIR} was configured with the ${title} at "
                          "${${var}}, not $ENV{${var}} (${var} in the environment). "
                          "Configure it afresh (cmake --fresh) to build with the other.")
    endif()
  endif()
  if(NOT ${var})
    set(${var} "$ENV{${var}}")
  endif()
  if(NOT ${var} AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/../../shared/${folder}/${marker}")
    get_filename_component(${var} "${CMAKE_CURRENT_LIST_DIR}/../../shared/${folder}" ABSOLUTE)
  endif()
  if(NOT EXISTS "${${var}}/${marker}")
    message(FATAL_ERROR "No ${title} found. Set ${var} (a CMake or environment "
                        "variable) to ${what}; "
                        "scripts/${script} makes one from Debian's qt6-base source.")
  endif()
  set(${var} "${${var}}" CACHE PATH "${title}")
  # CMake's compiler checks run the toolchain file again in projects of their
  # own; they are handed the prefix, or a prefix given only on the command
  # line is lost.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${var})
endmacro()
