# Runs PROGRAM (with the list ARGUMENTS) and fails unless it ends with status 0 and its
# standard output equals the file EXPECTED:
#   cmake -DPROGRAM=... [-DARGUMENTS=a;b] -DEXPECTED=... -P compareoutput.cmake
execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}:\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}instead of\n${expected}${errors}")
endif()
