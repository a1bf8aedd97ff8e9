#pragma once
// The door with the peephole in the witch's bedroom, seen from inside: a
// four-wheel combination lock (the code 1129, the magazine's circled date)
// and the peephole. The code is taken only once switch 541 has lit the view
// outside; the next look through the peephole plays the eye: it slides in,
// drops, rolls, looks about and springs the lock (item 240).
//
// The eye scene cannot be left: from the moment the peephole view opens on
// it to its end the panel holds the busy flag (the view's uncovering would
// otherwise have ended it) and refuses the exits, the lock and a second
// look.
#include <functional>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
class Text;

// Sent by a digit wheel after each change; nothing needs to hear it.
struct CatEyeCheckPassword {};

// One digit wheel of the lock.
class CatEyePassword : public Component {
 public:
  int selfValue = 0;
  Button* selfBtn = nullptr;
  Text* selfText = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnSelfClick();

 private:
  int listener_ = 0;
};

// Keeps its node upright in the world while a parent spins.
class EyeBallFixRotate : public Component {
 private:
  void Update(float dt) override;
};

class CatEyeGame : public PanelBase {
 public:
  static constexpr int kSwitchLit = 541;
  static constexpr int kSwitchCode = 539;
  static constexpr int kSwitchSeen = 540;
  static constexpr int kSwitchSeenStory = 719;
  static constexpr int kItemVase = 240;
  static constexpr int kDialogWrong = 1133;
  static constexpr int kDialogDark = 1135;
  static constexpr int kDialogGone = 1136;
  static constexpr int kDialogCode = 1206;
  static constexpr int kTipsRecord = 44;
  static constexpr int kTipsPage = 1;

  Button* catEyeExitBtn = nullptr;
  Button* lockExitBtn = nullptr;
  Image* catEyeBgImg = nullptr;
  Node* eyeObj = nullptr;
  Node* eyeBallObj = nullptr;
  Node* eyeBallParent = nullptr;
  Button* catEyeBtn = nullptr;
  Button* darkCatEyeBtn = nullptr;
  Node* catEyeObj = nullptr;
  Button* lockedBtn = nullptr;
  Node* lockedObj = nullptr;
  Node* unlockedItem = nullptr;
  Button* checkPassword = nullptr;
  std::vector<Node*> eyeMoveTransList;
  CatEyePassword* inputNum01 = nullptr;
  CatEyePassword* inputNum02 = nullptr;
  CatEyePassword* inputNum03 = nullptr;
  CatEyePassword* inputNum04 = nullptr;
  static constexpr int kDefaultCode = 1129;
  int password = kDefaultCode;
  float eyeBallStartPosY = 151;
  bool showEyeAnim = false;

  void AwakePanel() override;
  void OnDestroy() override;

  void CheckPassword();
  void ShowLockPanel();
  void HideLockPanel();
  void ShowCatEyePanel();
  void HideCatEyePanel();
  void OnDarkCatEyeClick();
  int Entry() const;

 protected:
  bool BeforeLeave() override { return !showEyeAnim; }

 private:
  // Covers the screen, swaps what `obj` shows, uncovers it; then `after`
  // (default: the busy time ends).
  void Swap(Node* obj, bool show, std::function<void()> after = {});
  void AfterViewOpened();
  Routine ShowEye();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
