/*
 * Runs a close-up of a toad with two views, head and belly, and one spot where items are used. The
 * needle brings up the white picture and sets a switch; with the white showing, the juice item is
 * traded for toad juice. The alphas of needle and white double as the state that UseItem tests,
 * while isRun and the busy flag shut out taps and leaving during the tweens of Prick.
 */
#include "minigames/Toad.h"

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PanelTweens.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

YH_PANEL_UNIT(Toad) { registry.Register<Toad>("Toad"); }

void Toad::AwakePanel() {
  if (!(Bind(toadHeadBtn, "HeadBtn") && Bind(toadBellyBtn, "BellyBtn") && Bind(toadHead, "Head") &&
        Bind(toadBelly, "Belly") && Bind(needle, "Needle") && Bind(white, "White") && Bind(useItemBtn, "UseItemBtn")))
    return;
  toadHead->SetActive(false);
  toadBelly->SetActive(false);
  needle->color.a = 0;
  // Restored from the switch as exactly 1 or 0, because UseItem compares this alpha with 1: a toad
  // pricked on an earlier visit takes the juice at once.
  white->color.a = On(kSwitchPricked) ? 1 : 0;
  headId_ = toadHeadBtn->AddListener([this] { ShowHead(); });
  bellyId_ = toadBellyBtn->AddListener([this] { ShowBelly(); });
  useId_ = useItemBtn->AddListener([this] { UseItem(); });
}

void Toad::OnDestroy() {
  if (toadHeadBtn && headId_) toadHeadBtn->RemoveListener(headId_);
  if (toadBellyBtn && bellyId_) toadBellyBtn->RemoveListener(bellyId_);
  if (useItemBtn && useId_) useItemBtn->RemoveListener(useId_);
  headId_ = bellyId_ = useId_ = 0;
  PanelBase::OnDestroy();
}

void Toad::WhileLeaving() { KillPanelTweens(GetNode()); }

void Toad::ShowHead() {
  if (isRun || Busy() || !toadHead) return;
  toadHead->SetActive(true);
}

void Toad::ShowBelly() {
  if (isRun || Busy() || !toadBelly) return;
  toadBelly->SetActive(true);
  if (On(kSwitchBellySeen)) return;
  // Set before the dialogue opens, so the line comes with the first look only; later taps just
  // show the belly.
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchBellySeen, true);
  SetBusy(true);
  ShowDialog(kDialogBelly, [] { SetBusy(false); });
}

// Each try to leave closes one open view, the head first, so with both open it is the third try
// that leaves.
bool Toad::BeforeLeave() {
  if (isRun) return false;
  if (toadHead && toadHead->ActiveSelf()) {
    toadHead->SetActive(false);
    return false;
  }
  if (toadBelly && toadBelly->ActiveSelf()) {
    toadBelly->SetActive(false);
    return false;
  }
  return true;
}

void Toad::UseItem() {
  if (!needle || !white || isRun || Busy()) return;
  // Both checks on the same tap, the needle's first.
  if (needle->color.a == 0 && HandItem() == kItemNeedle) {
    Prick();
    return;
  }
  if (white->color.a == 1 && TakeHandItem(kItemJuice)) {
    UseUpItem(kItemJuice);
    if (GameManager* gm = GameManager::Instance) {
      gm->AddItem(kItemToadJuice, 1);
      gm->SetSwitch(kSwitchCollected, true);
    }
  }
}

void Toad::Prick() {
  // The needle stays in hand (and in the bag) until it has done its work; the
  // panel holds the player meanwhile, so it cannot be lost by leaving.
  isRun = true;
  SetBusy(true);
  TakeHandItem(kItemNeedle);
  Node* n = needle->GetNode();
  const Vec2 to = n->localPosition + Vec2{kNeedleDx, kNeedleDy};
  // Fade and move start together and last equally long, so the end of the move alone drives the
  // rest: needle out, switch and sound, white in, dialogue.
  Tw::Fade(needle, 1, kNeedleInSeconds);
  Tw::Move(n, to, kNeedleInSeconds).OnComplete([this] {
    Tw::Fade(needle, 0, kNeedleOutSeconds).OnComplete([this] {
      UseUpItem(kItemNeedle);
      if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchPricked, true);
      AudioController::PlayEffect("效果音5");
      Tw::Fade(white, 1, kWhiteSeconds).OnComplete([this] {
        ShowDialog(kDialogPricked, [this] {
          isRun = false;
          SetBusy(false);
        });
      }, Life());
    }, Life());
  }, Life());
}

}  // namespace yh
