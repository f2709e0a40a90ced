# Runs the glyphon tool once and holds its standard output (and, when given,
# its standard error and exit status) to files checked into the tree, byte
# for byte, so the Linux tool and glyphon.exe under Wine answer alike.
#   -DTOOL=<program> [-DEMULATOR=<runner>] -DARGUMENTS=<;-list> -DWORKING_DIRECTORY=<dir>
#   [-DINPUT=<file>] -DEXPECTED_OUTPUT=<file> [-DEXPECTED_ERRORS=<file>] [-DEXPECTED_STATUS=<n>]
#   -DOUTPUT_PREFIX=<path of the captured files, without extension>
if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()
set(command ${TOOL} ${ARGUMENTS})
if(EMULATOR)
  set(command ${EMULATOR} ${command})
endif()
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${command}
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  ${input_option}
  OUTPUT_FILE ${OUTPUT_PREFIX}.out
  ERROR_FILE ${OUTPUT_PREFIX}.err
  RESULT_VARIABLE status)

set(failed FALSE)
if(NOT status STREQUAL EXPECTED_STATUS)
  file(READ ${OUTPUT_PREFIX}.err errors)
  message(SEND_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; standard error:\n${errors}")
  set(failed TRUE)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT_PREFIX}.out ${EXPECTED_OUTPUT} RESULT_VARIABLE differs)
if(differs)
  file(READ ${OUTPUT_PREFIX}.out output)
  message(SEND_ERROR "standard output differs from ${EXPECTED_OUTPUT}; it was:\n${output}")
  set(failed TRUE)
endif()
if(EXPECTED_ERRORS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT_PREFIX}.err ${EXPECTED_ERRORS} RESULT_VARIABLE differs)
  if(differs)
    file(READ ${OUTPUT_PREFIX}.err errors)
    message(SEND_ERROR "standard error differs from ${EXPECTED_ERRORS}; it was:\n${errors}")
    set(failed TRUE)
  endif()
endif()
if(failed)
  message(FATAL_ERROR "${TOOL} ${ARGUMENTS}: wrong answer")
endif()
