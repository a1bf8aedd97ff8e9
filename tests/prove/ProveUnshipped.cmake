# Proves a chapter on the content with its unshipped chapters
# (`build_data.py --all`), then replays the witness walkthroughs it wrote
# with `youhe-tool play` on the same content: each must play to its last line.
#   -DPYTHON=... -DSOURCE=... -DTOOL=... -DWORK=... -DARGS=prove;arguments... [-DWITNESSES=N]
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PYTHON}" -B "${SOURCE}/tools/content/build_data.py" --all "${WORK}/data"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "build_data.py --all failed (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND "${TOOL}" ${ARGS} --data "${WORK}/data" --assets "${SOURCE}/assets" --witness "${WORK}/witness"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the proof failed (exit ${rc}):\n${err}")
endif()
file(GLOB scripts "${WORK}/witness/*.play")
list(LENGTH scripts n)
if(DEFINED WITNESSES AND NOT n EQUAL WITNESSES)
  message(FATAL_ERROR "${n} witness scripts, expected ${WITNESSES}")
endif()
foreach(s ${scripts})
  execute_process(COMMAND "${TOOL}" play "${s}" --data "${WORK}/data" --assets "${SOURCE}/assets"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${s} does not play through (exit ${rc}):\n${err}")
  endif()
  message(STATUS "${s}: played through")
endforeach()
file(REMOVE_RECURSE "${WORK}")
