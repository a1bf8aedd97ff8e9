# The chapters that do not ship yet (a chapter script with SHIP = False) are
# written with the rest by `build_data.py --all` and checked with the game's
# checker: their story logic must be clean (references, switches that are
# read and written, events that can be due, items given and taken, hint
# records, loops, pictures, the maze), and only the panel templates that
# other work still has to supply may be missing (E203). Every diagnostic
# line is listed when one of another kind shows up.
#   -DPYTHON=... -DSOURCE=... -DTOOL=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PYTHON}" -B "${SOURCE}/tools/content/build_data.py" --all "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "build_data.py --all failed (${rc}):\n${out}${err}")
endif()
execute_process(COMMAND "${TOOL}" check "${WORK}" --assets "${SOURCE}/assets"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" lines "${out}${err}")
set(bad "")
set(missing 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^E203 ")
    math(EXPR missing "${missing} + 1")
  elseif(line MATCHES "^[EW][0-9][0-9][0-9] ")
    list(APPEND bad "${line}")
  endif()
endforeach()
if(NOT out MATCHES "chapters checked: 1, 2")
  message(FATAL_ERROR "the unshipped content was not checked with chapter two:\n${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "the content with its unshipped chapters has faults of its own:\n  ${bad}")
endif()
message(STATUS "unshipped chapters: clean but for ${missing} panel templates still to come")
