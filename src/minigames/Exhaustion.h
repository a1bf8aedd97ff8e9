#pragma once
// The machine room's box of eight push keys, two rows of four. The keys go
// in one fixed order (5, 1, 7, 2, 4, 0, 6, 3: the eight small pictures over
// the scroll room's ledger desk); a wrong key pops every key back out, so
// the order can also be found by trying. All eight in order give the
// magnifying glass (234) and close the panel.
//
// An attempt is not saved; only the solve (584). Leaving stops this
// panel's own moves and no others.
#include <array>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Routine;

class ExhaustionGame : public PanelBase {
 public:
  static constexpr int kSwitchSolved = 584;
  static constexpr int kSwitchOn1 = 659;
  static constexpr int kSwitchOn2 = 726;
  static constexpr int kSwitchOff = 557;
  static constexpr int kItemGlass = 234;
  static constexpr int kDialogWrong = 1155;
  static constexpr int kKeys = 8;
  static constexpr float kMoveSeconds = 0.5f;
  // local y of a key, released and pressed: the upper row (keys 0 to 3)
  // and the lower row (4 to 7)
  static constexpr float kUpperReleased = 315, kUpperPressed = 380;
  static constexpr float kLowerReleased = 65, kLowerPressed = 0;

  Node* exhaustion = nullptr;  // its eight children are the keys 0 to 7
  std::array<int, kKeys> array = {5, 1, 7, 2, 4, 0, 6, 3};
  std::vector<int> list;
  bool showDialog = true;

  void OnDestroy() override;

  // Pressing key i (`Exhaustion`).
  void Press(int i);
  Button* Key(int i) const;
  static float Released(int i) { return i < 4 ? kUpperReleased : kLowerReleased; }
  static float Pressed(int i) { return i < 4 ? kUpperPressed : kLowerPressed; }

 protected:
  void AwakePanel() override;
  Controls PanelControls() const override { return {.skip = true}; }
  // Leaving stops this panel's own moves (a key on its way), nothing else.
  void WhileLeaving() override;
  bool SkipOffered() const override { return !done_; }
  void Skip() override;

 private:
  void CheckList();
  void Recovery();
  void Complete();
  void PressAllAtOnce();
  void UnwireKeys();
  Routine SkipRoutine();
  std::vector<std::pair<Button*, int>> keys_;
  bool skipping_ = false;
  bool done_ = false;
};

}  // namespace yh
