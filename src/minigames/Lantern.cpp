/*
 * Keeps a row of five lanterns in which sequence1 says which lantern stands in each place, while
 * the child nodes keep their order and only change position. A tap goes from OnClick through
 * LanternOf to OnTapLantern, which first deals with the unlit lantern, then selects, deselects or
 * swaps. Swap updates the row at once and leaves the movement to tweens, so Judge compares the
 * logical row and not the positions on screen.
 */
#include "minigames/Lantern.h"

#include <memory>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

YH_PANEL_UNIT(LanternGame) { registry.Register<LanternGame>("LanternGame"); }

Node* LanternGame::Lantern(int i) const {
  if (!lantern || i < 0 || i >= static_cast<int>(lantern->Children().size())) return nullptr;
  return lantern->Children()[i].get();
}

void LanternGame::AwakePanel() {
  if (!Bind(lantern, "Lanterns")) return;
  if (lantern->Children().size() != kLanterns) {
    Log::Error("灯笼：模板应有五盏灯笼，实有" + std::to_string(lantern->Children().size()));
    // With the pointer cleared, taps are ignored. Past this check, Lantern(0) to Lantern(4) are
    // never null, which the code below relies on.
    lantern = nullptr;
    return;
  }
  for (int i = 0; i < kLanterns; ++i) SetHighlight(i, false);
  Node* dark = Lantern(kDark);
  if (dark->Children().size() > 1) light_ = dark->Children()[1]->Get<Image>();
  if (!light_) Log::Error("灯笼：4 号灯笼缺少灯光（第二个子物体）");

  if (On(kSwitchLit)) {
    if (light_) light_->color.a = 1;
    dark->localPosition = {kPlaceX[kDark], 0};
  } else if (light_) {
    light_->color.a = 0;
  }
  if (On(kSwitchSolved)) {
    // Places the nodes to match the row: lantern 3 goes to x = -250, lantern 4 to -125, and so on.
    // This comes after the lit case, which had put lantern 4 at 250.
    sequence1 = kSolved;
    for (int place = 0; place < kLanterns; ++place) Lantern(sequence1[place])->localPosition = {kPlaceX[place], 0};
  }
}

// The inverse of sequence1: in the solved row, lantern 2 gives place 3. The result 0 is also the
// first place, so it does not tell a caller that the lantern was not found.
int LanternGame::FindIndex(int lanternIndex) const {
  for (int place = 0; place < kLanterns; ++place)
    if (sequence1[place] == lanternIndex) return place;
  return 0;
}

int LanternGame::LanternOf(const Node* hit) const {
  // The hit may be a picture inside a lantern, so the search climbs until it meets a direct child
  // of the row.
  for (const Node* n = hit; n && lantern; n = n->Parent())
    if (n->Parent() == lantern)
      for (int i = 0; i < kLanterns; ++i)
        if (Lantern(i) == n) return i;
  return -1;
}

void LanternGame::SetHighlight(int i, bool on) {
  Node* n = Lantern(i);
  if (n && !n->Children().empty()) n->Children()[0]->SetActive(on);
}

void LanternGame::OnClick(const PointerEvent& ev) {
  Engine* engine = GetEngine();
  Node* hit = engine ? engine->GetInput().UnderPointer(ev.pressPosition) : nullptr;
  OnTapLantern(LanternOf(hit));
}

void LanternGame::OnTapLantern(int hit) {
  if (!lantern || Busy()) return;
  // Until the light is on, a tap anywhere on the panel, even on empty space, tries the candle; no
  // lantern can be selected yet.
  if (!On(kSwitchLit)) {
    if (TakeHandItem(kItemCandle)) {
      Light();
      return;
    }
    SetBusy(true);
    ShowDialog(kDialogDark, [] { SetBusy(false); });
    return;
  }
  if (On(kSwitchSolved)) return;
  if (hit >= 0) {
    if (selectIndex < 0) {
      selectIndex = hit;
      SetHighlight(hit, true);
    } else if (selectIndex == hit) {
      SetHighlight(hit, false);
      selectIndex = -1;
    } else {
      Swap(hit);
    }
  }
  Judge();
}

void LanternGame::Light() {
  SetBusy(true);
  UseUpItem(kItemCandle);
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchLit, true);
  // The lock taken above is released only when this slide ends: 0.8 s of light and 0.5 s of
  // movement. If there is no light image, the slide starts straight away.
  auto slide = [this] {
    Tw::Move(Lantern(kDark), {kPlaceX[kDark], 0}, kMoveSeconds).OnComplete([] { SetBusy(false); }, Life());
  };
  if (!light_) {
    slide();
    return;
  }
  Tw::Fade(light_, 1, kLightSeconds).OnComplete(slide, Life());
}

void LanternGame::Swap(int tapped) {
  const int selected = selectIndex;
  SetHighlight(selected, false);
  selectIndex = -1;
  // Each goes to the other's place in the row, not to where the other stands
  // now: it may still be on its way from an earlier swap.
  const int tappedPlace = FindIndex(tapped), selectedPlace = FindIndex(selected);
  Node* a = Lantern(tapped);
  Node* b = Lantern(selected);
  // Earlier moves are stopped first, so that two tweens do not pull one lantern towards different
  // places.
  Tw::Kill(a);
  Tw::Kill(b);
  Tw::Move(a, {kPlaceX[selectedPlace], 0}, kMoveSeconds)
      .OnComplete([] { AudioController::PlayEffect("小鸡啄米"); }, Life());
  Tw::Move(b, {kPlaceX[tappedPlace], 0}, kMoveSeconds);
  // From the row 0, 1, 2, 3, 4 with lantern 0 selected and 3 tapped, lantern 3 heads for x = -250
  // and lantern 0 for 125, and the row becomes 3, 1, 2, 0, 4.
  std::swap(sequence1[tappedPlace], sequence1[selectedPlace]);
}

void LanternGame::Judge() {
  if (sequence1 != sequence2 || On(kSwitchSolved)) return;
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchSolved, true);
    gm->SetSwitch(kSwitchSolvedStory, true);
  }
  SetBusy(true);
  ShowDialog(kDialogSolved, [] { SetBusy(false); });
}

}  // namespace yh
