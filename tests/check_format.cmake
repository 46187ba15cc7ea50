# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on a source file that is not in the layout of .clang-format: clang-format --dry-run
# -Werror over every .h and .cpp of the project's folders (the web edition's module and its test
# helper among them). The generated solar-term table is written by its generator, which the
# table's own test holds it to; the generated code-page table keeps its rows out of the layout
# by clang-format's own off and on comments.
#   cmake -DSOURCE_DIR=<top of the checkout> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
set(folders app birth book chartfile cli engine mainwindow messages platform print readings resources texts web tests bench
            fuzz tools)
set(sources "")
foreach(folder ${folders})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "/engine/solar_term_table\\.cpp$")
list(FILTER sources EXCLUDE REGEX "/node_modules/")
list(LENGTH sources count)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Sources out of the layout of .clang-format (clang-format -i FILE puts them right):\n${complaints}")
endif()
message(STATUS "${count} files in the layout of .clang-format")
