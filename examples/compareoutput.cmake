# Runs PROGRAM with the words of ARGUMENTS (if any) and fails unless it ends with status 0 and
# its standard output equals the file EXPECTED:
# cmake -DPROGRAM=... [-DARGUMENTS="..."] -DEXPECTED=... -P compareoutput.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}:\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}instead of\n${expected}${errors}")
endif()
