#pragma once
// The end of chapter two (template "Ending2Obj", panel 37): the storm's dark
// spreads from the lightning over the altar (the curtain widens), one
// dialogue, the two closing lines and the chapter picture fade in, and two
// buttons appear: back to the title, or (after a rewarded video) straight on
// into chapter three, which also unlocks chapter three on the title screen.
//
// Each step is started only by the end of the one before (the curtain's
// tween, the dialogue's end, the closing sequence's completion) and is tied
// to this panel's lifetime. A declined video leaves the panel waiting with
// both buttons; a reward that comes after the title was chosen, or a second
// one, moves nothing.
#include <string>

#include "engine/anim/TweenManager.h"
#include "minigames/PanelBase.h"

namespace yh {

class Image;
class Text;

class Ending2 : public PanelBase {
 public:
  static constexpr int kDialog = 1187;
  static constexpr int kSwitchChapterThree = 2059;    // chapter-three music, no phone button
  static constexpr int kSwitchChapterThreeToo = 2034;
  static constexpr int kChapterThreeMap = 3000;
  static constexpr float kCurtainWidth = 5;           // the curtain's final x scale
  static constexpr float kCurtainSeconds = 1.5f;

  // --- scene (bound by name in AwakePanel)
  Node* mask = nullptr;             // "Mask", the curtain
  Image* endingBg = nullptr;        // "EndingBg"
  Text* endingText = nullptr;       // "EndingText"
  Text* endingText1 = nullptr;      // "EndingText1"
  Image* chapter02Obj = nullptr;    // "Chapter02"
  Button* returnBtn = nullptr;      // "ReturnBtn"
  Button* nextBtn = nullptr;        // "NextBtn"

  std::string value0 = "旁门邪术，逆天常理";
  std::string value1 = "恶行不仁，必遭天谴";

  void Start() override;
  void OnDestroy() override;

  void ShowEnding();
  void BackToTitle();
  void OnNext();
  // Into chapter three: the stage closes this panel behind the closing eyes
  // and moves on to map 3000.
  void HideObj();

  // The closing sequence has completed and the buttons are offered.
  bool Waiting() const { return waiting_; }

 protected:
  void AwakePanel() override;
  // The ending has no exit of its own: its two buttons lead away.
  Controls PanelControls() const override { return {.exit = nullptr}; }

 private:
  void OnVideoWatched();

  Tween curtain_;
  Sequence closing_;
  int returnListener_ = 0;
  int nextListener_ = 0;
  bool waiting_ = false;
  bool leaving_ = false;  // one of the buttons has led away
};

}  // namespace yh
