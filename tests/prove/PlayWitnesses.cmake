# Replays every witness walkthrough the prover wrote with `youhe-tool play`:
# each must play to its last line.
#   -DTOOL=... -DDIR=... -DASSETS=... [-DCOUNT=N: how many scripts there must be]
file(GLOB scripts ${DIR}/*.play)
list(LENGTH scripts n)
if(n EQUAL 0 OR (DEFINED COUNT AND NOT n EQUAL COUNT))
  message(FATAL_ERROR "${n} witness scripts in ${DIR}, expected ${COUNT}")
endif()
foreach(s ${scripts})
  execute_process(COMMAND ${TOOL} play ${s} --assets ${ASSETS}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${s} does not play through (exit ${rc}):\n${err}")
  endif()
  message(STATUS "${s}: played through")
endforeach()
