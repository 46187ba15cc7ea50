# Fails on an #include that points up the layers: app → mainwindow (and cli) → readings,
# chartfile, book, print → engine, platform, resources. A folder may include its own layer and the layers
# under it; the Qt-free code (engine, chartfile, book, the reading text builders) includes no Qt.
#   cmake -DSOURCE_DIR=<top of the checkout> -P check_layers.cmake
set(layers app mainwindow cli readings chartfile book print engine platform resources)
set(rank_app 4)
set(rank_mainwindow 3)
set(rank_cli 3)
set(rank_readings 2)
set(rank_chartfile 2)
set(rank_book 2)
set(rank_print 2)
set(rank_engine 1)
set(rank_platform 1)
set(rank_resources 1)

set(violations "")
set(checked 0)
foreach(layer ${layers})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(DEFINED rank_${target} AND rank_${target} GREATER rank_${layer})
          string(APPEND violations "  ${source}: ${line} (${layer} may not include ${target})\n")
        endif()
      endif()
      # The Qt-free layers: the reading dialogs are the only Qt code under readings/.
      if(line MATCHES "#[ \t]*include[ \t]*<Q" AND source MATCHES "^(engine|chartfile|book|readings)/"
         AND NOT source MATCHES "^readings/dialogs/")
        string(APPEND violations "  ${source}: ${line} (${layer} is Qt-free)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up the layers:\n${violations}")
endif()
message(STATUS "${checked} files: every #include points down the layers")
