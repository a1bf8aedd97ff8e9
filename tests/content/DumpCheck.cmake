# Runs `youhe-tool content dump DIR` and checks its exit code and either its
# output against a reference file or its error text.
#   -DTOOL=... -DDIR=... -DEXPECT_RC=0|1 [-DEXPECT_OUT=file] [-DEXPECT_ERR=text]
execute_process(COMMAND ${TOOL} content dump ${DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT_RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_RC}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUT)
  file(READ ${EXPECT_OUT} want)
  if(NOT out STREQUAL want)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/content_dump_actual.json "${out}")
    message(FATAL_ERROR "output differs from ${EXPECT_OUT}; actual output written to "
                        "${CMAKE_CURRENT_BINARY_DIR}/content_dump_actual.json")
  endif()
endif()
if(DEFINED EXPECT_ERR)
  string(FIND "${err}" "${EXPECT_ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr lacks \"${EXPECT_ERR}\":\n${err}")
  endif()
endif()
