/*
 * Stages two scenes around a coin in a hole, each a paused sequence built in AwakePanel and
 * started by a tap. The big coin leads through a dialogue to the face, after which OnGhostEnd
 * writes the switches, covers the screen and leaves. On a later opening the small coin is shown
 * instead, and the hook fishes it out. The busy flag spans each scene, and showGhost also blocks
 * BeforeLeave during the first.
 */
#include "minigames/RatHole.h"

#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/bus/Bus.h"
#include "minigames/MiniGameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

YH_PANEL_UNIT(RatHole) { registry.Register<RatHole>("RatHole"); }

void RatHole::AwakePanel() {
  Node* smallCoinNode = nullptr;
  if (!(Bind(ghostImg, "GhostImg") && Bind(ghostObj, "GhostObj") && Bind(bigCoin, "BigCoin") &&
        Bind(smallCoin, "SmallCoin") && Bind(hook, "Hook") &&
        Bind(hookStart, "HookStart") && Bind(hookEnd, "HookEnd") && Bind(smallCoinNode, "SmallCoin")))
    return;
  // BuildHookQueue tints this image, so it has to be there before the sequences are built.
  if (!smallCoinNode->Get<Image>()) {
    Require<Image>("SmallCoin");
    return;
  }
  auto bind = [this](Button* b, void (RatHole::*fn)()) {
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(bigCoin, &RatHole::ShowGhost);
  bind(smallCoin, &RatHole::ShowHook);
  BuildGhostQueue();
  BuildHookQueue();
  GameManager* gm = GameManager::Instance;
  const bool seen = gm && gm->GetSwitch(kSwitchGhostSeen);
  // Before the face has been seen only the big coin shows; afterwards only the small one, until it
  // is taken, and then neither.
  bigCoin->GetNode()->SetActive(!seen);
  smallCoin->GetNode()->SetActive(seen && !(gm && gm->GetSwitch(kSwitchCoinTaken)));
}

void RatHole::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  showGhostQueue.Kill();
  showHookQueue.Kill();
  PanelBase::OnDestroy();
}

void RatHole::BuildGhostQueue() {
  showGhostQueue = Tw::NewSequence();
  // The face stays still for 1.0 s, then fades in and grows together from 1.0 to 1.5 s. Insert at
  // 1.0 sets the growth beside the fade; Append would put it after.
  showGhostQueue.AppendInterval(1.0f)
      .Append(Tw::Fade(ghostImg, 1, 0.5f).SetEase(Ease::Linear))
      .Insert(1.0f, Tw::Scale(ghostObj, kGhostScale, 0.5f).SetEase(Ease::Linear))
      .OnComplete([this] { OnGhostEnd(); }, Life())
      .SetLink(Life())
      .Pause();
}

void RatHole::BuildHookQueue() {
  Node* h = hook->GetNode();
  Node* coin = smallCoin->GetNode();
  Image* coinImage = coin->Get<Image>();
  showHookQueue = Tw::NewSequence();
  // The hook appears by 0.1 s, reaches the coin at 0.6 and is back at 1.1, while the coin rises,
  // grows and brightens from 0.6 to 1.3. The hook is gone at 1.4, and the appended 0.8 s rest puts
  // OnHookEnd at about 2.2 s.
  showHookQueue.Insert(0.0f, Tw::Fade(hook, 1, 0.1f))
      .Insert(0.1f, Tw::Move(h, hookEnd->localPosition, 0.5f))
      .Insert(0.6f, Tw::Move(h, hookStart->localPosition, 0.5f))
      .Insert(0.6f, Tw::Color(coinImage, Color::White(), 0.7f))
      .Insert(0.6f, Tw::Scale(coin, 1.0f, 0.7f))
      .Insert(0.6f, Tw::MoveY(coin, 0, 0.7f))
      .Insert(1.3f, Tw::Fade(hook, 0, 0.1f))
      .AppendInterval(0.8f)
      .OnComplete([this] { OnHookEnd(); }, Life())
      .SetLink(Life())
      .Pause();
}

void RatHole::ShowGhost() {
  if (Busy()) return;
  SetBusy(true);
  showGhost = true;
  ShowDialog(kDialogReach, [this] {
    // Taken again so that the hold covers the animation, whatever state the dialogue left the flag
    // in.
    SetBusy(true);
    // The coin's glint goes with the reach: nothing bright may shine through
    // the face that lunges out.
    bigCoin->GetNode()->SetActive(false);
    ghostObj->SetActive(true);
    showGhostQueue.Play();
    // The delay equals the sequence's opening interval, so the sound falls on the moment the face
    // begins to appear; change the two together.
    Invoke("PlayHorrorSe", 1.0f, [this] { PlayHorrorSe(); });
  });
}

void RatHole::PlayHorrorSe() { AudioController::PlayEffect("惊吓音效"); }

void RatHole::OnGhostEnd() {
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchGhostSeen, true);
    gm->SetSwitch(kSwitchHoleObject, false);
    gm->SetSwitch(kSwitchAfterGhost, true);
  }
  ShowMask mask;
  mask.isCloseEye = false;
  mask.callBack = Guard([this] {
    // Both must be cleared before Leave(), which refuses while busy and asks BeforeLeave(), false
    // as long as showGhost is set.
    SetBusy(false);
    showGhost = false;
    Leave();
  });
  Bus::Instance().Send(mask);
}

void RatHole::ShowHook() {
  if (Busy()) return;
  const int item = HandItem();
  // The hand is emptied for a wrong item too, before the line that answers it.
  TakeHandItem(item);
  if (item != kItemHook) {
    SetBusy(true);
    ShowDialog(kDialogTooDeep, [] { SetBusy(false); });
    return;
  }
  SetBusy(true);
  hook->GetNode()->SetActive(true);
  showHookQueue.Play();
}

void RatHole::OnHookEnd() {
  if (GameManager* gm = GameManager::Instance) {
    // The hook is given up and the coin handed over at the end of the animation, with the switch
    // that hides the coin on later openings.
    gm->RemoveItem(kItemHook, -1);
    gm->AddItem(kItemCoin, 1);
    gm->SetSwitch(kSwitchCoinTaken, true);
  }
  SetBusy(false);
  AudioController::PlayEffect("硬币");
  smallCoin->GetNode()->SetActive(false);
}

}  // namespace yh
