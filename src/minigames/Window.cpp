/*
 * Runs a sliding-pane puzzle: a click on a pane looks for a free frame, tweens the pane onto it
 * and, on landing, checks whether the grid is full. Clicks and the skip share SlideTo and the
 * count of panes in motion, so both end in OnGrassMoveEnd, which either hands control back or goes
 * on to FinishGame after a short delay. The panel-wide busy flag is held from the start of an
 * action to its end, which keeps two actions from overlapping. Panes ignore clicks until
 * AwakePanel has linked them to the panel.
 */
#include "minigames/Window.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kSlide = 0.5f;
constexpr float kShowCharacters = 0.5f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

// --- WindowGrass -----------------------------------------------------------

void WindowGrass::Awake() {
  Bind(selfBtn, ".");
  Bind(selfFont, "Font");
  Bind(skipTarget, skipTargetPath);
  if (selfFont) selfFont->SetActive(false);
  if (selfBtn) listener_ = selfBtn->AddListener([this] { MoveToTarget(); });
}

void WindowGrass::OnDestroy() {
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void WindowGrass::MoveToTarget() {
  // A set target means this pane has already slid, which is what limits it to one move.
  if (!selfManager || PanelBase::Busy() || target) return;
  PanelBase::SetBusy(true);
  AudioController::PlayEffect("移动");
  target = selfManager->FindFreeWindow(x, y, selfMoveType);
  CheckTarget();
}

void WindowGrass::CheckTarget() {
  if (!target) {
    // Stays where it is and may be tried again once another pane has moved.
    selfManager->ShowDialog(WindowGame::kDialogStuck, [] { PanelBase::SetBusy(false); });
    return;
  }
  SlideTo(target);
}

void WindowGrass::OnMoveToTarget() {
  if (skipTarget) SlideTo(skipTarget);
}

void WindowGrass::SlideTo(EmptyWindow* frame) {
  // The skip arrives here without having set target, so it is set again for both paths.
  target = frame;
  Node* self = GetNode();
  Node* parent = self->Parent();
  // Frames and panes hang under different parents, so the frame's position goes through world
  // space into the pane's own parent space.
  Vec2 place = parent ? parent->WorldToLocal(frame->GetNode()->WorldPosition()) : frame->GetNode()->localPosition;
  ++selfManager->sliding_;
  WindowGame* manager = selfManager;
  // The frame counts as filled only on landing; until then the busy flag keeps another click from
  // choosing it. When a skip moves four panes, the count falls from 4 to 0 and only the last
  // landing checks the grid.
  Tw::Move(self, place, kSlide).OnComplete([manager, frame] {
    frame->hasGrass = true;
    if (--manager->sliding_ == 0) manager->OnGrassMoveEnd();
  }, manager->Life());
}

// --- WindowGame ------------------------------------------------------------

YH_PANEL_UNIT(WindowGame) {
  registry.Register("WindowGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<WindowGame>();
    if (r.Has("maxRow")) r.Read("maxRow", c->maxRow);
    return c;
  });
  registry.Register("EmptyWindow", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<EmptyWindow>();
    r.Read("x", c->x);
    r.Read("y", c->y);
    return c;
  });
  registry.Register("WindowGrass", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<WindowGrass>();
    r.Read("x", c->x);
    r.Read("y", c->y);
    int type = 0;
    // The names must stay in the order of MoveType's values 0, 1 and 2, because the number read is
    // cast straight to the enum.
    r.ReadEnum("selfMoveType", type, {"up", "down", "right"});
    c->selfMoveType = static_cast<MoveType>(type);
    r.Read("skipTarget", c->skipTargetPath);
    return c;
  });
}

void WindowGame::AwakePanel() {
  Node* frames = nullptr;
  Node* panes = nullptr;
  Bind(frames, "Window/Grid/Frames");
  Bind(panes, "Window/Grid/Panes");
  Bind(selfGrass, "Window/Glass");
  Bind(brokenGrass, "Window/Broken");
  if (!frames || !panes || !selfGrass || !brokenGrass) return;
  for (const auto& child : frames->Children())
    if (auto* f = child->Get<EmptyWindow>()) emptyWindowList.push_back(f);
  for (const auto& child : panes->Children()) {
    if (auto* g = child->Get<WindowGrass>()) {
      g->selfManager = this;
      grassList.push_back(g);
    }
  }
  if (emptyWindowList.empty()) Log::Error("窗户：模板没有空窗格");

  bindings_.emplace_back(selfGrass, selfGrass->AddListener([this] { OnGrassClick(); }));
  bool broken = On(kSwitchGlassBroken);
  brokenGrass->SetActive(broken);
  selfGrass->GetNode()->SetActive(!broken);
}

void WindowGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

EmptyWindow* WindowGame::GetWindowByPos(int px, int py) const {
  for (EmptyWindow* w : emptyWindowList)
    if (w->x == px && w->y == py) return w;
  return nullptr;
}

EmptyWindow* WindowGame::FindFreeWindow(int px, int py, MoveType type) const {
  // Nearest place first, beginning one step away. With maxRow 3, a pane at (1, 4) going up tries
  // (1, 3), (1, 2) and (1, 1); if (1, 3) is filled and (1, 2) is free, it gets (1, 2).
  for (int k = 1; k <= maxRow; ++k) {
    int cx = px, cy = py;
    switch (type) {
      case MoveType::up: cy -= k; break;
      case MoveType::down: cy += k; break;
      case MoveType::right: cx += k; break;
    }
    EmptyWindow* w = GetWindowByPos(cx, cy);
    if (w && !w->hasGrass) return w;
  }
  return nullptr;
}

void WindowGame::OnGrassClick() {
  if (Busy()) return;
  SetBusy(true);
  int hand = HandItem();
  // Whatever is in hand is taken, the wrong item too; an empty hand is negative and falls through
  // to the dialog.
  if (hand >= 0) TakeHandItem(hand);
  if (hand != kItemStone) {
    ShowDialog(kDialogGlass, [] { SetBusy(false); });
    return;
  }
  AudioController::PlayEffect("镜子碎裂");
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchGlassBroken, true);
    gm->RemoveItem(kItemStone, -1);
  }
  brokenGrass->SetActive(true);
  selfGrass->GetNode()->SetActive(false);
  // Comes after the switch is set, since SkipOffered reads that switch.
  RefreshSkip();
  SetBusy(false);
}

bool WindowGame::SkipOffered() const { return On(kSwitchGlassBroken) && !isSkip && !finished_; }

void WindowGame::Skip() {
  // Set before the routine starts waiting, so SkipOffered turns false at once.
  isSkip = true;
  StartRoutine(SkipAll());
}

Routine WindowGame::SkipAll() {
  // A paid skip never cuts into a slide or a line in progress.
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  if (finished_) co_return;
  SetBusy(true);
  AudioController::PlayEffect("移动");
  // Panes that have already slid move as well, from wherever they stand to their solution frame.
  for (WindowGrass* g : grassList) g->OnMoveToTarget();
  // If no pane had a solution frame, no landing would ever call this, and the busy flag would stay
  // set.
  if (sliding_ == 0) OnGrassMoveEnd();
}

void WindowGame::OnGrassMoveEnd() {
  if (finished_) return;
  for (EmptyWindow* w : emptyWindowList) {
    if (!w->hasGrass) {
      SetBusy(false);
      return;
    }
  }
  // The busy flag stays held from here until FinishGame releases it, so no pane can be clicked
  // while the characters show.
  finished_ = true;
  HideSkip();
  // The story moves on only the first time; a second solve (the window
  // opened again before the box) just shows the characters and closes.
  firstSolve_ = !On(kSwitchClueFound);
  if (firstSolve_) {
    if (GameManager* gm = GameManager::Instance) {
      gm->SetSwitch(kSwitchWindowShown, false);
      VariableData progress;
      progress.value = kProgressOnSolve;
      progress.type = 0;
      gm->SetVariable(kProgressVariable, progress);
    }
  }
  for (WindowGrass* g : grassList)
    if (g->selfFont) g->selfFont->SetActive(true);
  Invoke("FinishGame", kShowCharacters, [this] { FinishGame(); });
}

void WindowGame::FinishGame() {
  // Uses the answer stored at the solve, so the progress written there and the reward given here
  // belong to the same first solve.
  if (firstSolve_) {
    if (GameManager* gm = GameManager::Instance) {
      gm->SetSwitch(kSwitchClueFound, true);
      gm->SetSwitch(kSwitchBoxAccepts, true);
      gm->AddItem(kItemRubbing, 1);
    }
  }
  SetBusy(false);
  Leave();
}

}  // namespace yh
