# The story prover: chapter one is finishable from every state a player can
# reach, with videos granted and with every video failing; no soft-lock, no
# repeat, a hint at every step (a finding fails the proof). The shortest
# walkthrough to each ending is then replayed by `youhe-tool play`.
# The proof is about the story, not memory: the sanitizer build, where it is
# some five times slower, runs the prover's own tests and the playthroughs
# instead, so that ./test stays short on a small machine.
if(NOT YOUHE_SANITIZE)
set(_witness ${CMAKE_BINARY_DIR}/prove_witness/chapter1)
# From story step 20 (the nesting dolls) of the chapter-one playthrough to
# the end: the whole chapter from its start takes some 44,000 states a run,
# too long for every ./test (docs/prover.md gives the figures); the scripts
# of its findings and witnesses still start at the chapter's start.
add_test(NAME prove_chapter1
         COMMAND ${CMAKE_COMMAND} -E env YOUHE_PROVE_PROGRESS=1
                 $<TARGET_FILE:youhe-tool> prove --after ${CMAKE_CURRENT_SOURCE_DIR}/play/chapter1.play:479
                 --jobs 2 --assets ${PROJECT_SOURCE_DIR}/assets
                 --known ${CMAKE_CURRENT_SOURCE_DIR}/prove/chapter1.known --witness ${_witness})
set_tests_properties(prove_chapter1 PROPERTIES TIMEOUT 1800 FIXTURES_SETUP prove_witness_chapter1 PROCESSORS 2)
add_test(NAME prove_witness_chapter1
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool> -DDIR=${_witness}
                 -DASSETS=${PROJECT_SOURCE_DIR}/assets -DCOUNT=2
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/prove/PlayWitnesses.cmake)
set_tests_properties(prove_witness_chapter1 PROPERTIES FIXTURES_REQUIRED prove_witness_chapter1)
endif()

# A chapter whose maps are not written yet says so and proves nothing (the
# prover's small fixture holds one chapter-one map).
add_test(NAME prove_chapter2_not_written
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=prove;--chapter;2;--data;${CMAKE_CURRENT_SOURCE_DIR}/fixtures/prove_small;--assets;${PROJECT_SOURCE_DIR}/assets"
                 -DEXPECT_RC=2
                 "-DEXPECT_OUT=chapter 2 has no content yet: its start map 2020 is not in the data"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME prove_bad_save
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=prove;--save;0001;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=2
                 "-DEXPECT_OUT=the save does not read"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
add_test(NAME prove_usage COMMAND $<TARGET_FILE:youhe-tool> prove --jobs 0)
set_tests_properties(prove_usage PROPERTIES WILL_FAIL TRUE)
