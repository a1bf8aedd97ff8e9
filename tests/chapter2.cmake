# Chapter two played through by youhe-tool play on the real data: from the
# title's chapter choice and from the end of chapter one, every puzzle by
# taps to its ending and on to map 3000; with every paid skip; back to the
# title and on with the stored save; and the night half from the state the
# finale leaves. Each run must ask for no sound the assets lack.
set(_chapter2 ${CMAKE_CURRENT_SOURCE_DIR}/play)
foreach(_run chapter2 chapter2_arrival chapter2_night chapter2_skips chapter2_title)
  add_test(NAME play_${_run}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool>
                   "-DARGS=play;${_chapter2}/${_run}.play;--assets;${PROJECT_SOURCE_DIR}/assets" -DEXPECT_RC=0
                   "-DEXPECT_OUT=missing (0): none"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/RunTool.cmake)
  set_tests_properties(play_${_run} PROPERTIES TIMEOUT 300)
endforeach()
