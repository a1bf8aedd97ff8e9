/*
 * Runs a two-page wall of scrolls and a stand that takes a vase and then flowers. The saved
 * switches decide which of three stand states AwakePanel shows, and OnPutBottle and OnPutFlower
 * move from one to the next. The flower switch also frees the scrolls, whose component reads it at
 * each tap. Panel and scrolls share the static input lock of PanelBase: a handler returns while it
 * is held, and the end of a slide, fade, page change or line releases it.
 */
#include "minigames/HangingPictures.h"

#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// Without a GameManager every switch reads as off.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
// Shows a line from a piece of a panel, holding the input lock until it is read.
void Say(PanelBase* panel, int group) {
  PanelBase::SetBusy(true);
  if (panel) panel->ShowDialog(group, [] { PanelBase::SetBusy(false); });
}
// Climbs from the node itself through its parents, so a scroll finds its panel at whatever depth
// the template puts it; null if there is none.
PanelBase* PanelOf(const Node* n) {
  for (; n; n = n->Parent())
    if (auto* p = n->Get<HangingPicturesGame>()) return p;
  return nullptr;
}
}  // namespace

// --- FlowerPicture -------------------------------------------------------------

void FlowerPicture::Awake() {
  Node* heights = nullptr;
  // The chain stops at the first miss, before any listener is added, so a scroll with an
  // incomplete template does not react to taps.
  if (!(Bind(selfPictures, "Picture") && Bind(selfBtn, "SlideBtn") && Bind(flowerBtn, "SealBtn") &&
        Bind(heights, "Heights")))
    return;
  for (const auto& h : heights->Children()) posList.push_back(h.get());
  if (posList.empty()) Log::Warning("挂画：第" + std::to_string(selfNum) + "幅没有高度，不会移动");
  // A start index from the template that fits no height falls back to the first. With no heights
  // it is also 0, and OnSelfBtnClick returns before it divides by the size.
  if (index < 0 || index >= static_cast<int>(posList.size())) index = 0;
  bindings_.emplace_back(selfBtn, selfBtn->AddListener([this] { OnSelfBtnClick(); }));
  bindings_.emplace_back(flowerBtn, flowerBtn->AddListener([this] { OnShowDialog(); }));
}

void FlowerPicture::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
}

void FlowerPicture::OnSelfBtnClick() {
  if (PanelBase::Busy()) return;
  if (!On(HangingPicturesGame::kSwitchFlowers)) {
    Say(PanelOf(GetNode()), HangingPicturesGame::kDialogNotReady);
    return;
  }
  if (posList.empty()) return;
  PanelBase::SetBusy(true);
  // Wraps after the last height: with three heights, index 2 goes to (2 + 1) % 3 = 0. The list
  // holds nodes whose y is read at each slide.
  index = (index + 1) % static_cast<int>(posList.size());
  AudioController::PlayEffect("移动");
  Tw::MoveY(selfPictures, posList[index]->localPosition.y, kSlideSeconds)
      .OnComplete([] { PanelBase::SetBusy(false); }, Life());
}

void FlowerPicture::OnShowDialog() {
  if (PanelBase::Busy() || curDialogIndex < 0) return;
  Say(PanelOf(GetNode()), curDialogIndex);
}

// --- HangingPicturesGame -------------------------------------------------------

YH_PANEL_UNIT(HangingPictures) {
  registry.Register<HangingPicturesGame>("HangingPicturesGame");
  registry.Register("FlowerPicture", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<FlowerPicture>();
    // A field absent from the template keeps the default from the class; for curDialogIndex that
    // is -1, which makes the seal show nothing.
    if (r.Has("selfNum")) r.Read("selfNum", c->selfNum);
    if (r.Has("curDialogIndex")) r.Read("curDialogIndex", c->curDialogIndex);
    if (r.Has("index")) r.Read("index", c->index);
    return c;
  });
}

void HangingPicturesGame::AwakePanel() {
  // The Image on the empty bottle is required here because the code below and OnPutBottle use it
  // without a null check.
  if (!(Bind(emptyBottle, "Stand/EmptyBottle") && Bind(putBottleBtn, "Stand/PutBottleBtn") &&
        Bind(preBtn, "PreBtn") && Bind(nextBtn, "NextBtn") && Bind(flowerBottle, "Stand/FlowerBottle") &&
        Bind(page01, "Page01") && Bind(page02, "Page02") && Require<Image>("Stand/EmptyBottle")))
    return;
  auto bind = [this](Button* b, void (HangingPicturesGame::*fn)()) {
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(preBtn, &HangingPicturesGame::OnPreBtnClick);
  bind(nextBtn, &HangingPicturesGame::OnNextBtnClick);
  bind(putBottleBtn, &HangingPicturesGame::OnPutBottle);
  bind(emptyBottle, &HangingPicturesGame::OnPutFlower);

  Image* empty = emptyBottle->GetNode()->Get<Image>();
  putBottleBtn->GetNode()->SetActive(false);
  emptyBottle->GetNode()->SetActive(false);
  flowerBottle->GetNode()->SetActive(false);
  // The vase is tested first: without it the stand offers the place for the vase, with the vase
  // alone it shows the empty bottle, and with both it shows the flowers.
  if (!On(kSwitchVase)) {
    putBottleBtn->GetNode()->SetActive(true);
  } else if (On(kSwitchFlowers)) {
    flowerBottle->GetNode()->SetActive(true);
    flowerBottle->color = Color::White();
  } else {
    emptyBottle->GetNode()->SetActive(true);
    empty->color = Color::White();
  }
  ShowPage(false);
}

void HangingPicturesGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// Each page offers just the button that leads to the other one.
void HangingPicturesGame::ShowPage(bool second) {
  page01->SetActive(!second);
  page02->SetActive(second);
  preBtn->GetNode()->SetActive(second);
  nextBtn->GetNode()->SetActive(!second);
}

void HangingPicturesGame::OnPreBtnClick() {
  if (Busy()) return;
  // The lock is held from the tap until the mask has gone again. The page changes in the mask's
  // first callback, between the two messages, so input stays shut through the whole change.
  SetBusy(true);
  ShowMask mask;
  mask.callBack = Guard([this] {
    ShowPage(false);
    HideMask hide;
    hide.callBack = Guard([] { SetBusy(false); });
    Bus::Instance().Send(hide);
  });
  Bus::Instance().Send(mask);
}

void HangingPicturesGame::OnNextBtnClick() {
  if (Busy()) return;
  SetBusy(true);
  ShowMask mask;
  mask.callBack = Guard([this] {
    ShowPage(true);
    HideMask hide;
    hide.callBack = Guard([] { SetBusy(false); });
    Bus::Instance().Send(hide);
  });
  Bus::Instance().Send(mask);
}

void HangingPicturesGame::OnPutBottle() {
  if (Busy()) return;
  const int hand = HandItem();
  // Whatever is held leaves the hand, right or wrong; the id was read beforehand, so the test
  // below still knows what it was. Only the vase is used up.
  if (hand >= 0) TakeHandItem(hand);
  if (hand != kItemVase) {
    Say(this, kDialogNotReady);
    return;
  }
  SetBusy(true);
  UseUpItem(kItemVase);
  // Set before the fade starts, so a panel closed in the middle of it opens next time with the
  // vase on the stand.
  Set(kSwitchVase, true);
  putBottleBtn->GetNode()->SetActive(false);
  emptyBottle->GetNode()->SetActive(true);
  Image* empty = emptyBottle->GetNode()->Get<Image>();
  // The image may be opaque from the template; the fade needs to begin at zero to be seen.
  empty->color.a = 0;
  Tw::Fade(empty, 1, kFadeSeconds).OnComplete([] { SetBusy(false); }, Life());
}

void HangingPicturesGame::OnPutFlower() {
  if (Busy()) return;
  const int hand = HandItem();
  if (hand >= 0) TakeHandItem(hand);
  if (hand != kItemFlowers) {
    Say(this, kDialogNotReady);
    return;
  }
  SetBusy(true);
  UseUpItem(kItemFlowers);
  Set(kSwitchFlowers, true);
  flowerBottle->GetNode()->SetActive(true);
  Set(kSwitchFlowersStory, true);
  flowerBottle->color.a = 0;
  Tw::Fade(flowerBottle, 1, kFadeSeconds).OnComplete([this] {
    // The empty bottle stays until the flowers are fully visible, so the stand is not bare during
    // the fade.
    emptyBottle->GetNode()->SetActive(false);
    SetBusy(false);
  }, Life());
}

}  // namespace yh
