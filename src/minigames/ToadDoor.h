#pragma once
// The double door behind the main hall's toad idol, and the game's last
// screen. The jade knob (312) set in the toad emblem's mouth opens the
// wings on a stone dial of twelve places, each carved with one of 蟾 月 水
// 火 骨 (`symbol`); four spin buttons turn it 3, 4, 7 or 12 places in the
// chosen direction, and the character that stops under the pointer is
// written into the next of five slots. 骨 水 蟾 月 火 (the keeper's verse in
// the tree's shrine) parts the hall and plays the ending: the grave slope at
// dawn, two closing lines, the chapter's title picture, and one button back
// to the title. Five wrong characters clear the slots and put the dial back.
//
// Only the opened door is saved (2071); the entries start afresh on every
// opening. Nothing is unlocked by the end: the game is complete.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Text;
struct Sprite;

class ToadDoor : public PanelBase {
 public:
  static constexpr int kSwitchOpened = 2071;
  static constexpr int kItemKnob = 312;
  static constexpr int kDialogNoKnob = 1258;
  static constexpr int kPlaces = 12;
  static constexpr int kSlots = 5;
  static constexpr int kStartPlace = 6;
  static constexpr float kDegreesPerPlace = 30;
  static constexpr float kSecondsPerPlace = 0.3f;
  static constexpr float kWingShift = 500, kWingSeconds = 2;
  static constexpr float kGlowSeconds = 1;
  static constexpr float kSymbolSeconds = 1;
  static constexpr float kPartShift = 600, kPartSeconds = 2;
  static constexpr float kEndingBgSeconds = 2, kLineSeconds = 2, kTitleSeconds = 0.5f;
  // 骨 水 蟾 月 火
  static constexpr std::array<int, kSlots> kCode = {4, 2, 0, 1, 3};
  // The places spin button i turns: i * i + 3.
  static constexpr int Moves(int i) { return i * i + 3; }

  Node* door = nullptr;  // child 0 the left wing, child 1 the right
  Image* toad = nullptr;
  Button* doorBtn = nullptr;
  Node* game = nullptr;
  Node* bgL = nullptr;
  Node* bgR = nullptr;
  Node* circle = nullptr;
  Node* numBtn = nullptr;     // child i holds spin button i as its child 0
  Node* board = nullptr;      // five slots, each with the symbol image as child 0
  Node* rotateBtn = nullptr;  // the two direction buttons: 0 counter-clockwise, 1 clockwise
  int dir = 1;
  std::vector<int> password;
  int num = kStartPlace;
  // entries 0 to 4 the symbols; 5 a direction button's normal look, 6 its chosen look
  std::vector<std::shared_ptr<const Sprite>> sprites;
  std::array<int, kPlaces> symbol = {2, 3, 0, 4, 1, 2, 3, 1, 0, 4, 2, 1};
  bool isRun = false;
  Image* endingImg = nullptr;
  Text* endingText = nullptr;
  Text* endingText1 = nullptr;
  Image* chapter03Obj = nullptr;
  Button* returnBtn = nullptr;
  std::string value0 = "宁睡荒坟";
  std::string value1 = "不住破庙";

  void OnDestroy() override;

  void PlaceKey();
  void ChooseDirection(int k);
  void Spin(int i);
  void BackToTitle();
  int SpinButtonCount() const;
  Button* SpinButton(int i) const;
  Button* DirectionButton(int k) const;
  Image* SlotImage(int slot) const;
  // Whether the ending has started (the win or the paid skip).
  bool Ending() const { return ending_; }

 protected:
  void AwakePanel() override;
  Controls PanelControls() const override { return {.skip = true}; }
  bool BeforeLeave() override { return !isRun && !ending_; }
  void WhileLeaving() override;
  bool IsMoving() const override { return isRun; }
  // Offered once the door is open, until the ending starts.
  bool SkipOffered() const override;
  void Skip() override;

 private:
  void Judge();
  void ClearBoard();
  void Win();
  void PartAndEnd();
  void ShowEnding();
  std::vector<std::pair<Button*, int>> listeners_;
  Sequence closing_;
  bool ending_ = false;
  bool leaving_ = false;
};

}  // namespace yh
