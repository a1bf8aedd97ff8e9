# youhe-tool play: a short script over the stage fixture plays to its end and
# prints the final state as `save decode` does; a failing expectation exits 1
# naming its line and what the game holds instead.
set(_play ${CMAKE_CURRENT_SOURCE_DIR}/play)
set(_stage_data ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/stage)
add_test(NAME play_stage_smoke
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=play;${_play}/stage_smoke.play;--data;${_stage_data};--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=0
                 "-DEXPECT_OUT=\"map\":2001"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME play_stage_failing_line
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=play;${_play}/stage_fails.play;--data;${_stage_data};--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=1
                 "-DEXPECT_OUT=line 6: expect switch 101 off: switch 101 is on"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME play_usage COMMAND $<TARGET_FILE:youhe-tool> play)
set_tests_properties(play_usage PROPERTIES WILL_FAIL TRUE)
