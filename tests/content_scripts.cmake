# The content scripts' own tests (the data generator and the art tools), and
# a check that the committed data files are what the generator makes from
# the chapter scripts today (an edit to a script without a rebuild of
# assets/data, or a hand edit of a data file, fails here).
#
# Included by tests/CMakeLists.txt; also run as a script (cmake -P) by the
# up-to-date test with -DPYTHON=... -DSOURCE=... -DWORK=...
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
  file(REMOVE_RECURSE "${WORK}")
  execute_process(
    COMMAND "${PYTHON}" -B -c
            "import sys; sys.path.insert(0, sys.argv[1]); import build_data, lang_tables; build_data.build().write(sys.argv[2]); lang_tables.write(sys.argv[2])"
            "${SOURCE}/tools/content" "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the data generator failed (${rc}):\n${out}${err}")
  endif()
  # The translations' tables too (not the Chinese interface table, which
  # follows every template text and is remade by the next run of the
  # generator; the language check reports what it lacks).
  file(GLOB made RELATIVE "${WORK}" "${WORK}/*.json" "${WORK}/lang/*/*.json")
  file(GLOB shipped RELATIVE "${SOURCE}/assets/data" "${SOURCE}/assets/data/*.json" "${SOURCE}/assets/data/lang/*/*.json")
  list(FILTER made EXCLUDE REGEX "^lang/zh/")
  list(FILTER shipped EXCLUDE REGEX "^lang/zh/")
  list(SORT made)
  list(SORT shipped)
  set(stale "")
  foreach(f IN LISTS made)
    if(NOT EXISTS "${SOURCE}/assets/data/${f}")
      list(APPEND stale "${f} (not in assets/data)")
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${f}" "${SOURCE}/assets/data/${f}"
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      list(APPEND stale "${f} (differs)")
    endif()
  endforeach()
  foreach(f IN LISTS shipped)
    if(NOT f IN_LIST made)
      list(APPEND stale "${f} (the generator does not make it)")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${WORK}")
  if(stale)
    string(REPLACE ";" "\n  " stale "${stale}")
    message(FATAL_ERROR "assets/data is not what tools/content/build_data.py makes:\n  ${stale}\n"
                        "run: python3 tools/content/build_data.py")
  endif()
  message(STATUS "assets/data matches the generator (${made})")
  return()
endif()

find_program(YOUHE_PYTHON3 python3)
if(NOT YOUHE_PYTHON3)
  add_test(NAME content_scripts COMMAND ${CMAKE_COMMAND} -E echo "python3 not found: content script tests skipped")
  set_tests_properties(content_scripts PROPERTIES SKIP_REGULAR_EXPRESSION "python3 not found")
  return()
endif()

add_test(NAME content_scripts_data
         COMMAND ${YOUHE_PYTHON3} -B -m unittest discover -s tools/content
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# The art tests read pictures with PIL, which scripts/install-deps.sh installs
# for Debian's own Python (python3-pil); prefer that one when it is there.
find_program(YOUHE_ART_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT YOUHE_ART_PYTHON3)
  set(YOUHE_ART_PYTHON3 ${YOUHE_PYTHON3})
endif()
add_test(NAME content_scripts_art
         COMMAND ${YOUHE_ART_PYTHON3} -B -m unittest discover -s tools/art -p test_*.py
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# The measured checks shoot every map with the game's own tool.
set_tests_properties(content_scripts_art PROPERTIES
                     ENVIRONMENT "YOUHE_TOOL=$<TARGET_FILE:youhe-tool>;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_test(NAME content_scripts_sound
         COMMAND ${YOUHE_PYTHON3} -B -m unittest discover -s tools/sound -p test_*.py
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME content_data_up_to_date
         COMMAND ${CMAKE_COMMAND} -DPYTHON=${YOUHE_PYTHON3} -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_data_made -P ${CMAKE_CURRENT_LIST_FILE})
# A chapter written but not shipped yet (SHIP = False) has its story logic
# checked all the same.
add_test(NAME content_unshipped_logic
         COMMAND ${CMAKE_COMMAND} -DPYTHON=${YOUHE_PYTHON3} -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DTOOL=$<TARGET_FILE:youhe-tool> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_unshipped
                 -P ${PROJECT_SOURCE_DIR}/tests/support/CheckUnshipped.cmake)
# Chapter three's scripts on the same content: the arrival, the tree holes
# by their taps, the tree after its fire, the shrine, the toad, and the idol
# and the toad door to the final ending and the title.
foreach(_run chapter3_arrival chapter3_treeholes chapter3_tree chapter3_shrine chapter3_toad chapter3_end)
  add_test(NAME play_${_run}
           COMMAND ${CMAKE_COMMAND} -DPYTHON=${YOUHE_PYTHON3} -DSOURCE=${PROJECT_SOURCE_DIR}
                   -DTOOL=$<TARGET_FILE:youhe-tool> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/content_${_run}
                   -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/play/${_run}.play
                   -P ${PROJECT_SOURCE_DIR}/tests/support/PlayUnshipped.cmake)
  set_tests_properties(play_${_run} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
