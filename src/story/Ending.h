#pragma once
// The end of chapter one (template "EndingObj", panel 17): a dialogue at the
// snowed-in door, the light blinks twice and the second blink shows the snow
// and the little girl, her words, the scare, her last words, then the two
// closing lines and the chapter picture fade in and two buttons appear:
// back to the title, or (after a rewarded video) straight on into chapter
// two, which also unlocks chapter two on the title screen.
//
// Each step is started only by the end of the one before (a dialogue's end,
// a mask's callback, a delayed call, the closing sequence's completion), and
// each is tied to this panel's lifetime: once the panel is destroyed nothing
// of the sequence runs. A declined video leaves the panel waiting.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/scene/Component.h"
#include "ui/BusyAuthority.h"

namespace yh {

class Button;
class Image;
class Node;
class TemplateRegistry;
class Text;

class Ending : public Component {
 public:
  static constexpr int kDialogDoor = 1073;
  static constexpr int kDialogGirl = 1074;
  static constexpr int kDialogLastWords = 1072;
  static constexpr int kSwitchChapterTwo = 450;
  static constexpr int kSwitchChapterTwoToo = 701;
  static constexpr int kChapterTwoMap = 2020;

  // "Ending" (with its snow frames and timing).
  static void Register(TemplateRegistry& registry);

  // --- scene (bound by name in Awake)
  Node* snowObj = nullptr;          // "Snow"
  std::vector<Node*> snowList;      // the frames, from the "snowList" paths
  Node* littleGirl = nullptr;       // "LittleGirl"
  Node* mask = nullptr;             // "Mask"
  Node* bigGirl = nullptr;          // "BigGirl"
  Image* endingBg = nullptr;        // "EndingBg"
  Text* endingText0 = nullptr;      // "EndingText0"
  Text* endingText1 = nullptr;      // "EndingText1"
  Image* chapter01Obj = nullptr;    // "Chapter01"
  Button* restartBtn = nullptr;     // "RestartBtn"
  Button* nextBtn = nullptr;        // "NextBtn"

  bool showSnow = false;
  float showTime = 0.1f;   // seconds per snow frame
  float showTimer = 0.1f;
  int targetIndex = 0;
  std::string value0 = "儿女是债，有讨债，";
  std::string value1 = "有还债。无债不来。";
  std::vector<std::string> snowPaths;  // the "snowList" field

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // The steps of the sequence, each reached from the one before.
  void OnShowSnow();
  void ShowGirl();
  void ShowGirlWord();
  void ShowEnding();

  // The two buttons.
  void BackToTitle();
  void OnNext();
  // Into chapter two: the stage closes this panel behind the closing eyes
  // and moves on to map 2020.
  void HideObj();

  // The closing sequence has completed and the buttons are offered.
  bool Waiting() const { return waiting_; }

 private:
  BusyHold busy_{"ending"};
  void ShowDialog(int group, std::function<void()> then);
  void OnVideoWatched();

  Sequence closing_;
  int restartListener_ = 0;
  int nextListener_ = 0;
  bool waiting_ = false;
  bool leaving_ = false;  // one of the buttons has led away
};

}  // namespace yh
