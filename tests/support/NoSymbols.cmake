# Fails when a binary defines a symbol matching a pattern: the game binary
# must carry none of the play-script and soak code.
#   -DNM=nm -DBINARY=path "-DPATTERN=regex" -DWHAT=text
execute_process(COMMAND ${NM} -C --defined-only ${BINARY}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${BINARY}: ${err}")
endif()
string(REGEX MATCHALL "[^\n]*(${PATTERN})[^\n]*" hits "${out}")
if(hits)
  list(LENGTH hits n)
  list(SUBLIST hits 0 5 some)
  string(REPLACE ";" "\n" some "${some}")
  message(FATAL_ERROR "${BINARY} carries ${WHAT} (${n} symbols), e.g.:\n${some}")
endif()
