#pragma once
// The calculator on the ledger desk, used as a combination lock: the number
// typed so far shows on its display, and the digit that makes it four
// digits long (leading zeros do not count) tests it against the code. Before
// the clue is found (599) every test only says something is missing; the
// right code opens the drawer under it, where an item lies.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Text;

// One digit key: sends CalculatorInput on the bus.
class CalculatorInputBtn : public Component {
 public:
  int inputNum = 0;
  Button* selfBtn = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnBtnClick();

 private:
  int listener_ = 0;
};

class CalculatorGame : public PanelBase {
 public:
  static constexpr int kSwitchClueFound = 599;
  static constexpr int kSwitchOpened = 600;
  static constexpr int kSwitchItemTaken = 603;
  static constexpr int kSwitchItemStory = 723;
  static constexpr int kItem = 238;
  static constexpr int kTipsRecord = 45;
  static constexpr int kTipsPage = 3;
  static constexpr int kDialogNoClue = 1024;
  static constexpr int kDialogWrong = 1029;
  // 冯招娣's birth year, which the hanging scrolls give (docs/story.md).
  static constexpr int kPassword = 1987;

  Text* inputText = nullptr;
  int result = 0;
  Image* openObj = nullptr;
  Button* itemBtn = nullptr;
  int password = kPassword;

  void AwakePanel() override;
  void OnDestroy() override;

  void GetInput(int inputIndex);
  void CheckPassword();
  void GetItem();

 private:
  void ShowResult();
  void ClearDisplay();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
