# Chapter one played through by youhe-tool play on the real data, from the
# title's chapter choice to its ending, three ways: on into chapter two after
# the sponsored break, back to the title, and with every paid skip taken;
# and the first half again with the checks that the story's steps keep their
# order (chapter1_guards). Each run must ask for no sound the assets lack.
set(_chapter1 ${CMAKE_CURRENT_SOURCE_DIR}/play)
foreach(_run chapter1 chapter1_title chapter1_skips chapter1_guards)
  add_test(NAME play_${_run}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                   "-DARGS=play;${_chapter1}/${_run}.play;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=0
                   "-DEXPECT_OUT=missing (0): none"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
  set_tests_properties(play_${_run} PROPERTIES TIMEOUT 300)
endforeach()

# The rooms are heard: every map of the chapter has its bed of sound, and
# a playthrough walks through all seven of them.
add_test(NAME play_chapter1_rooms_heard
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=play;${_chapter1}/chapter1.play;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=0
                 "-DEXPECT_OUT=ambience (7): AmbHall, AmbHouse, AmbRiver, AmbSnow, AmbStove, AmbTemple, AmbWind"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
set_tests_properties(play_chapter1_rooms_heard PROPERTIES TIMEOUT 300)

# The whole chapter in English with the largest text, lines revealed at once
# and going on by themselves, subtitles and reduced motion on: the options
# change how it reads, never whether it can be finished.
add_test(NAME play_chapter1_english_reading_options
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                 "-DARGS=play;${_chapter1}/chapter1.play;--assets;${PROJECT_SOURCE_DIR}/assets;--pref;Language=en;--pref;TextSize=2;--pref;RevealSpeed=3;--pref;AutoAdvance=1;--pref;Subtitles=1;--pref;ReducedMotion=1"
                 -DEXPECT_RC=0 "-DEXPECT_OUT=missing (0): none"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
set_tests_properties(play_chapter1_english_reading_options PROPERTIES TIMEOUT 300)
