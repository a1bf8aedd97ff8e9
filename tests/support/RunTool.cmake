# Runs `youhe-tool ARGS` (the subcommand first) and checks its exit code and,
# optionally, that its output (stdout and stderr together) holds a text.
#   -DTOOL=... "-DARGS=check;dir;--assets;root" -DEXPECT_RC=0|1 [-DEXPECT_OUT=text]
execute_process(COMMAND ${TOOL} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT_RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUT)
  string(FIND "${out}${err}" "${EXPECT_OUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "output lacks \"${EXPECT_OUT}\":\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endif()
