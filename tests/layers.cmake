# The layers (docs/architecture.md): what each library (and each part of the
# engine) may include is held by the compiler (each one's include path shows
# only its own and the lower layers' folders) and by a scan of every include,
# which also covers headers nothing compiles yet and refuses a cycle, between
# libraries and between folders.
find_program(YOUHE_LAYERS_PYTHON3 python3)
if(YOUHE_LAYERS_PYTHON3)
  add_test(NAME layers_includes_one_way
           COMMAND ${YOUHE_LAYERS_PYTHON3} -B ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_layers.py
                   ${CMAKE_BINARY_DIR}/layers/layers.txt ${PROJECT_SOURCE_DIR})
  add_test(NAME layers_scan_self_test
           COMMAND ${YOUHE_LAYERS_PYTHON3} -B -m unittest discover -s ${CMAKE_CURRENT_SOURCE_DIR}/layers)
endif()

# The guard itself: a header of a higher layer (or SDL's wrapper, or the
# play code) is not found on a lower library's include path; its own and
# the lower layers' headers are.
set(_probes
  "yh_state|stage/StageManager.h|refused"
  "yh_state|state/SaveString.h|ok"
  "yh_content|state/SaveData.h|refused"
  "yh_stage|minigames/PanelBase.h|refused"
  "yh_ui|stage/StageManager.h|refused"
  "yh_stage|ui/MainPanel.h|ok"
  "yh_stage|content/ResManager.h|ok"
  "yh_minigames|story/Ending.h|refused"
  "yh_startup|minigames/PanelBase.h|refused"
  "yh_startup|game/GameApp.h|refused"
  "yh_minigames|engine/sdl/SdlVideo.h|refused"
  "yh_engine_sdl|engine/sdl/SdlVideo.h|ok"
  "yh_game|autoplay/Soak.h|refused"
  "yh_autoplay|game/GameApp.h|ok"
  # Inside the engine: a folder sees only the folders below it, and none of
  # them the engine itself.
  "yh_engine_scene|engine/Engine.h|refused"
  "yh_engine_scene|engine/anim/TweenManager.h|refused"
  "yh_engine_scene|engine/scene/SceneHost.h|ok"
  "yh_engine_anim|engine/scene/Template.h|ok"
  "yh_engine_time|engine/anim/TweenManager.h|refused"
  "yh_engine_text|engine/scene/Widgets.h|refused"
  "yh_engine_audio|engine/null/NullAudio.h|refused"
  "yh_engine_core|engine/bus/Bus.h|refused"
  "yh_engine_log|engine/core/Math.h|refused"
  "yh_engine|engine/null/NullAudio.h|ok"
  "yh_engine_sdl|engine/Engine.h|ok")
foreach(p IN LISTS _probes)
  string(REPLACE "|" ";" p "${p}")
  list(GET p 0 lib)
  list(GET p 1 header)
  list(GET p 2 expect)
  string(MAKE_C_IDENTIFIER "${header}" id)
  add_test(NAME layers_probe_${lib}_${id}_${expect}
           COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DINC=${CMAKE_BINARY_DIR}/layers/${lib}
                   -DHEADER=${header} -DEXPECT=${expect} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer_probes/${lib}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/IncludeProbe.cmake)
endforeach()

# The game binary carries no play scripts, soak or headless tool set-up:
# those live in yh_autoplay, which only youhe-tool and the tests link.
if(CMAKE_NM)
  add_test(NAME layers_game_binary_has_no_autoplay
           COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DBINARY=$<TARGET_FILE:youhe>
                   "-DPATTERN=yh::(PlayRunner|PlayScript|PlayGame|RunSoak|Soak[A-Z][A-Za-z]*|HeadlessGameOptions)"
                   "-DWHAT=play-script or soak code"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/NoSymbols.cmake)
endif()
