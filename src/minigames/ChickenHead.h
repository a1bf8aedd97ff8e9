#pragma once
// The front court's wooden pecking chickens: four on a shelf, each tap makes
// one peck once. When every chicken has pecked exactly its own number of
// times (6, 2, 5, 4; the grains of rice in front of each), the one whose
// peck completed the count falls off and its blood shows; the empty bowl
// (224) collects it once, as the bowl of chicken blood (225).
//
// Counts start at zero on every opening and are not saved; only the fall
// (565, and which chicken: 571 to 574) and the collected blood (707).
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class ChickenHeadGame : public PanelBase {
 public:
  static constexpr int kSwitchSolved = 565;
  static constexpr int kSwitchWrittenOff = 521;
  static constexpr int kSwitchBloodTaken = 707;
  static constexpr std::array<int, 4> kSwitchFell = {571, 572, 573, 574};
  static constexpr int kItemBowl = 224;
  static constexpr int kItemBlood = 225;
  static constexpr int kDialogFell = 1170;
  static constexpr int kTipsRecord = 40;
  static constexpr int kTipsPage = 2;
  static constexpr int kChickens = 4;
  static constexpr float kPeckSeconds = 0.25f;
  static constexpr float kBackSeconds = 0.2f;
  static constexpr float kFallTurnSeconds = 0.25f;
  static constexpr float kFallSeconds = 1.0f;
  static constexpr float kBloodSeconds = 1.5f;
  struct Motion {
    float peck, after, fall;
    Vec2 fallOffset;
  };
  static constexpr std::array<Motion, 4> kMotion = {{
      {-10, 0, -10, {30, -70}},
      {0, 10, 0, {35, 40}},
      {15, 0, 15, {-50, -100}},
      {10, 0, 10, {-45, 10}},
  }};

  Node* chicken = nullptr;  // its four children are the chickens 0 to 3
  Button* bloodBtn = nullptr;
  std::array<int, 4> count1 = {6, 2, 5, 4};
  std::array<int, 4> count2 = {0, 0, 0, 0};

  void OnDestroy() override;
  bool HandlesClick() const override { return true; }
  void OnClick(const PointerEvent& ev) override;

  // A tap with the chicken that was under the finger (-1: none).
  void OnTapChicken(int hit);
  void BloodSucking();
  int ChickenOf(const Node* hit) const;
  Node* Chicken(int i) const;
  Image* Blood() const;

 protected:
  void AwakePanel() override;
  // Leaving stops this panel's own moves, nothing else that moves.
  void WhileLeaving() override;

 private:
  void CheckCount(int tapped);
  void WireBlood();
  std::vector<Vec2> rest_;
  int bloodId_ = 0;
};

}  // namespace yh
