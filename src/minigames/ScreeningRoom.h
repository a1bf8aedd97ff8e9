#pragma once
// The inner screening room: the player only watches; a line is spoken, a small red figure darts across the screen, the door slams and the panel closes by itself.
//
// There is no exit button and no input: the scene always runs to its end.
#include "engine/anim/TweenManager.h"
#include "minigames/PanelBase.h"

namespace yh {


class ScreeningRoom : public PanelBase {
 public:
  static constexpr int kSwitchDue = 411;   // written off
  static constexpr int kSwitchDone = 413;  // written on
  static constexpr int kDialog = 1070;
  static constexpr float kDialogDelay = 0.5f;
  static constexpr float kDoorAt = 1.6f;


  Node* ghost = nullptr;
  Node* ghostTarget = nullptr;
  Node* door = nullptr;
  Node* doorTarget = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

 private:
  // The scene closes the panel itself: there is no way out of it.
  Controls PanelControls() const override { return {.exit = nullptr}; }
  void ShowScene();
  void OnSceneEnd();
  Sequence scene_;
};

}  // namespace yh
