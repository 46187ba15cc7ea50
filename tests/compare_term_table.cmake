# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the solar-term table and fails when it differs from the committed one.
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "termgen failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUTPUT} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "engine/solar_term_table.cpp differs from what tools/termgen writes now (${OUTPUT})")
endif()
