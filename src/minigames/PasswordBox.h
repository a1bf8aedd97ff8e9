#pragma once
// The study cabinet: the player opens its drawer, and dials seven wheels of 0 to 6 to unlock the box that holds a key and a knife.
//
// The right code opens the box only once the window's clue has been copied
// (switch 371); before that it is answered by a line that something is
// still missing. A wrong code does nothing at all. The drawer's and the
// box's open state live only as long as the panel; the wheels start at 0
// each time it is created.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class WheelList;

class PasswordBox : public PanelBase {
 public:
  static constexpr int kWheels = 7;
  static constexpr int kDigits = 7;  // each wheel offers 0..6
  // The code: 2010126, the characters on the window panes.
  static constexpr int kCode = 2010126;
  static constexpr int kSwitchUnlocked = 359;
  static constexpr int kSwitchKeyTaken = 360;
  static constexpr int kSwitchKnifeTaken = 361;
  static constexpr int kSwitchClue = 371;
  static constexpr int kSwitchIntroShown = 736;
  static constexpr int kItemKey = 123;
  static constexpr int kItemKnife = 104;
  static constexpr int kItemClue = 127;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnKnife = 25;
  static constexpr int kDialogIntro = 1208;
  static constexpr int kDialogNoClue = 1024;

  // The wheels' digits read as one decimal number, the first wheel the most
  // significant.
  static int CodeOf(const std::array<int, kWheels>& digits);


  Node* inputPasswordPanel = nullptr;
  Node* tips = nullptr;
  Button* closedBox = nullptr;
  Button* openBox = nullptr;
  Button* closedDrawer = nullptr;
  Button* openDrawer = nullptr;
  Button* key = nullptr;
  Button* knife = nullptr;
  Button* exitInputPasswordPanel = nullptr;
  Button* checkPasswordBtn = nullptr;
  std::vector<WheelList*> mLoopListNum;
  std::array<int, kWheels> curNum{};
  std::vector<std::function<void(int digit)>> delegateList;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowDrawer();
  void HideDrawer();
  void OpenBox();
  void CloseBox();
  void ShowPasswordPanel();
  void HidePasswordPanel();
  void CheckPassword();
  void GetKey();
  void GetKnife();

 private:
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
