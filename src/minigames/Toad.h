#pragma once
// The great toad at the temple pool. Its head and its belly can be looked at
// closer (the belly's line the first time); the silver needle (318) pricked
// into the gland behind its eye lets the white fluid out, and the bowl of
// mulberry juice (300) held there catches it (317). Nothing to fail, no skip.
//
// The pricking is saved (2069: the fluid shows at once on a later opening);
// the catch writes 1037 but never reads it, since the chapter-three start
// already has 1037 on.
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

class Toad : public PanelBase {
 public:
  static constexpr int kSwitchBellySeen = 2067;
  static constexpr int kSwitchPricked = 2069;
  static constexpr int kSwitchCollected = 1037;
  static constexpr int kItemNeedle = 318;
  static constexpr int kItemJuice = 300;
  static constexpr int kItemToadJuice = 317;
  static constexpr int kDialogBelly = 1254;
  static constexpr int kDialogPricked = 1255;
  static constexpr float kNeedleInSeconds = 2;
  static constexpr float kNeedleOutSeconds = 2;
  static constexpr float kWhiteSeconds = 2;
  static constexpr float kNeedleDx = 100, kNeedleDy = -100;

  Button* toadHeadBtn = nullptr;
  Button* toadBellyBtn = nullptr;
  Node* toadHead = nullptr;
  Node* toadBelly = nullptr;
  Image* needle = nullptr;
  Image* white = nullptr;
  Button* useItemBtn = nullptr;
  bool isRun = false;

  void OnDestroy() override;

  void ShowHead();
  void ShowBelly();
  // The item in hand used on the gland (`useItemBtn`).
  void UseItem();

 protected:
  void AwakePanel() override;
  // An open close-up is put away first; the pricking is watched to its end.
  bool BeforeLeave() override;
  void WhileLeaving() override;
  bool IsMoving() const override { return isRun; }

 private:
  void Prick();
  int headId_ = 0, bellyId_ = 0, useId_ = 0;
};

}  // namespace yh
