# Plays a script on the content with its unshipped chapters
# (`build_data.py --all`), as tests/play's scripts play the shipped data.
#   -DPYTHON=... -DSOURCE=... -DTOOL=... -DWORK=... -DSCRIPT=...
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PYTHON}" -B "${SOURCE}/tools/content/build_data.py" --all "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "build_data.py --all failed (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND "${TOOL}" play "${SCRIPT}" --data "${WORK}" --assets "${SOURCE}/assets"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
