#pragma once
// The lantern corridor: five paper lanterns in a row, one of them (number 4)
// dark and hung apart until the red candle lights it; it then slides into
// the fifth place. Two lanterns are swapped by tapping one and then the
// other; when the row reads lanterns 3, 4, 0, 2, 1 from the left (their
// characters 死 葬 生 病 老, as the end wall tells), the corridor is solved.
//
// A swap moves each lantern to the other's place in the row, never to where
// the other happens to be: a swap tapped while an earlier one still moves
// sends both lanterns to real places, and the row judged is the row shown
// once the moves end. Only the light (570) and the solve (578, 588) are
// saved; each opening starts from the row 0, 1, 2, 3, 4.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class LanternGame : public PanelBase {
 public:
  static constexpr int kSwitchLit = 570;
  static constexpr int kSwitchSolved = 578;
  static constexpr int kSwitchSolvedStory = 588;
  static constexpr int kItemCandle = 243;
  static constexpr int kDialogDark = 1152;
  static constexpr int kDialogSolved = 1154;
  static constexpr int kLanterns = 5;
  static constexpr int kDark = 4;  // the lantern the candle lights
  static constexpr float kLightSeconds = 0.8f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr std::array<float, kLanterns> kPlaceX = {-250, -125, 0, 125, 250};
  static constexpr std::array<int, kLanterns> kSolved = {3, 4, 0, 2, 1};

  Node* lantern = nullptr;  // its five children are the lanterns 0 to 4
  std::array<int, kLanterns> sequence1 = {0, 1, 2, 3, 4};  // which lantern stands in each place
  std::array<int, kLanterns> sequence2 = kSolved;
  int selectIndex = -1;

  bool HandlesClick() const override { return true; }
  void OnClick(const PointerEvent& ev) override;

  // The place that holds the lantern (0 if none).
  int FindIndex(int lanternIndex) const;
  // The lantern a node belongs to (it or an ancestor is a child of
  // `lantern`), or -1.
  int LanternOf(const Node* hit) const;
  // Tap handling with the lantern hit (-1 for empty space).
  void OnTapLantern(int hit);
  Node* Lantern(int i) const;

 protected:
  void AwakePanel() override;

 private:
  void Light();
  void Swap(int tapped);
  void SetHighlight(int i, bool on);
  void Judge();
  Image* light_ = nullptr;
};

}  // namespace yh
