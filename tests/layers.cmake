# The game binary carries no play scripts, soak or headless tool set-up:
# those live in yh_autoplay, which only youhe-tool and the tests link.
if(CMAKE_NM)
  add_test(NAME layers_game_binary_has_no_autoplay
           COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DBINARY=$<TARGET_FILE:youhe>
                   "-DPATTERN=yh::(PlayRunner|PlayScript|PlayGame|RunSoak|Soak[A-Z][A-Za-z]*|HeadlessGameOptions)"
                   "-DWHAT=play-script or soak code"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/NoSymbols.cmake)
endif()
