# Fails when a parameterised test shows its parameter as raw bytes in ctest's list (a case type without
# a printer): the names must say which case failed.
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest -N failed")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" raw "${listing}")
if(raw)
    list(JOIN raw "\n" lines)
    message(FATAL_ERROR "test names with raw parameter bytes:\n${lines}")
endif()
