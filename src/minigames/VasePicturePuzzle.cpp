/*
 * Runs a drag puzzle against the clock, inside a room view that opens it. Opening shows the vase
 * and shuffles the fragments over the places recorded at waking; each release of a drag then
 * checks the whole set through DragComplete. The first snap starts the timer, whose end shuffles
 * again, while a full set or a skip gives the vase and writes the done switch. Fragment and
 * outline are paired by child index, so the two groups must keep the same order. completing_
 * closes the puzzle to further drags and openings once it is won.
 */
#include "minigames/VasePicturePuzzle.h"

#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/SelfTimer.h"

namespace yh {

namespace {
constexpr float kFadeOut = 1.5f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
}  // namespace

YH_PANEL_UNIT(VasePicturePuzzle) { registry.Register<PicturePuzzleGame>("PicturePuzzleGame"); }

void PicturePuzzleGame::AwakePanel() {
  Node* back = nullptr;
  Node* count = nullptr;
  Bind(doorBtn, "Room/DoorBtn");
  Bind(fragmentsBtn, "Room/FragmentsBtn");
  Bind(vase, "Vase");
  Bind(back, "Vase/Buttom");
  Bind(fragmentsPosition, "Vase/FragmentsPosition");
  Bind(vaseFragments, "Vase/VaseFragments");
  Bind(count, "Vase/TimeCount");
  Bind(exitBtn, "ExitBtn");
  if (!doorBtn || !fragmentsBtn || !vase || !back || !fragmentsPosition || !vaseFragments || !count || !exitBtn) return;
  buttom = back->Get<Image>();
  timeCount = count->Get<Text>();
  adMask = skipObj;
  // A wrong count is logged but does not stop the panel; the later code takes its limits from the
  // lists and skips missing nodes.
  if (vaseFragments->ChildCount() != kFragments || fragmentsPosition->ChildCount() != kFragments)
    Log::Error("花瓶拼图：模板应有七块碎片和七个轮廓");

  bindings_.emplace_back(doorBtn, doorBtn->AddListener([this] {
    if (Busy()) return;
    SetBusy(true);
    ShowDialog(kDialogDoor, [] { SetBusy(false); });
  }));
  bindings_.emplace_back(fragmentsBtn, fragmentsBtn->AddListener([this] { GameStart(); }));
  bindings_.emplace_back(exitBtn, exitBtn->AddListener([this] { OnExit(); }));
  // Recorded before anything is moved. These places stay unchanged afterwards and are the source
  // for each shuffle.
  for (const auto& child : vaseFragments->Children()) vaseFragmentsList.push_back(child->WorldPosition());
  if (On(kSwitchDone)) fragmentsBtn->GetNode()->SetActive(false);
  vase->SetActive(false);
  // Comes after the vase is hidden, because SkipOffered looks at whether the vase is active.
  RefreshSkip();
}

void PicturePuzzleGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

Node* PicturePuzzleGame::Fragment(int i) const { return vaseFragments ? vaseFragments->ChildAt(i) : nullptr; }
Node* PicturePuzzleGame::Outline(int i) const { return fragmentsPosition ? fragmentsPosition->ChildAt(i) : nullptr; }

void PicturePuzzleGame::GameStart() {
  if (Busy() || On(kSwitchDone) || completing_) return;
  vase->SetActive(true);
  RefreshSkip();
  RandomPosition();
}

// Draws without replacement, so no two fragments get the same place. With seven places the first
// draw is from 0 to 6; taking 2 removes that place, and the next draw is from 0 to 5. With no
// places the loop does not run, and the distribution never gets an upper bound of -1.
void PicturePuzzleGame::RandomPosition() {
  const int n = std::min<int>(kFragments, static_cast<int>(vaseFragmentsList.size()));
  vaseFragmentsList3.assign(vaseFragmentsList.begin(), vaseFragmentsList.begin() + n);
  vaseFragmentsList2.clear();
  Engine* engine = GetEngine();
  // The fixed seed serves just when there is no engine to supply its random source.
  std::mt19937 loose(0x5eed);
  std::mt19937& random = engine ? engine->Random() : loose;
  for (int k = 0; k < n; ++k) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(vaseFragmentsList3.size()) - 1);
    int r = pick(random);
    vaseFragmentsList2.push_back(vaseFragmentsList3[r]);
    vaseFragmentsList3.erase(vaseFragmentsList3.begin() + r);
  }
  for (int i = 0; i < n; ++i)
    if (Node* f = Fragment(i)) f->SetWorldPosition(vaseFragmentsList2[i]);
  // Must agree with kSeconds, from which TimeUpdate counts down.
  if (timeCount) timeCount->text = "20";
}

void PicturePuzzleGame::OnBeginDrag(const PointerEvent& ev) {
  num = -1;
  if (Busy() || completing_ || !vase->ActiveInHierarchy()) return;
  if (skipObj && skipObj->ActiveInHierarchy()) return;
  // Climbs from the node that was hit to the direct child of vaseFragments, so a hit on something
  // nested in a fragment still counts. The sibling index is the number Fragment uses; -1 means no
  // fragment was hit.
  auto pick = [this](Node* hit) {
    for (Node* n = hit; n; n = n->Parent())
      if (n->Parent() == vaseFragments) return n->SiblingIndex();
    return -1;
  };
  num = pick(ev.underPointer);
  // A quick finger may already have left a small shard: where it pressed.
  if (num < 0)
    if (Engine* engine = GetEngine()) num = pick(engine->GetInput().UnderPointer(ev.pressPosition));
}

void PicturePuzzleGame::OnDrag(const PointerEvent& ev) {
  if (num < 0) return;
  // The fragment's own position goes to the pointer; the offset of the grip is not kept.
  if (Node* f = Fragment(num)) f->SetWorldPosition(ev.position);
}

void PicturePuzzleGame::OnEndDrag(const PointerEvent&) {
  if (!vase->ActiveInHierarchy() || completing_) {
    num = -1;
    return;
  }
  DragComplete();
  num = -1;
}

// Recounts the whole set on each release instead of tracking single fragments. A fragment already
// snapped lies at distance 0 and counts again.
void PicturePuzzleGame::DragComplete() {
  int placed = 0;
  const int n = fragmentsPosition->ChildCount();
  for (int i = 0; i < n; ++i) {
    Node* f = Fragment(i);
    Node* o = Outline(i);
    if (!f || !o) continue;
    // The limit itself still snaps: an offset of (15, 20) has length 25 and is taken, while (20,
    // 20) is about 28.3 and is not.
    if ((f->WorldPosition() - o->WorldPosition()).Length() > kSnap) continue;
    f->SetWorldPosition(o->WorldPosition());
    ++placed;
    // completeCount holds the highest count reached, so the sound marks a new best. With two in
    // place, lifting one and putting it back is silent; a third one sounds.
    if (placed > completeCount) {
      ++completeCount;
      AudioController::PlayEffect("小鸡啄米");
    }
    if (!selfTimer) StartTimer();
  }
  if (placed != n || n == 0) return;
  Log::Info("完成花瓶拼图游戏");
  // Set before RefreshSkip, which would otherwise still find the skip on offer during the fade.
  completing_ = true;
  SetBusy(true);
  StopTimer();
  HideSkip();
  RefreshSkip();
  timeCount->GetNode()->SetActive(false);
  for (int i = 0; i < n; ++i)
    if (Image* img = Fragment(i) ? Fragment(i)->Get<Image>() : nullptr) Tw::Fade(img, 0, kFadeOut);
  // The vase and the switch are written together when the fade ends, and busy is held until then.
  Tw::Fade(buttom, 0, kFadeOut).OnComplete([this] {
    vase->SetActive(false);
    fragmentsBtn->GetNode()->SetActive(false);
    if (GameManager* gm = GameManager::Instance) {
      gm->AddItem(kItemVase, 1);
      gm->SetSwitch(kSwitchDone, true);
    }
    RefreshSkip();
    SetBusy(false);
  }, Life());
}

void PicturePuzzleGame::StartTimer() {
  // The running timer is kept, so later snaps do not restart the count.
  if (!fragmentsBtn->GetNode()->ActiveInHierarchy() || selfTimer) return;
  selfTimer = SelfTimer::createTimer("Timer", GetNode());
  if (!selfTimer) return;
  selfTimer->startTiming(
      kSeconds, Guard([this] { TimeOver(); }),
      [this, life = Life()](float elapsed) {
        if (life.Alive()) TimeUpdate(elapsed);
      },
      /*isIgnoreTimeScale=*/true, /*isRepeate=*/false, /*isDestory=*/true, /*isSecond=*/true, /*isCountDown=*/false);
}

void PicturePuzzleGame::StopTimer() {
  if (!selfTimer) return;
  if (Engine* engine = GetEngine()) engine->Destroy(selfTimer->GetNode());
  // Cleared so that the next snap can create a new timer.
  selfTimer = nullptr;
}

void PicturePuzzleGame::TimeUpdate(float elapsed) {
  // Both numbers are cut to whole seconds before subtracting: 3.7 seconds elapsed shows 17.
  if (timeCount) timeCount->text = std::to_string(static_cast<int>(kSeconds) - static_cast<int>(elapsed));
}

void PicturePuzzleGame::TimeOver() {
  // The timer ends itself after this (it destroys its own node).
  selfTimer = nullptr;
  AudioController::PlayEffect("镜子碎裂");
  // Back to zero, so snaps in the new round sound again.
  completeCount = 0;
  RandomPosition();
  SetBusy(true);
  ShowDialog(kDialogTimeOver, [] { SetBusy(false); });
}

void PicturePuzzleGame::OnExit() {
  if (Busy()) return;
  // The first press closes the puzzle and stops its clock; a press in the room leaves the panel.
  if (vase->ActiveInHierarchy()) {
    vase->SetActive(false);
    HideSkip();
    RefreshSkip();
    StopTimer();
    return;
  }
  // The room's view closes at once, without covering the screen; what this
  // panel still has moving stops (nothing else in the game).
  StopOwnTweens();
  SetBusy(true);
  if (StageManager* stage = StageManager::Instance()) {
    stage->allowShowPhoneBtn = true;
    stage->HideGamePanel();
  }
}

bool PicturePuzzleGame::SkipOffered() const {
  return !completing_ && !On(kSwitchDone) && vase && vase->ActiveInHierarchy();
}

// Gives the same item and switch as a finished puzzle, but at once and without the fade. The timer
// is stopped first so that it cannot run out over a puzzle already won.
void PicturePuzzleGame::Skip() {
  SetBusy(true);
  completing_ = true;
  StopTimer();
  HideSkip();
  vase->SetActive(false);
  fragmentsBtn->GetNode()->SetActive(false);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemVase, 1);
    gm->SetSwitch(kSwitchDone, true);
  }
  RefreshSkip();
  SetBusy(false);
}

// Walks the panel's tree with a stack of its own and stops the tweens node by node, the panel's
// root included.
void PicturePuzzleGame::StopOwnTweens() {
  std::vector<Node*> stack{GetNode()};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    Tw::Kill(n);
    for (const auto& child : n->Children()) stack.push_back(child.get());
  }
}

}  // namespace yh
