# youhe-tool shot over the shipped game: a puzzle panel's template with its
# real components, the game scene on a map (with a panel opened, and after a
# play script), and the errors a content author meets: a missing template, a
# map the data does not have, a panel name that does not exist.
set(_shot ${CMAKE_CURRENT_SOURCE_DIR}/shot)
set(_shot_out ${CMAKE_CURRENT_BINARY_DIR}/shots)
file(MAKE_DIRECTORY ${_shot_out})
set(_assets --assets;${PROJECT_SOURCE_DIR}/assets)
function(shot_test name rc)
  cmake_parse_arguments(S "" "OUT;ERR;STDOUT" "ARGS" ${ARGN})
  set(out_arg "")
  if(S_OUT)
    set(out_arg -DOUT=${_shot_out}/${S_OUT})
    list(APPEND S_ARGS --out ${_shot_out}/${S_OUT})
  else()
    list(APPEND S_ARGS --out ${_shot_out}/${name}.png)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:youhe-tool> "-DARGS=${S_ARGS}" -DEXPECT_RC=${rc}
                   ${out_arg} "-DEXPECT_ERR=${S_ERR}" "-DEXPECT_OUT=${S_STDOUT}" -P ${_shot}/RunShot.cmake)
endfunction()

shot_test(shot_template_panel 0 OUT hanoi.png ARGS --template TowerOfHanoiObj ${_assets})
shot_test(shot_template_scene 0 OUT title.png ARGS --template Title --after 3 ${_assets})
shot_test(shot_map 0 OUT map1003.png ARGS --map 1003 --chapter 2 ${_assets})
shot_test(shot_map_panel 0 OUT map_panel.png ARGS --map 1001 --panel TempleObj --report ${_assets})
shot_test(shot_map_script 0 OUT map_script.png ARGS --map 1002 --script ${_shot}/settings.play ${_assets})
shot_test(shot_missing_template 1 ERR "no template NoSuchPanel" ARGS --template NoSuchPanel ${_assets})
shot_test(shot_missing_map 1 ERR "no map 4242 in the data files" ARGS --map 4242 ${_assets})
shot_test(shot_missing_panel 1 ERR "no panel named NoSuchPanel" ARGS --map 1001 --panel NoSuchPanel ${_assets})
shot_test(shot_bad_script_line 1 ERR "line 1: tap NoSuchButton" ARGS --map 1001 --script ${_shot}/missing_node.play ${_assets})

# The game's own headless screenshot: the design size by default, or what
# --scale or --size asks for.
function(game_shot_test name width height)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:youhe> "-DARGS=${ARGN}" -DOUT=${_shot_out}/${name}.png
                   -DWIDTH=${width} -DHEIGHT=${height} -P ${_shot}/RunGameShot.cmake)
endfunction()
set(_game_data --data-dir;${_shot_out}/game-data)
game_shot_test(game_shot_default_size 720 1600 ${_assets} ${_game_data})
game_shot_test(game_shot_scale 360 800 --scale 0.5 ${_assets} ${_game_data})
game_shot_test(game_shot_size 450 1000 --size 450x1000 ${_assets} ${_game_data})

# Every screen with words on it, in each language at the middle and the
# largest text size (and the dialogue box at all three): no text may run out
# of its box as drawn, shown or waiting to be shown (--check-text fails the
# shot otherwise and names the text).
file(GLOB _text_templates RELATIVE ${PROJECT_SOURCE_DIR}/assets/templates CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/templates/*.json)
foreach(_file IN LISTS _text_templates)
  file(STRINGS ${PROJECT_SOURCE_DIR}/assets/templates/${_file} _has_text REGEX "\"type\": *\"Text\"")
  get_filename_component(_t ${_file} NAME_WE)
  # The game scene and the maze need a running story; the dialogue shot
  # below shows the game scene.
  if(NOT _has_text OR _t STREQUAL "Game" OR _t STREQUAL "MazeObj")
    continue()
  endif()
  foreach(_lang zh en)
    foreach(_size 1 2)
      shot_test(shot_text_${_t}_${_lang}_${_size} 0 OUT text_${_t}_${_lang}_${_size}.png
                ARGS --template ${_t} --after 3 --pref Language=${_lang} --pref TextSize=${_size} --check-text ${_assets})
    endforeach()
  endforeach()
endforeach()
foreach(_lang zh en)
  foreach(_size 0 1 2)
    shot_test(shot_text_dialogue_${_lang}_${_size} 0 OUT text_dialogue_${_lang}_${_size}.png
              ARGS --map 1002 --script ${_shot}/dialogue.play --pref Language=${_lang} --pref TextSize=${_size}
                   --check-text ${_assets})
  endforeach()
endforeach()
