/*
 * Plays the wiping of a dusty offering and hands over the band beneath it. A tap on the dust with
 * the rag in hand takes the busy flag, uses up the rag and starts RagAnim, whose completion
 * records the wipe and makes the band's button interactable. GetBellyBand then fades the band out
 * and writes the item and the story switches. AwakePanel rebuilds the matching state from the
 * wiped and taken switches.
 */
#include "minigames/PigHead.h"

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

YH_PANEL_UNIT(PigHead) { registry.Register<PigHead>("PigHead"); }

void PigHead::AwakePanel() {
  Node* points = nullptr;
  // The two Require calls check for the images that RagAnim and GetBellyBand later fetch with
  // Get<Image>() and fade without a null test.
  if (!(Bind(RagObj, "RagObj") && Bind(Rag, "Rag") && Bind(BellyBand, "BellyBand") && Bind(dustImg, "DustImg") &&
        Bind(points, "RagPoints") && Require<Image>("BellyBand") && Require<Image>("DustImg")))
    return;
  for (const auto& child : points->Children()) ragObjTrans.push_back(child.get());
  if (ragObjTrans.empty()) Log::Warning("猪头：RagPoints 没有路径点，抹布不会移动");
  auto bind = [this](Button* b, void (PigHead::*fn)()) {
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(dustImg, &PigHead::OnDustClick);
  bind(BellyBand, &PigHead::GetBellyBand);
  GameManager* gm = GameManager::Instance;
  BellyBand->interactable = false;
  if (gm && gm->GetSwitch(kSwitchWiped)) {
    dustImg->GetNode()->SetActive(false);
    BellyBand->interactable = true;
  }
  if (gm && gm->GetSwitch(kSwitchTaken)) BellyBand->GetNode()->SetActive(false);
}

void PigHead::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void PigHead::OnDustClick() {
  if (Busy()) return;
  const int item = HandItem();
  // Whatever is in hand is let go first, so a tap with the wrong item also empties the hand and
  // does nothing more.
  TakeHandItem(item);
  if (item != kItemRag) return;
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) gm->RemoveItem(kItemRag, -1);
  RagAnim();
}

void PigHead::RagAnim() {
  RagObj->SetActive(true);
  AudioController::PlayEffect("擦东西");
  Node* rag = Rag->GetNode();
  Sequence wipe = Tw::NewSequence();
  // With three points the rag moves from 0 to 1.5 s, fades out until 2.0 s, and the dust fades
  // from 2.0 to 3.0 s. With no points the two fades still run, so the wipe completes all the same.
  for (Node* point : ragObjTrans) wipe.Append(Tw::Move(rag, point->localPosition, kStepSeconds));
  wipe.Append(Tw::Fade(Rag, 0, kStepSeconds));
  wipe.Append(Tw::Fade(dustImg->GetNode()->Get<Image>(), 0, 1.0f));
  // Inserted last: appending goes after the whole timeline, this runs beside the first step.
  wipe.Insert(0, Tw::Fade(Rag, 1, kStepSeconds));
  wipe.SetLink(Life()).OnComplete([this] {
    RagObj->SetActive(false);
    if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchWiped, true);
    dustImg->GetNode()->SetActive(false);
    SetBusy(false);
    BellyBand->interactable = true;
  }, Life());
}

void PigHead::GetBellyBand() {
  if (Busy()) return;
  // Held through the half-second fade: the item is added at its end, and a second tap meanwhile
  // would start another fade and add the band twice.
  SetBusy(true);
  Tw::Fade(BellyBand->GetNode()->Get<Image>(), 0, 0.5f).OnComplete([this] {
    if (GameManager* gm = GameManager::Instance) {
      gm->SetVariable(kProgressVariable, VariableData{kProgressBand, 0});
      BellyBand->GetNode()->SetActive(false);
      gm->AddItem(kItemBand, 1);
      gm->SetSwitch(kSwitchTaken, true);
      gm->SetSwitch(kSwitchDustEvent, false);
      gm->SetSwitch(kSwitchAfterBand, true);
    }
    SetBusy(false);
  }, Life());
}

}  // namespace yh
