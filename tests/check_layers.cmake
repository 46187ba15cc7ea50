# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on an #include that points up the layers: app, web → mainwindow (and cli) → the reading
# dialogs (readings/dialogs) → print, messages → readings, chartfile, book → birth → texts →
# platform, resources → engine. A folder may include its own layer and the layers under it; the
# Qt-free code (engine, texts, birth, chartfile, book, the reading text builders, and the web
# edition, whose module takes the command line's reader of DATE and HOUR for its batch lines)
# includes no Qt.
#   cmake -DSOURCE_DIR=<top of the checkout> -P check_layers.cmake
set(layers app web mainwindow cli readings chartfile book print messages birth texts engine platform resources)
set(rank_app 8)
set(rank_web 8)  # over cli, whose batch line it shares; Qt-free, so over none of the window's code
set(rank_mainwindow 7)
set(rank_cli 7)
set(rank_dialogs 6)
set(rank_print 5)
set(rank_messages 5)  # the programs' catalogue: over everything kazane-chart and the window share
set(rank_readings 4)
set(rank_chartfile 4)
set(rank_book 4)
set(rank_birth 3)
set(rank_texts 2)
set(rank_engine 0)  # under platform: the engine stays free of the program's stand-in for the framework
set(rank_platform 1)
set(rank_resources 1)

set(violations "")
set(checked 0)
foreach(layer ${layers})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/node_modules/")
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    # The reading dialogs are a layer of their own above print/, inside readings/.
    set(source_layer ${layer})
    if(source MATCHES "^readings/dialogs/")
      set(source_layer dialogs)
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(line MATCHES "#[ \t]*include[ \t]*\"readings/dialogs/")
          set(target dialogs)
        endif()
        if(DEFINED rank_${target} AND rank_${target} GREATER rank_${source_layer})
          string(APPEND violations "  ${source}: ${line} (${source_layer} may not include ${target})\n")
        endif()
      endif()
      # The Qt-free layers: the reading dialogs are the only Qt code under readings/.
      if(line MATCHES "#[ \t]*include[ \t]*<Q" AND source MATCHES "^(engine|texts|birth|chartfile|book|readings|web)/"
         AND NOT source MATCHES "^readings/dialogs/")
        string(APPEND violations "  ${source}: ${line} (${layer} is Qt-free)\n")
      endif()
      # ... and so includes none of the Qt code ranked under it.
      if(line MATCHES "#[ \t]*include[ \t]*\"(platform|resources)/" AND source MATCHES "^(engine|texts|birth|chartfile|book|readings|web)/"
         AND NOT source MATCHES "^readings/dialogs/")
        string(APPEND violations "  ${source}: ${line} (${layer} is Qt-free)\n")
      endif()
      # The web edition ranks over the command line, not over the window's Qt code beside it.
      if(line MATCHES "#[ \t]*include[ \t]*\"(app|mainwindow|print|readings/dialogs)/" AND source MATCHES "^web/")
        string(APPEND violations "  ${source}: ${line} (web is Qt-free)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that point up the layers:\n${violations}")
endif()
message(STATUS "${checked} files: every #include points down the layers")
