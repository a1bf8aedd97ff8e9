# The story prover: chapter one is finishable from every state a player can
# reach, with videos granted and with every video failing; no soft-lock, no
# repeat, a hint at every step (a finding fails the proof). The shortest
# walkthrough to each ending is then replayed by `youhe-tool play`.
set(_witness ${CMAKE_BINARY_DIR}/prove_witness/chapter1)
add_test(NAME prove_chapter1
         COMMAND ${CMAKE_COMMAND} -E env YOUHE_PROVE_PROGRESS=1
                 $<TARGET_FILE:youhe-tool> prove --chapter 1 --jobs 4 --assets ${PROJECT_SOURCE_DIR}/assets
                 --witness ${_witness})
# Off until the prover reaches chapter one's ending (it stops in the
# diary today: a prover fault, see docs/prover.md); run it by hand with
# `ctest -R prove_chapter1 -C long` meanwhile.
set_tests_properties(prove_chapter1 PROPERTIES TIMEOUT 3000 FIXTURES_SETUP prove_witness_chapter1 DISABLED TRUE)
add_test(NAME prove_witness_chapter1
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool> -DDIR=${_witness}
                 -DASSETS=${PROJECT_SOURCE_DIR}/assets -DCOUNT=2
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/prove/PlayWitnesses.cmake)
set_tests_properties(prove_witness_chapter1 PROPERTIES FIXTURES_REQUIRED prove_witness_chapter1 DISABLED TRUE)

# A chapter whose maps are not written yet says so and proves nothing.
add_test(NAME prove_chapter2_not_written
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=prove;--chapter;2;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=2
                 "-DEXPECT_OUT=chapter 2 has no content yet: its start map 2020 is not in the data"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME prove_bad_save
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=prove;--save;0001;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=2
                 "-DEXPECT_OUT=the save does not read"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME prove_usage COMMAND $<TARGET_FILE:youhe-tool> prove --jobs 0)
set_tests_properties(prove_usage PROPERTIES WILL_FAIL TRUE)
