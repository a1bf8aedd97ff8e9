/*
 * Judges the order of eight pushed keys by comparing the list of presses with the start of the
 * fixed order each time a key finishes moving in. A mismatch sends the keys back through Recovery;
 * a full match ends in Complete, which Skip also reaches without any order being entered. done_
 * lets Complete act once, and skipping_ refuses presses while a skip waits for the input lock.
 */
#include "minigames/Exhaustion.h"

#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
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

YH_PANEL_UNIT(ExhaustionGame) { registry.Register<ExhaustionGame>("ExhaustionGame"); }

Button* ExhaustionGame::Key(int i) const {
  if (!exhaustion || i < 0 || i >= static_cast<int>(exhaustion->Children().size())) return nullptr;
  return exhaustion->Children()[i]->Get<Button>();
}

void ExhaustionGame::AwakePanel() {
  if (!Bind(exhaustion, "Keys")) return;
  for (int i = 0; i < kKeys; ++i)
    if (!Key(i)) {
      Log::Error("穷举：模板应有八个按键，第" + std::to_string(i) + "个缺少按钮");
      // Clearing the pointer switches the panel off: Key then returns null, and Press and Skip
      // return early.
      exhaustion = nullptr;
      return;
    }
  if (On(kSwitchSolved)) {
    done_ = true;
    PressAllAtOnce();
    RefreshSkip();
    return;
  }
  for (int i = 0; i < kKeys; ++i) keys_.emplace_back(Key(i), Key(i)->AddListener([this, i] { Press(i); }));
}

void ExhaustionGame::OnDestroy() {
  UnwireKeys();
  PanelBase::OnDestroy();
}

void ExhaustionGame::UnwireKeys() {
  for (auto& [b, id] : keys_) b->RemoveListener(id);
  keys_.clear();
}

void ExhaustionGame::WhileLeaving() { KillPanelTweens(GetNode()); }

void ExhaustionGame::Press(int i) {
  Button* key = Key(i);
  if (!exhaustion || done_ || skipping_ || !key || !key->interactable || Busy()) return;
  AudioController::PlayEffect("旋转");
  // Recorded at the press, not on arrival. If 5 and then 2 are pushed quickly, the list is already
  // {5, 2} when key 5 arrives, so the attempt fails at once, with key 2 still moving.
  list.push_back(i);
  key->interactable = false;
  Node* n = key->GetNode();
  Tw::Move(n, {n->localPosition.x, Pressed(i)}, kMoveSeconds).OnComplete([this] { CheckList(); }, Life());
}

void ExhaustionGame::CheckList() {
  if (done_) return;
  // A correct beginning passes: {5, 1} matches and waits for more, while {5, 2} fails at k = 1
  // because 1 is expected there.
  for (size_t k = 0; k < list.size(); ++k)
    if (k >= array.size() || list[k] != array[k]) {
      Recovery();
      return;
    }
  if (list.size() == array.size()) Complete();
}

void ExhaustionGame::Recovery() {
  for (int i = 0; i < kKeys; ++i) {
    Button* key = Key(i);
    Node* n = key->GetNode();
    Tw::Kill(n);  // a key still on its way in turns back from where it is
    // Keys that were never pushed are locked too, so a new attempt cannot begin with a key until
    // its own move out has ended.
    key->interactable = false;
    Tw::Move(n, {n->localPosition.x, Released(i)}, kMoveSeconds).OnComplete([key] { key->interactable = true; }, Life());
  }
  list.clear();
  if (showDialog) {
    // Cleared at the first wrong key, so later mistakes in this opening pop the keys out without
    // the line.
    showDialog = false;
    SetBusy(true);
    ShowDialog(kDialogWrong, [] { SetBusy(false); });
  }
}

void ExhaustionGame::PressAllAtOnce() {
  for (int i = 0; i < kKeys; ++i) {
    Node* n = Key(i)->GetNode();
    // A move still running would go on writing the position over the value set below.
    Tw::Kill(n);
    n->localPosition.y = Pressed(i);
    Key(i)->interactable = false;
  }
}

void ExhaustionGame::Complete() {
  if (done_) return;
  done_ = true;
  UnwireKeys();
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchSolved, true);
    gm->SetSwitch(kSwitchOn1, true);
    gm->SetSwitch(kSwitchOff, false);
    gm->SetSwitch(kSwitchOn2, true);
    gm->AddItem(kItemGlass, 1);
  }
  // Must follow done_ = true, because SkipOffered reads that flag.
  RefreshSkip();
  HideSkip();
  SetBusy(false);
  Leave();
}

void ExhaustionGame::Skip() {
  if (done_ || skipping_ || !exhaustion) return;
  skipping_ = true;
  if (!Busy()) {
    SetBusy(true);  // nothing runs between the reward and the keys going in
    PressAllAtOnce();
    Complete();
    return;
  }
  StartRoutine(SkipRoutine());
}

Routine ExhaustionGame::SkipRoutine() {
  // A reward never cuts into a line being read or the mask: it waits.
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  // CheckList does not look at the input lock, so a key already on its way may have completed the
  // order during the wait.
  if (done_) co_return;
  SetBusy(true);
  PressAllAtOnce();
  Complete();
}

}  // namespace yh
