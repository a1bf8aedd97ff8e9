/*
 * Takes the player from the closed cover to restored power. A tap on the cover runs Open, which
 * lets the terminals take taps; PatternSelect then turns two taps into one wire in `dic`.
 * ComposeImageShow redraws the board from `dic` and also judges it, so it is the redraw that leads
 * to ConnectSuccess or to an emptied board. The busy flag holds taps back while the cover swings
 * and while a dialogue is up.
 */
#include "minigames/DistributionBox.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PageReader.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

YH_PANEL_UNIT(DistributionBox) {
  registry.Register("DistributionBoxGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DistributionBoxGame>();
    ReadSpriteList(r, "sprites", c->sprites);
    return c;
  });
}

void DistributionBoxGame::AwakePanel() {
  Bind(composeImage, "ComposeImage");
  Bind(composeWire, "ComposeWire");
  Bind(patterns, "Patterns");
  Bind(boxClose, "BoxClose");
  // Stops before a listener is bound, so a template lacking one of these nodes gives a panel that
  // does not react.
  if (!composeImage || !composeWire || !patterns || !boxClose) return;
  if (patterns->Children().size() != kTerminals)
    Log::Error("配电箱：应有十个接线柱，实有" + std::to_string(patterns->Children().size()));
  for (int i = 0; i < kTerminals; ++i)
    if (Button* b = Terminal(i)) bindings_.emplace_back(b, b->AddListener([this, i] { PatternSelect(i); }));
  bindings_.emplace_back(boxClose, boxClose->AddListener([this] { Open(); }));
  for (int i = 0; i < kTerminals; ++i) Tint(i, false);
  ComposeImageShow();
}

void DistributionBoxGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

Button* DistributionBoxGame::Terminal(int i) const {
  if (!patterns || i < 0 || i >= static_cast<int>(patterns->Children().size())) return nullptr;
  return patterns->Children()[i]->Get<Button>();
}

void DistributionBoxGame::Tint(int i, bool selected) {
  Button* b = Terminal(i);
  if (Image* img = b ? b->GetNode()->Get<Image>() : nullptr) img->color = selected ? kSelected : Color::White();
}

int DistributionBoxGame::WiredTo(int left) const {
  for (const auto& [l, r] : dic)
    if (l == left) return r;
  return -1;
}

void DistributionBoxGame::Open() {
  if (Busy() || opened_ || succeeded_) return;
  SetBusy(true);
  if (!On(kSwitchCoverFree)) {
    ShowDialog(kDialogStuck, [] { SetBusy(false); });
    return;
  }
  AudioController::PlayEffect("旋转");
  Tw::LocalRotate(boxClose->GetNode(), kCoverAngle, kCoverSeconds);
  Image* cover = boxClose->GetNode()->Get<Image>();
  auto done = [this] {
    boxClose->GetNode()->SetActive(false);
    opened_ = true;
    // SkipOffered reads `opened_`, so the refresh has to follow the assignment.
    RefreshSkip();
    SetBusy(false);
  };
  // Without a picture there is no fade to wait for, so the box opens at once.
  if (cover) Tw::Fade(cover, 0, kCoverSeconds).OnComplete(done, Life());
  else done();
}

void DistributionBoxGame::PatternSelect(int i) {
  // Nothing more is wired once the power is on its way (the dialogue of the
  // success would otherwise let a fifth wire fire it again).
  if (Busy() || succeeded_ || !opened_ || i < 0 || i >= kTerminals) return;
  if (curSelect < 0) {
    curSelect = i;
    Tint(i, true);
    return;
  }
  if (curSelect == i) {
    Tint(i, false);
    curSelect = -1;
    return;
  }
  // Indices below kLeft are left terminals. With 2 selected, a tap on 4 only moves the selection;
  // a tap on 7 makes the wire 2→7, and tapping 7 first gives the same wire.
  const bool sameSide = (curSelect < kLeft) == (i < kLeft);
  if (sameSide) {
    Tint(curSelect, false);
    curSelect = i;
    Tint(i, true);
    return;
  }
  Tint(curSelect, false);
  Tint(i, false);
  const int left = curSelect < kLeft ? curSelect : i;
  const int right = curSelect < kLeft ? i : curSelect;
  curSelect = -1;
  bool replaced = false;
  // Rewiring overwrites the entry instead of adding one, so a left terminal appears once in `dic`
  // and its size counts the wired left terminals. The judging relies on that.
  for (auto& [l, r] : dic)
    if (l == left) {
      r = right;
      replaced = true;
    }
  if (!replaced) dic.emplace_back(left, right);
  ComposeImageShow();
}

void DistributionBoxGame::ComposeImageShow() {
  for (const auto& slot : composeImage->Children()) slot->SetActive(false);
  for (const auto& group : composeWire->Children()) {
    group->SetActive(false);
    for (const auto& wire : group->Children()) wire->SetActive(false);
  }
  // Picture slots fill in the order of `dic`, while wire groups are picked by left terminal: a
  // first wire 3→6 uses slot 0 but group 3, child 1.
  size_t slot = 0;
  for (const auto& [l, r] : dic) {
    if (slot < composeImage->Children().size()) {
      Node* s = composeImage->Children()[slot++].get();
      s->SetActive(true);
      if (Image* img = s->Get<Image>(); img && l < static_cast<int>(sprites.size())) img->sprite = sprites[l];
      if (!s->Children().empty())
        if (Image* img = s->Children()[0]->Get<Image>(); img && r < static_cast<int>(sprites.size()))
          img->sprite = sprites[r];
    }
    if (l < static_cast<int>(composeWire->Children().size())) {
      Node* group = composeWire->Children()[l].get();
      group->SetActive(true);
      const int w = r - kLeft;
      if (w >= 0 && w < static_cast<int>(group->Children().size())) group->Children()[w]->SetActive(true);
    }
  }
  if (static_cast<int>(dic.size()) != kLeft) return;
  // Compares by terminal, not by position, so the order of wiring does not matter: left 3 is found
  // at k = 0 and must go to 6.
  for (const auto& [l, r] : dic) {
    for (size_t k = 0; k < correctCompose1.size() && k < correctCompose2.size(); ++k) {
      if (correctCompose1[k] == l && correctCompose2[k] != r) {
        // Emptied first, so the nested call draws a bare board and ends at the size check. The
        // return below is needed too, because clear() invalidates the iterators and references of
        // the loop over `dic`.
        dic.clear();
        ComposeImageShow();
        SetBusy(true);
        ShowDialog(kDialogWrong, [] { SetBusy(false); });
        return;
      }
    }
  }
  ConnectSuccess();
}

void DistributionBoxGame::ConnectSuccess() {
  if (succeeded_) return;
  // Set before the skip is refreshed, since SkipOffered reads it. The story switches change later,
  // when the dialogue ends.
  succeeded_ = true;
  SetBusy(true);
  AudioController::PlayEffect("灯闪烁");
  HideSkip();
  RefreshSkip();
  ShowDialog(kDialogLight, [this] {
    Set(453, false);
    Set(462, false);
    Set(454, true);
    Set(479, true);
    Set(560, true);
    Set(695, true);
    SetBusy(false);
    ClosePanel();
  });
}

}  // namespace yh
