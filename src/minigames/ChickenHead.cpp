#include "minigames/ChickenHead.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Input.h"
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
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
}  // namespace

YH_PANEL_UNIT(ChickenHeadGame) { registry.Register<ChickenHeadGame>("ChickenHeadGame"); }

Node* ChickenHeadGame::Chicken(int i) const {
  if (!chicken || i < 0 || i >= static_cast<int>(chicken->Children().size())) return nullptr;
  return chicken->Children()[i].get();
}

Image* ChickenHeadGame::Blood() const { return bloodBtn ? bloodBtn->GetNode()->Get<Image>() : nullptr; }

void ChickenHeadGame::AwakePanel() {
  if (!(Bind(chicken, "Chickens") && Bind(bloodBtn, "BloodBtn") && Require<Image>("BloodBtn")))
    return;
  if (chicken->Children().size() != kChickens) {
    Log::Error("小鸡啄米：模板应有四只鸡，实有" + std::to_string(chicken->Children().size()));
    chicken = nullptr;
    return;
  }
  Blood()->color.a = 0;
  if (!On(kSwitchSolved)) return;
  for (int i = 0; i < kChickens; ++i)
    if (On(kSwitchFell[i])) {
      Node* c = Chicken(i);
      c->rotation = kMotion[i].fall;
      c->localPosition += kMotion[i].fallOffset;
      break;
    }
  Blood()->color.a = 1;
  WireBlood();
}

void ChickenHeadGame::OnDestroy() {
  if (bloodBtn && bloodId_) bloodBtn->RemoveListener(bloodId_);
  bloodId_ = 0;
  PanelBase::OnDestroy();
}

void ChickenHeadGame::WhileLeaving() { KillPanelTweens(GetNode()); }

void ChickenHeadGame::WireBlood() {
  if (!bloodId_) bloodId_ = bloodBtn->AddListener([this] { BloodSucking(); });
}

int ChickenHeadGame::ChickenOf(const Node* hit) const {
  for (const Node* n = hit; n && chicken; n = n->Parent())
    if (n->Parent() == chicken)
      for (int i = 0; i < kChickens; ++i)
        if (Chicken(i) == n) return i;
  return -1;
}

void ChickenHeadGame::OnClick(const PointerEvent& ev) {
  Engine* engine = GetEngine();
  OnTapChicken(ChickenOf(engine ? engine->GetInput().UnderPointer(ev.pressPosition) : nullptr));
}

void ChickenHeadGame::OnTapChicken(int hit) {
  if (!chicken || Busy()) return;
  if (On(kSwitchSolved)) {
    // The fallen chicken lies in its blood and can cover the middle of it:
    // a tap on any chicken then is a tap on the blood, so the bowl is
    // always filled whichever chicken fell.
    if (hit >= 0 && bloodId_) BloodSucking();
    return;
  }
  if (hit >= 0 && hit < kChickens) {
    AudioController::PlayEffect("小鸡啄米");
    Node* c = Chicken(hit);
    const Motion m = kMotion[hit];
    Tw::Kill(c);  // a quick second tap starts its peck afresh
    Tw::LocalRotate(c, m.peck, kPeckSeconds).OnComplete([c, m] { Tw::LocalRotate(c, m.after, kBackSeconds); }, Life());
    ++count2[hit];
  }
  CheckCount(hit < 0 ? 0 : hit);
}

void ChickenHeadGame::CheckCount(int tapped) {
  if (count2 != count1) return;
  // The fall is watched to its end: the lock holds until its line is read.
  SetBusy(true);
  AudioController::PlayEffect("掉落");
  Node* c = Chicken(tapped);
  const Motion m = kMotion[tapped];
  Tw::Kill(c);
  Tw::LocalRotate(c, m.fall, kFallTurnSeconds);
  Tw::Move(c, c->localPosition + m.fallOffset, kFallSeconds);
  Set(kSwitchFell[tapped], true);
  Tw::Fade(Blood(), 1, kBloodSeconds).OnComplete([this] {
    WireBlood();
    ShowDialog(kDialogFell, [] { SetBusy(false); });
  }, Life());
  Set(kSwitchWrittenOff, false);
  Set(kSwitchSolved, true);
}

void ChickenHeadGame::BloodSucking() {
  // One bowl of blood: once it has been collected (707) a second bowl gets
  // nothing, so the gift to 阿婆 cannot be doubled.
  if (Busy() || !On(kSwitchSolved) || On(kSwitchBloodTaken)) return;
  if (!TakeHandItem(kItemBowl)) return;
  UseUpItem(kItemBowl);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemBlood, 1);
    gm->SetSwitch(kSwitchBloodTaken, true);
  }
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
}

}  // namespace yh
