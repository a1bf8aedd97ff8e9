# The kill test checks the store file with SQLite itself, beside the engine.
if(TARGET durability_tests)
  target_link_libraries(durability_tests PRIVATE SQLite::SQLite3)
endif()
