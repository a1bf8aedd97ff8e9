#pragma once
// The study safe: the player turns its dial left or right by holding a button; three stops make the code that opens the door.
//
// Each release enters one number: the dial's stop, snapped to one of twelve
// notches 30 degrees apart, times 5, negative after a left turn. The dial
// then springs back to 0 so every entry starts from the top mark. Until the
// slip with the code is found (switch 377) three entries are taken and
// silently forgotten. The busy flag is held from a press until its entry has
// played out, so entries never overlap.
#include <array>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class HoldButton;

class StrongBox : public PanelBase {
 public:
  static constexpr int kSwitchClue = 377;
  static constexpr int kSwitchOpened = 378;
  static constexpr int kSwitchPaperTaken = 379;
  static constexpr int kItemPaper = 120;
  static constexpr int kItemSlip = 128;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnOpen = 34;
  static constexpr int kDialogWrong = 1065;
  static constexpr int kEntries = 3;

  // The safe's code: right 30, left 15, right 45 (the slip behind the hall
  // clock). Neither 0 nor +-60 is used: both sit on the top mark.
  static constexpr std::array<int, kEntries> resultList = {30, -15, 45};

  // The notch (0..12) of a dial angle in degrees, any number of turns and
  // either sign; a half rounds to the even neighbour.
  static int NotchOf(float degrees);
  // The number a stop enters: notch * 5, negative after a left turn.
  static int EntryOf(float degrees, bool leftTurn);


  HoldButton* leftBtn = nullptr;
  HoldButton* rightBtn = nullptr;
  Button* paper = nullptr;
  Node* turntable = nullptr;
  Node* doorObj = nullptr;
  Node* tipsObj = nullptr;
  bool isPress = false;
  // The z of the turning axis of the current hold (the only axis a flat
  // dial turns about): -1 right (clockwise), 1 left.
  float rotateArrow = 0;
  float rotateSpeed = 50;  // degrees per second
  std::array<int, kEntries> password = {-1, -1, -1};
  int arrayIndex = 0;

  void AwakePanel() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void OnRightBtnClick();
  void OnLeftBtnClick();
  void UnClick();
  void CheckPassword();
  void OpenDoor();
  void OpenBox();
  void GetPaper();

 private:
  void Press(float arrowZ, HoldButton* by);
  HoldButton* pressedBy_ = nullptr;
  std::vector<std::pair<Button*, int>> bindings_;
  std::vector<std::pair<HoldButton*, int>> holds_;
};

}  // namespace yh
