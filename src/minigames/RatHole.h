#pragma once
// The hole in the woodshed wall: the player reaches for the coin inside; the first time a face leaps out, later the small coin is fished out with the hook.
//
// Both animations are paused sequences built when the panel is created and
// played on demand, so each plays at most once per opening. While the face
// scene runs (from the tap on the big coin to the covered screen) the panel
// cannot be left.
#include "engine/anim/TweenManager.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class RatHole : public PanelBase {
 public:
  static constexpr int kSwitchGhostSeen = 313;
  static constexpr int kSwitchHoleObject = 314;  // written off by the face
  static constexpr int kSwitchAfterGhost = 374;  // written on by the face
  static constexpr int kSwitchCoinTaken = 315;
  static constexpr int kItemHook = 111;
  static constexpr int kItemCoin = 102;
  static constexpr int kDialogReach = 1043;
  static constexpr int kDialogTooDeep = 1004;
  static constexpr float kGhostScale = 1.6f;


  Image* ghostImg = nullptr;
  Node* ghostObj = nullptr;
  Button* bigCoin = nullptr;
  Button* smallCoin = nullptr;
  Image* hook = nullptr;
  Node* hookStart = nullptr;
  Node* hookEnd = nullptr;
  Sequence showGhostQueue;
  Sequence showHookQueue;
  bool showGhost = false;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowGhost();
  void ShowHook();
  void PlayHorrorSe();

  // No way out while the face is out.
  bool BeforeLeave() override { return !showGhost; }

 private:
  void BuildGhostQueue();
  void BuildHookQueue();
  void OnGhostEnd();
  void OnHookEnd();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
