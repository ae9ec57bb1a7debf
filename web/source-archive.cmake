# Makes the source archive of exactly the sources in the work tree (cmake -P):
# every tracked file as it is now, uncommitted changes included, and every
# untracked file that git does not ignore, so that a new file the build uses
# is in it too. It runs on every build, since a source can change, appear or
# go without the build knowing; it rewrites the archive only when the list of
# files or a byte of one changed.
#   cmake -DSOURCE_DIR=... -DARCHIVE=....tar.gz -DPREFIX=name-version/ -DGIT=git
#         -P source-archive.cmake
execute_process(COMMAND ${GIT} -c core.quotePath=false ls-files --cached --others
                        --exclude-standard --deduplicate
                WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# Names that a CMake list or git's quoting would change cannot be archived
# faithfully: say so rather than leave a file out.
if(listed MATCHES "(^|\n)(\"[^\n]*)" OR listed MATCHES "(^|\n)([^\n]*[;\\\\][^\n]*)")
  message(FATAL_ERROR "The source archive cannot hold ${CMAKE_MATCH_2}: rename it without quotes, "
                      "backslashes, semicolons or line breaks")
endif()
string(REPLACE "\n" ";" listed "${listed}")
list(SORT listed)

# A tracked file deleted in the work tree is not a source any more.
set(files "")
set(manifest "")
foreach(file IN LISTS listed)
  if(EXISTS ${SOURCE_DIR}/${file} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${file})
    file(SHA256 ${SOURCE_DIR}/${file} hash)
    list(APPEND files ${file})
    string(APPEND manifest "${hash}  ${file}\n")
  endif()
endforeach()

set(manifest_file ${ARCHIVE}.manifest)
if(EXISTS ${ARCHIVE} AND EXISTS ${manifest_file})
  file(READ ${manifest_file} made_from)
  if(made_from STREQUAL manifest)
    return()
  endif()
endif()

# The files under the archive's one top folder, then packed from there.
get_filename_component(work ${ARCHIVE} DIRECTORY)
set(stage ${work}/source-tree)
file(REMOVE_RECURSE ${stage} ${manifest_file})
set(listing "")
foreach(file IN LISTS files)
  get_filename_component(folder ${PREFIX}${file} DIRECTORY)
  file(COPY ${SOURCE_DIR}/${file} DESTINATION ${stage}/${folder})
  string(APPEND listing "${PREFIX}${file}\n")
endforeach()
file(WRITE ${work}/source-files.txt "${listing}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${ARCHIVE}.new --format=gnutar
                        --files-from=${work}/source-files.txt
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${ARCHIVE}.new ${ARCHIVE})
file(REMOVE_RECURSE ${stage})
file(WRITE ${manifest_file} "${manifest}")
list(LENGTH files count)
message(STATUS "Source archive remade: ${count} files")
