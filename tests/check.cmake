# youhe-tool check: the shipped content checks clean (no error and no
# warning, with its pictures and sounds), and a broken fixture must fail with
# located diagnostics in both output forms.
set(_ck ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/check)
add_test(NAME content_check_shipped
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=check;${PROJECT_SOURCE_DIR}/assets/data;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=0
                 "-DEXPECT_OUT=0 errors, 0 warnings"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME content_check_broken
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=check;${_ck}/broken/data;--assets;${_ck}/good" -DEXPECT_RC=1
                 "-DEXPECT_OUT=E102 MapEvent: record 10: key \"activationText\": no DialogGroup record 404"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME content_check_broken_json
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=check;${_ck}/broken/data;--assets;${_ck}/good;--json" -DEXPECT_RC=1
                 "-DEXPECT_OUT=\"code\": \"E501\""
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME content_check_usage COMMAND $<TARGET_FILE:youhe-tool> check)
set_tests_properties(content_check_usage PROPERTIES WILL_FAIL TRUE)

# youhe-tool shot renders a template headless (game components stand in as
# empty ones) and refuses the map form until the stage can show maps.
add_test(NAME content_shot_template
         COMMAND $<TARGET_FILE:youhe-tool> shot --template Card --assets ${_ck}/good --size 90x200
                 --out ${CMAKE_CURRENT_BINARY_DIR}/shot_card.png)
set_tests_properties(content_shot_template PROPERTIES PASS_REGULAR_EXPRESSION "wrote .*shot_card.png")
add_test(NAME content_shot_missing
         COMMAND $<TARGET_FILE:youhe-tool> shot --template NoSuchTemplate --assets ${_ck}/good
                 --out ${CMAKE_CURRENT_BINARY_DIR}/shot_none.png)
set_tests_properties(content_shot_missing PROPERTIES WILL_FAIL TRUE)
