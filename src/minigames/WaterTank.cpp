/*
 * Runs a pipe-turning puzzle behind a chained cover: the panel deals a fixed grid of pipes, and
 * each finished turn traces the water again from the inlet and lights the pipes it reaches. The
 * trace is a plain function over a lookup of openings, so it knows nothing of nodes or pictures.
 * Water leaving through the outlet saves the solve and closes the panel. A skip turns a stored
 * route into place and ends the same way without tracing. The static isRotate flag is the shared
 * lock: a turning pipe, the opening of the cover and the skip all hold it against taps.
 */
#include "minigames/WaterTank.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kChainSeconds = 1.0f;
constexpr float kCoverSeconds = 1.0f;
constexpr float kSkipSeconds = 1.0f;
constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;

void SetProgress(int value) {
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(WaterTankGame::kProgressVariable, VariableData{value, 0});
}

}  // namespace

// --- the pure part -----------------------------------------------------------

PipeOpenings TurnClockwise(PipeOpenings openings, int count) {
  // Brings any count, negative ones too, into 0 to 3: -1 becomes 3, so one turn back equals three
  // turns forward.
  const int turns = ((count % 4) + 4) % 4;
  // Rotating through reverse iterators shifts the openings to the right, so what was up becomes
  // right and what was left becomes up. An elbow open up and left, turned once, is open up and
  // right.
  std::rotate(openings.rbegin(), openings.rbegin() + turns, openings.rend());
  return openings;
}

std::vector<int> OpenSidesExcept(const PipeOpenings& openings, int except) {
  std::vector<int> sides;
  for (int side = 0; side < 4; ++side)
    if (side != except && openings[side]) sides.push_back(side);
  return sides;
}

namespace {

// Depth-first fill. The cells list serves as both the result and the visited set, so loops in the
// pipes cannot make the recursion run forever.
struct Walker {
  const PipeLookup& at;
  GridPos end;
  WaterFlow flow;

  bool Reached(GridPos p) const { return std::find(flow.cells.begin(), flow.cells.end(), p) != flow.cells.end(); }

  // index is the side the water came in by, which is left out so that the flow does not turn
  // straight back.
  void FindPipe(GridPos pos, int index) {
    const PipeOpenings* here = at(pos);
    if (!here) return;
    for (int side : OpenSidesExcept(*here, index)) {
      GridPos next = pos;
      int entry = 0;
      switch (side) {
        case kUp: next.y -= 1; entry = kDown; break;
        case kRight: next.x += 1; entry = kLeft; break;
        case kDown:
          if (pos == end) {
            // Out through the outlet. What this pipe still has open to its
            // left is not followed; other branches go on filling.
            flow.successful = true;
            // Ends the loop for this pipe alone. The callers up the recursion still go through
            // their remaining sides, so the lit set can grow after success.
            return;
          }
          next.y += 1;
          entry = kUp;
          break;
        default: next.x -= 1; entry = kRight; break;
      }
      const PipeOpenings* there = at(next);
      // Two pipes join only if both are open at the shared edge: going right from one needs the
      // left side of the next to be open. A place off the grid has no openings and stops the
      // branch here.
      if (!there || Reached(next) || !(*there)[entry]) continue;
      flow.cells.push_back(next);
      FindPipe(next, entry);
    }
  }
};

}  // namespace

WaterFlow TraceWater(const PipeLookup& openingsAt, GridPos start, GridPos end) {
  Walker w{openingsAt, end, {}};
  const PipeOpenings* inlet = openingsAt(start);
  // Water enters from above, so an inlet pipe closed at the top gives an empty flow, without even
  // the inlet cell.
  if (!inlet || !(*inlet)[kUp]) return w.flow;
  w.flow.cells.push_back(start);
  w.FindPipe(start, kUp);
  return std::move(w.flow);
}

// --- WaterPipe -----------------------------------------------------------------

bool WaterPipe::isRotate = false;

void WaterPipe::Awake() {
  selfBtn = GetNode()->Get<Button>();
  if (!selfBtn) Log::Error("水管：节点 \"" + GetNode()->Name() + "\" 没有按钮");
  Bind(rotateObj, "RotateObj");
  Bind(selfIcon, "SelfIcon");
  Bind(selectIcon, "SelectIcon");
}

void WaterPipe::Start() {
  // A listener_ of zero means not registered, which keeps the tap from being bound twice and tells
  // OnDestroy whether there is something to remove.
  if (selfBtn && !listener_) listener_ = selfBtn->AddListener([this] { OnBtnClick(); });
}

void WaterPipe::OnDestroy() {
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void WaterPipe::Init(int index, GridPos pos, int rotateCount, const PipeOpenings& valueList) {
  ImageIndex = index;
  Pos = pos;
  if (AssetLoader* assets = GetEngine() ? GetEngine()->Assets() : nullptr) {
    const std::string n = std::to_string(index);
    if (selfIcon) selfIcon->sprite = assets->LoadSprite("GameImage", "WaterPipe0" + n);
    if (selectIcon) selectIcon->sprite = assets->LoadSprite("GameImage", "WaterPipeSelect0" + n);
  }
  const PipeOpenings turned = TurnClockwise(valueList, rotateCount);
  // Clockwise is negative here, so picture and openings must use the same count: three turns give
  // -270 degrees along with openings shifted by three.
  if (rotateObj) rotateObj->rotation = rotateCount * -90.0f;
  Up = turned[kUp];
  Right = turned[kRight];
  Down = turned[kDown];
  Left = turned[kLeft];
  arrowList = turned;
}

void WaterPipe::OnBtnClick() {
  // The lock is shared by all pipes, so one turn runs at a time and the search never sees a second
  // pipe halfway round.
  if (isRotate || PanelBase::Busy() || !rotateObj) return;
  isRotate = true;
  AudioController::PlayEffect("旋转");
  Tw::LocalRotate(rotateObj, rotateObj->rotation - 90.0f, kTurnSeconds, RotateMode::Fast).OnComplete([this] {
    isRotate = false;
    if (selfManager) selfManager->SearchWay();
  }, Life());
  // The openings change as soon as the turn starts, while the search waits for the tween to
  // complete. The water therefore follows the new position only once the picture shows it.
  arrowList = TurnClockwise(arrowList, 1);
}

// The angle is absolute, counted from the unturned shape, not added to the present one. arrowList
// is left as it was, so after this the grid must not be searched; the pipe is lit directly
// instead.
void WaterPipe::DoRotate(int count) {
  if (!rotateObj) return;
  Tw::LocalRotate(rotateObj, count * -90.0f, kTurnSeconds, RotateMode::Fast).OnComplete([this] { OnSelect(); }, Life());
}

void WaterPipe::OnSelect() {
  if (selectIcon) selectIcon->GetNode()->SetActive(true);
  if (selfIcon) selfIcon->GetNode()->SetActive(false);
}

void WaterPipe::UnSelect() {
  if (selectIcon) selectIcon->GetNode()->SetActive(false);
  if (selfIcon) selfIcon->GetNode()->SetActive(true);
}

bool WaterPipe::IsSelected() const { return selectIcon && selectIcon->GetNode()->ActiveSelf(); }

// --- WaterTankGame --------------------------------------------------------------

YH_PANEL_UNIT(WaterPipe) {
  registry.Register<WaterTankGame>("WaterTankGame");
  registry.Register<WaterPipe>("WaterPipe");
}

const std::map<int, PipeOpenings>& WaterTankGame::PipeBaseData() {
  // Sides are listed up, right, down, left for the unturned shape: 1 is a straight upright pipe, 5
  // is open everywhere but below. The keys are also the numbers in the sprite names.
  static const std::map<int, PipeOpenings> kBase = {
      {1, {true, false, true, false}},  {2, {true, false, false, true}}, {3, {false, false, false, true}},
      {4, {false, false, true, false}}, {5, {true, true, false, true}},  {6, {true, false, false, true}},
  };
  return kBase;
}

const std::vector<PipeData>& WaterTankGame::PipeLayout() {
  // Shape and clockwise quarter turns, row by row from the top left. Entry 7, {2, 2}, lands at
  // column 2, row 1: the elbow open up and left, turned twice, opens right and down.
  static const std::vector<PipeData> kLayout = {
      {2, 2}, {3, 0}, {1, 0}, {1, 3}, {6, 2},  //
      {2, 3}, {1, 0}, {2, 2}, {1, 0}, {5, 0},  //
      {6, 1}, {2, 3}, {1, 0}, {2, 1}, {4, 0},  //
      {2, 1}, {1, 3}, {2, 1}, {2, 1}, {2, 0},  //
      {5, 0}, {2, 3}, {1, 0}, {2, 1}, {1, 3},  //
      {1, 0}, {2, 3}, {1, 0}, {2, 1}, {4, 0},  //
      {6, 0}, {2, 1}, {2, 3}, {5, 2}, {3, 3},  //
  };
  return kLayout;
}

const std::vector<std::pair<GridPos, int>>& WaterTankGame::Solution() {
  // Final turns for the route from (2, 0) down to (2, 6), in the same absolute count as the
  // layout. Pipe (0, 1) is dealt with 3 turns and ends with 2, open right and down. Changing the
  // layout's shapes means working this list out again.
  static const std::vector<std::pair<GridPos, int>> kSolution = {
      {{2, 0}, 0}, {{0, 1}, 2}, {{1, 1}, 1}, {{2, 1}, 0}, {{0, 2}, 1}, {{1, 2}, 3}, {{1, 3}, 0}, {{1, 4}, 1},
      {{2, 4}, 1}, {{3, 4}, 3}, {{1, 5}, 2}, {{2, 5}, 1}, {{3, 5}, 0}, {{1, 6}, 1}, {{2, 6}, 3},
  };
  return kSolution;
}

void WaterTankGame::AwakePanel() {
  // With a child missing, setup stops before the grid is built and the chain button is bound.
  if (!Bind(pipeTran, "PipeTran") || !Bind(closePanel, "ClosePanel") || !Bind(openPanel, "OpenPanel") ||
      !Bind(chainBtn, "ChainBtn") || !Bind(leftChain, "LeftChain") || !Bind(rightChain, "RightChain"))
    return;

  // The grid: five columns across the container, seven rows down it.
  const Vec2 cell{pipeTran->size.x / kColumns, pipeTran->size.y / kRows};
  Engine* engine = GetEngine();
  const auto& layout = PipeLayout();
  for (int k = 0; engine && k < static_cast<int>(layout.size()); ++k) {
    Node* node = engine->Templates().Instantiate("PipeObj", pipeTran);
    WaterPipe* pipe = node ? node->Get<WaterPipe>() : nullptr;
    if (!pipe) {
      Log::Error("水管游戏：模板 \"PipeObj\" 没有 WaterPipe");
      continue;
    }
    const GridPos pos{k % kColumns, k / kColumns};
    node->SetName("Pipe" + std::to_string(pos.x) + std::to_string(pos.y));
    node->size = cell;
    // Positions are measured from the container's centre with y upward. In a container 500 wide,
    // column 0 sits at -250 + 100 * 0.5 = -200.
    node->localPosition = {-pipeTran->size.x / 2 + cell.x * (pos.x + 0.5f), pipeTran->size.y / 2 - cell.y * (pos.y + 0.5f)};
    pipe->selfManager = this;
    const auto base = PipeBaseData().find(layout[k].index);
    pipe->Init(layout[k].index, pos, layout[k].rotateCount, base != PipeBaseData().end() ? base->second : PipeOpenings{});
    waterPipes[pos] = pipe;
  }
  SearchWay();

  // A new game has no entry for the chain: it starts chained. Written
  // straight into the table, as nothing needs to hear about it.
  auto& switches = GameManager::playerInfo.switchList;
  if (!switches.Contains(kSwitchChained)) switches.Set(kSwitchChained, true);
  const bool* chained = switches.Find(kSwitchChained);
  if (chained && *chained) {
    openPanel->SetActive(false);
    closePanel->GetNode()->SetActive(true);
  } else {
    openPanel->SetActive(true);
    closePanel->GetNode()->SetActive(false);
    // The flag is static and outlives a panel, so a lock left from an earlier opening is cleared
    // here. With the chain still on, ShowOpenPanel clears it.
    WaterPipe::isRotate = false;
  }

  auto bind = [this](Button* b, void (WaterTankGame::*fn)()) {
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(chainBtn, &WaterTankGame::OnChainClick);
}

void WaterTankGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

bool WaterTankGame::IsMoving() const { return WaterPipe::isRotate || skipping_; }

WaterPipe* WaterTankGame::GetPipe(GridPos value) const {
  auto it = waterPipes.find(value);
  return it == waterPipes.end() ? nullptr : it->second;
}

void WaterTankGame::SearchWay() {
  const WaterFlow flow = TraceWater([this](GridPos p) -> const PipeOpenings* {
    WaterPipe* pipe = GetPipe(p);
    return pipe ? &pipe->arrowList : nullptr;
  }, startPos, endPos);
  selectList = flow.cells;
  // Success is raised and never lowered here, so a later turn that breaks the route does not take
  // it back.
  if (flow.successful) successful = true;
  for (auto& [pos, pipe] : waterPipes) {
    if (std::find(selectList.begin(), selectList.end(), pos) != selectList.end()) pipe->OnSelect();
    else pipe->UnSelect();
  }
  // Turns after the solve (while the panel closes) fill pipes but do not
  // solve it again.
  if (successful && !solvedWritten_) {
    Log::Info("成功了");
    AudioController::PlayEffect("水管游戏结束");
    WriteSolved();
    Leave();
  }
}

void WaterTankGame::WriteSolved() {
  solvedWritten_ = true;
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchSolved, true);
  SetProgress(kProgressSolved);
}

void WaterTankGame::OnChainClick() {
  if (Busy()) return;
  if (!TakeHandItem(kItemCutter)) {
    // Holds off further taps until the dialog calls back.
    SetBusy(true);
    ShowDialog(kDialogChained, [] { SetBusy(false); });
    return;
  }
  AudioController::PlayEffect("锁链");
  chainBtn->GetNode()->SetActive(false);
  leftChain->GetNode()->SetActive(true);
  rightChain->GetNode()->SetActive(true);
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchChained, false);
    SetProgress(kProgressChainCut);
    gm->RemoveItem(kItemCutter, -1);
  }
  // The grid stays untouchable until the cover is off.
  WaterPipe::isRotate = true;
  for (Image* half : {leftChain, rightChain}) {
    Node* n = half->GetNode();
    const float dx = half == leftChain ? -50.0f : 50.0f;
    Tw::Move(n, n->localPosition + Vec2{dx, -50.0f}, kChainSeconds);
    Tw::Fade(half, 0, kChainSeconds);
  }
  // The grid's panel is switched on beneath the cover first, so that the fading cover reveals it.
  // Taps stay locked for about two seconds: one for the chain, one for the cover.
  openPanel->SetActive(true);
  Invoke("ShowOpenPanel", kChainSeconds, [this] { ShowOpenPanel(); });
}

void WaterTankGame::ShowOpenPanel() {
  Tw::Fade(closePanel, 0, kCoverSeconds).OnComplete([this] {
    closePanel->GetNode()->SetActive(false);
    // Comes after the cover is switched off, because SkipOffered tests whether the cover is still
    // active.
    RefreshSkip();
    WaterPipe::isRotate = false;
  }, Life());
}

bool WaterTankGame::SkipOffered() const {
  return closePanel && !closePanel->GetNode()->ActiveSelf() && !skipping_ && !successful;
}

void WaterTankGame::Skip() {
  // Set before the routine starts, so IsMoving reports true and the skip is withdrawn even while
  // the routine is still waiting.
  skipping_ = true;
  StartRoutine(SkipGame());
}

Routine WaterTankGame::SkipGame() {
  // Never over a turn in progress or another busy step: its completion
  // would search the half-turned grid.
  co_await WaitUntil([] { return !WaterPipe::isRotate && !PanelBase::Busy(); });
  SetBusy(true);
  WaterPipe::isRotate = true;
  for (const auto& [pos, count] : Solution())
    if (WaterPipe* pipe = GetPipe(pos)) pipe->DoRotate(count);
  // Twice as long as a turn, so the whole route is turned and lit before the panel leaves.
  co_await Wait(kSkipSeconds);
  OnSkipOver();
}

void WaterTankGame::OnSkipOver() {
  successful = true;
  AudioController::PlayEffect("水管游戏结束");
  // The turn that the skip waited for may have solved the grid and written it already. isRotate
  // stays set after this, so the pipes, whose openings no longer match their pictures, cannot be
  // tapped while the panel closes.
  if (!solvedWritten_) WriteSolved();
  SetBusy(false);
  Leave();
}

bool WaterTankGame::BeforeLeave() {
  Log::Info("Hide");
  return true;
}

}  // namespace yh
