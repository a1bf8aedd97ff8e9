# youhe-tool content dump over the small fixture set: the whole output
# against its reference, and a broken file reported by file, record and key.
set(_fx ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/content)
add_test(NAME content_dump_small
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool> -DDIR=${_fx}/small -DEXPECT_RC=0
                 -DEXPECT_OUT=${_fx}/small.dump.json
                 "-DEXPECT_ERR=EventPanelData: record 3: key \"normalEvent\": no MapEvent record 77"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/content/DumpCheck.cmake)
add_test(NAME content_dump_broken
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool> -DDIR=${_fx}/broken -DEXPECT_RC=1
                 "-DEXPECT_ERR=MazeData: record 2: key \"pos\": \"0;1\" has 1 part, needs 2 (x,y)"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/content/DumpCheck.cmake)
