# The kill tests check the store file with SQLite itself, beside the engine;
# the saver's kill test runs the headless game.
if(TARGET durability_tests)
  target_link_libraries(durability_tests PRIVATE SQLite::SQLite3 yh_game_harness)
endif()
