#pragma once
// The full-screen black mask behind which every change of scene content
// happens, the eyelid transition (two lids that blink, then close or open),
// and the mask text (a story line on the black screen, advanced by taps).
// Driven only by the bus messages ShowMask, HideMask and ShowMaskText; it
// takes the game-wide busy flag (ui/BusyAuthority.h) on every
// ShowMask and clears it when a plain HideMask has lifted the mask.
//
// The screen counts as covered exactly while maskImg is switched on; that is
// the only state test. A ShowMask while covered and a HideMask while
// uncovered just run their callbacks, inside the send.
//
// Eyelid timelines (count = 1, seconds; default ease):
//   close: lids open at once, 0-0.5 to rest, hold, 1.5-2.0 to a third,
//          hold, 3.5-4.0 to rest; then maskImg takes over the covering.
//   open:  maskImg off, 0-0.5 to a third, hold, 1.5-2.0 to rest, hold,
//          3.5-4.0 open.
// "Open" is H/2 away from rest, "a third" H/3 (H: the design height,
// truncated divisions). One eyelid sequence runs at a time: a close asked
// for while one is closing joins it (both callbacks run, in order, when the
// lids meet); asking for the opposite movement first completes the running
// one, so no callback is ever lost.
//
// Callbacks may destroy anything, this manager included. Nothing of a
// destroyed manager runs: its tweens and handlers hold its lifetime.
#include <functional>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/BusyAuthority.h"
#include "state/BusMessages.h"

namespace yh {

class Button;
class Image;
class Text;
class TemplateRegistry;

class MaskManager : public Component {
 public:
  // The live instance, or nullptr.
  static MaskManager* Instance();
  // Registers the "MaskManager" component (no fields; it binds the nodes
  // MaskImg, MaskImg/MaskText, MaskImg/MaskBtn, Eyelid, Eyelid/UpperEyelid,
  // Eyelid/LowerEyelid and WarningPos below its own node).
  static void Register(TemplateRegistry& registry);

  Image* maskImg = nullptr;
  Text* maskText = nullptr;
  Button* maskBtn = nullptr;
  Node* eyelid = nullptr;
  Node* upperEyelid = nullptr;
  Node* lowerEyelid = nullptr;
  Node* warningPos = nullptr;
  bool showTextFinish = false;
  Vec2 upperPos, lowerPos;  // the lids' rest positions, taken when created
  int count = 1;            // half-blinks before the final movement

  // Bus handlers (also callable directly).
  void ShowMask(const yh::ShowMask& value);
  void HideMask(const yh::HideMask& value);
  void ShowMaskText(const yh::ShowMaskText& value);
  void OnMaskBtnClick();

  bool IsCovered() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  BusyHold busy_{"mask"};
  void CloseEye(std::function<void()> callback);
  void OpenEye(std::function<void()> callback);
  void SetCloseEyeAnim();
  void SetOpenEyeAnim();
  void OnCloseEyeEnd();
  void OnOpenEyeEnd();
  void ResetEyelids();
  // Runs a caller's callback; false when it destroyed this manager.
  bool Run(const std::function<void()>& fn);
  void SetBusy(bool busy);
  float HalfHeight() const;
  float ThirdHeight() const;

  std::function<void()> callback;  // when the player leaves the mask text
  Sequence eyelidQueue, closeEyelidQueue;
  std::function<void()> eyelidCallback, closeEyelidCallback;
  Tween textTween_;
  bool duplicate_ = false;
};

}  // namespace yh
