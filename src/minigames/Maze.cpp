/*
 * Runs a walk through a grid maze, seen from the player's eyes, with a ghost wandering in it at
 * random. OnMove changes the cell and the facing, then sends ShowMask; its callback runs Redraw,
 * which sends HideMask, and that callback ends the step and looks for the ghost. FixedUpdate moves
 * the ghost by a timer, and CheckEnemy rings the bell, silences it or starts the death. The flags
 * onMove, introRunning_, dying_, leaving_, skipping_ and isSkip keep these paths from running over
 * each other, so a new path must test and set them too.
 */
#include "minigames/Maze.h"

#include <cmath>
#include <random>
#include <string>

#include "content/Records.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PageReader.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"
#include "ui/StageAccess.h"

namespace yh {

// Rows count downward: Up lowers y, so the first step up from (4, 10) is (4, 9), and the goal lies
// in row 0.
const Vec2 MazeGame::kStart{4, 10};
const Vec2 MazeGame::kGoal{5, 0};

namespace {
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Shown(Button* b, bool on) {
  if (b) b->GetNode()->SetActive(on);
}
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Directions are fixed to the grid, not to the way the player faces: Left is x - 1 after any step.
// The last two numbers feed faceCount and rotateCount; they are equal for Up and Down and swapped
// between Left and Right.
MazeGame::Facing MazeGame::FacingOf(Direction d) {
  switch (d) {
    case Up: return {{0, -1}, 0, 0};
    case Left: return {{-1, 0}, 1, 3};
    case Down: return {{0, 1}, 2, 2};
    case Right: return {{1, 0}, 3, 1};
  }
  return {{0, -1}, 0, 0};
}

YH_PANEL_UNIT(Maze) {
  registry.Register("MazeGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<MazeGame>();
    r.Read("enemyPos", c->enemyPos);
    if (r.Has("enemyMoveTime")) r.Read("enemyMoveTime", c->enemyMoveTime);
    if (r.Has("playSeTime")) r.Read("playSeTime", c->playSeTime);
    // The timers are filled after the fields are read, so the ghost's first step and the first
    // sigh each wait a full interval of the configured length.
    c->enemyMoveTimer = c->enemyMoveTime;
    c->playSeTimer = c->playSeTime;
    ReadSpriteList(r, "mapSpriteList", c->mapSpriteList);
    return c;
  });
}

// A null result means that there is no cell, which is how walls and the edge of the maze are told.
// Cells are compared by pointer elsewhere, so the registry must give the same object for the same
// position each time.
std::shared_ptr<const MazeObj> MazeGame::Cell(Vec2 pos) const {
  GameManager* gm = GameManager::Instance;
  const ResManager& registry = gm && gm->resManager ? *gm->resManager : ResManager::Instance();
  return registry.GetMazeObj(pos);
}

void MazeGame::AwakePanel() {
  Bind(arrowObj, "Compass/Arrow");
  Bind(UpButton, "Pad/UpButton");
  Bind(BottomButton, "Pad/BottomButton");
  Bind(LeftButton, "Pad/LeftButton");
  Bind(RightButton, "Pad/RightButton");
  Bind(showMap, "ShowMap");
  Bind(mapMask, "MapMask");
  Bind(goalDoor, "GoalDoor");
  Bind(bellObj, "Bell");
  Bind(MapImg, "View");
  Bind(MaskImg, "Death");
  Bind(GhostImg, "Death/Ghost");
  Bind(deathTips, "Death/Tips");
  Bind(BloodMaskImg, "Death/Blood");
  Bind(endGhost, "Death/Face");
  if (!arrowObj || !UpButton || !BottomButton || !LeftButton || !RightButton || !showMap || !mapMask || !goalDoor ||
      !bellObj || !MapImg || !MaskImg || !GhostImg || !deathTips || !BloodMaskImg || !endGhost)
    return;

  // 1. the buttons (the exit and the skip dialog are the base's)
  auto bind = [this](Button* b, std::function<void()> fn) { bindings_.emplace_back(b, b->AddListener(std::move(fn))); };
  bind(UpButton, [this] { OnMove(Up); });
  bind(BottomButton, [this] { OnMove(Down); });
  bind(LeftButton, [this] { OnMove(Left); });
  bind(RightButton, [this] { OnMove(Right); });
  bind(showMap, [this] {
    // Die closes the map, and this keeps it from being opened again during the death scene.
    if (!dying_) mapMask->GetNode()->SetActive(true);
  });
  bind(mapMask, [this] { mapMask->GetNode()->SetActive(false); });
  bind(goalDoor, [this] { OnGoal(); });
  mapMask->GetNode()->SetActive(false);
  MaskImg->GetNode()->SetActive(false);

  // 2. the story stands here on every opening
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(kProgressVariable, VariableData{kProgressOnOpen, 0});

  // 3. the entrance and the way out
  selfMaze = Cell(kStart);
  goalMazeObj = Cell(kGoal);
  if (!selfMaze) Log::Error("迷宫数据里没有起点 (4, 10)");
  if (!goalMazeObj) Log::Error("迷宫数据里没有终点 (5, 0)");
  if (!Cell(enemyPos)) Log::Error("迷宫的鬼不在任何一格上");

  // 4. the first time, the warning; the ghost stays where it is until it has
  // been read (the panel host's opening fade clears the busy flag under it)
  if (!On(kSwitchIntroSeen)) {
    // A flag apart from the busy one, so steps, the ghost and the skip stay blocked even when
    // something else clears that.
    introRunning_ = true;
    SetBusy(true);
    ShowDialog(kDialogIntro, [this] {
      if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchIntroSeen, true);
      introRunning_ = false;
      // The ghost gets a full interval after the warning has been read.
      enemyMoveTimer = enemyMoveTime;
      SetBusy(false);
      // SkipOffered depends on introRunning_, so the offer is worked out again once that is
      // cleared.
      RefreshSkip();
    });
  }

  // 5. the first picture; the maze's music
  Redraw();
  if (AudioController* audio = AudioController::Instance()) audio->PlayMazeBGM();
}

void MazeGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  // Runs even when binding failed, which is why StopBell checks bellObj.
  StopBell();
  PanelBase::OnDestroy();
}

void MazeGame::Redraw() {
  if (!selfMaze) return;
  // 1. the picture for the way the player faces, the compass
  const auto& slots = selfMaze->mapSpriteIndex;
  // The cell holds one picture number per facing: with slots 4, 9, 7, 0 and faceCount 2, sprite 7
  // is shown. A missing slot or a number outside the list logs an error and leaves the former
  // picture.
  int picture = slots && faceCount < static_cast<int>(slots->size()) ? (*slots)[faceCount] : -1;
  if (picture >= 0 && picture < static_cast<int>(mapSpriteList.size())) MapImg->sprite = mapSpriteList[picture];
  else Log::Error("迷宫格 " + std::to_string(selfMaze->index) + " 朝向 " + std::to_string(faceCount) + " 没有画面");
  // The position used for the ghost check changes here, together with the picture, and not already
  // in OnMove.
  selfPos = selfMaze->pos;
  arrowObj->rotation = rotateCount * 90.0f;
  // 2. a button for each way that is open
  Shown(UpButton, Cell(selfPos + FacingOf(Up).offset) != nullptr);
  Shown(BottomButton, Cell(selfPos + FacingOf(Down).offset) != nullptr);
  Shown(LeftButton, Cell(selfPos + FacingOf(Left).offset) != nullptr);
  Shown(RightButton, Cell(selfPos + FacingOf(Right).offset) != nullptr);
  // 3. the way out, only where it is
  goalDoor->GetNode()->SetActive(goalMazeObj && selfMaze == goalMazeObj);
  // 4. uncover; then the ghost may be where the player now stands
  HideMask hide;
  hide.callBack = Guard([this] {
    // The step ends only when the mask is gone; until then both the buttons and the ghost's timer
    // stand still.
    onMove = false;
    CheckEnemy();
  });
  Bus::Instance().Send(hide);
}

void MazeGame::OnMove(Direction d) {
  if (Busy() || onMove || dying_ || leaving_ || introRunning_) return;
  // Set at once, so a second tap before the mask has closed is refused.
  onMove = true;
  Facing f = FacingOf(d);
  std::shared_ptr<const MazeObj> next = selfMaze ? Cell(selfMaze->pos + f.offset) : nullptr;
  // Redraw shows buttons for open ways only, so this is a fault; the lock is released so that the
  // player is not stuck.
  if (!next) {
    Log::Error("按钮出现在不该出现的时刻");
    onMove = false;
    return;
  }
  faceCount = f.faceCount;
  rotateCount = f.rotateCount;
  selfMaze = next;
  ShowMask mask;
  // The new cell is drawn only when the screen is covered, so the change of picture is not seen.
  mask.callBack = Guard([this] { Redraw(); });
  Bus::Instance().Send(mask);
}

void MazeGame::Update(float dt) {
  // No flag is tested here, so the sigh goes on through dialogs, steps and the death scene.
  playSeTimer -= dt;
  if (playSeTimer <= 0) {
    AudioController::PlayEffect("开局叹息");
    playSeTimer = playSeTime;
  }
}

void MazeGame::FixedUpdate(float dt) {
  // The timer pauses rather than restarts: with 0.4 seconds left before a step, 0.4 are left after
  // it.
  if (Busy() || onMove || isSkip || introRunning_ || dying_ || leaving_) return;
  enemyMoveTimer -= dt;
  if (enemyMoveTimer <= 0) {
    MoveEnemy();
    enemyMoveTimer = enemyMoveTime;
  }
}

void MazeGame::MoveEnemy() {
  std::vector<Vec2> ways;
  for (Direction d : {Up, Down, Left, Right}) {
    std::shared_ptr<const MazeObj> next = Cell(enemyPos + FacingOf(d).offset);
    // The goal is never a choice, so the ghost cannot step onto the way out. The cell it came from
    // is not left out, so it may turn straight back.
    if (next && next != goalMazeObj) ways.push_back(next->pos);
  }
  if (ways.empty()) {
    // A ghost shut in (a content fault) stays where it is.
    Log::Warning("迷宫的鬼无路可走");
    return;
  }
  Engine* engine = GetEngine();
  // Both ends of the range are included, so three ways give 0 to 2. The empty list has to be dealt
  // with before this, since its size less one would wrap round to a huge number.
  std::uniform_int_distribution<size_t> pick(0, ways.size() - 1);
  size_t i = 0;
  if (engine) i = pick(engine->Random());
  else {
    static std::mt19937 fallback;
    i = pick(fallback);
  }
  enemyPos = ways[i];
  // The ghost may have come to the player; the check in Redraw covers the player coming to the
  // ghost.
  CheckEnemy();
}

void MazeGame::CheckEnemy() {
  if (Same(selfPos, enemyPos)) {
    Die();
    return;
  }
  const float dx = selfPos.x - enemyPos.x, dy = selfPos.y - enemyPos.y;
  // The distance is a straight line that takes no account of walls: (4, 10) and (5, 9) are about
  // 1.41 apart even with no way between them.
  if (std::sqrt(dx * dx + dy * dy) <= kNear) Near();
  else Far();
}

void MazeGame::Near() {
  // isClose lets the bell start once on coming near, not again with each check while the ghost
  // stays near.
  if (isClose || isSkip) return;
  isClose = true;
  if (AudioController* audio = AudioController::Instance()) audio->PlayLoopSe("铃铛");
  // Starting at one end and swinging to the other and back makes the swing even about the upright.
  bellObj->rotation = -kBellAngle;
  bellTween_ = Tw::LocalRotate(bellObj, kBellAngle, kBellSwing).SetLoops(-1, LoopType::Yoyo).SetLink(Life());
}

void MazeGame::Far() {
  if (!isClose) return;
  isClose = false;
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  StopBell();
}

void MazeGame::StopBell() {
  bellTween_.Kill();
  if (bellObj) {
    Tw::Kill(bellObj);
    // A killed tween would leave the bell tilted, so it is set upright again.
    bellObj->rotation = 0;
  }
}

void MazeGame::Die() {
  if (isSkip || dying_ || leaving_) return;
  // Set before RefreshSkip, because SkipOffered reads it, and it keeps a second death from
  // starting.
  dying_ = true;
  // 1. everything else stops
  SetBusy(true);
  RefreshSkip();
  mapMask->GetNode()->SetActive(false);
  HideSkip();
  arrowObj->SetActive(false);
  StopBell();
  isClose = false;
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  MaskImg->GetNode()->SetActive(true);
  // 2. she shows herself down the way, goes dark, and comes at the player
  Sequence s = Tw::NewSequence();
  // The ghost fades in from 1.0 to 2.0 seconds, then changes scale and fades away from 2.5 to 3.5
  // while the screen darkens. The face comes at 5.0 and the blood from 5.6 to 6.1, which is just
  // when LoseHp is called.
  s.Insert(1.0f, Tw::Fade(GhostImg, 0.76f, 1.0f));
  s.Insert(2.5f, Tw::Scale(GhostImg->GetNode(), 0.5f, 1.0f));
  s.Insert(2.5f, Tw::Color(MaskImg, Color{0, 0, 0, 0.5f}, 1.0f));
  s.Insert(2.5f, Tw::Fade(GhostImg, 0, 1.0f));
  s.InsertCallback(5.0f, [this] {
    AudioController::PlayEffect("怪物突脸");
    endGhost->SetActive(true);
  }, Life());
  s.Insert(5.0f, Tw::Scale(endGhost, 2.0f, 0.1f));
  s.Insert(5.6f, Tw::Fade(BloodMaskImg, 1, 0.5f));
  s.InsertCallback(6.1f, [this] { LoseHp(); }, Life());
  s.SetLink(Life());
}

void MazeGame::LoseHp() {
  // 3. the hit point is lost, and saved like every other: quitting at the
  // death panel must not give the player it back
  GameManager::playerInfo.selfHp -= 1;
  if (MainPanel* main = MainPanel::Instance()) {
    main->OnSetHp();
    // Closing the game on the death panel must not cost the maze's revive.
    if (GameManager::playerInfo.selfHp <= 0) main->NoteRevive(kReviveHp);
  }
  stage_access::RequestSave("maze");
  // Going from 2 hit points to 1 leaves the maze directly. Going from 1 to 0 opens the death panel
  // first, and its callback restores kReviveHp before leaving.
  if (GameManager::playerInfo.selfHp > 0) {
    OnHide(true);
    return;
  }
  if (MainPanel* main = MainPanel::Instance()) {
    main->OnDeath(Guard([this] {
      GameManager::playerInfo.selfHp = kReviveHp;
      OnHide(true);
    }));
    return;
  }
  // With no main panel to show the death, the player is revived at once and leaves in the same
  // way.
  GameManager::playerInfo.selfHp = kReviveHp;
  OnHide(true);
}

void MazeGame::OnGoal() {
  if (Busy() || onMove || leaving_ || dying_ || !goalMazeObj || selfMaze != goalMazeObj) return;
  // Locks out a second tap, further steps and the ghost, so the switches and the item are handled
  // once.
  leaving_ = true;
  SetBusy(true);
  if (StageManager* stage = StageManager::Instance()) stage->allowShowPhoneBtn = true;
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchGoal, true);
    gm->SetSwitch(kSwitchOff, false);
    gm->SetSwitch(kSwitchOn, true);
  }
  UseUpItem(kItemLamp);
  StopBell();
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  ShowMask mask;
  // The map change runs under the mask, and the plate is given only there, after the move has been
  // asked for.
  mask.callBack = Guard([] {
    if (MainPanel* main = MainPanel::Instance()) main->GetNode()->SetActive(true);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySceneBGM();
    if (StageManager* stage = StageManager::Instance()) stage->HideGamePanelAndMoveMap(kGoalMap, true);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemPlate, 1);
  });
  Bus::Instance().Send(mask);
}

bool MazeGame::SkipOffered() const { return !isSkip && !skipping_ && !dying_ && !leaving_ && !introRunning_; }

void MazeGame::Skip() {
  // The player is carried to the way out, facing it, and the ghost stops
  // there and then. A reward that lands during a step waits for it (and
  // nothing leaves meanwhile: BeforeLeave refuses while skipping).
  skipping_ = true;
  StartRoutine(SkipWhenFree());
}

Routine MazeGame::SkipWhenFree() {
  // Both a running step and an open dialog must end first, since Redraw and the flags would
  // otherwise be changed in the middle of them.
  co_await WaitUntil([this] { return !onMove && !PanelBase::Busy(); });
  // A death or a way out that began during the wait takes precedence, and the skip is dropped.
  if (dying_ || leaving_) co_return;
  // From here FixedUpdate, Near and Die all return early, so the ghost check at the end of Redraw
  // can neither ring nor kill.
  isSkip = true;
  Far();
  // Facing 0 is Up, the same pair of numbers that FacingOf gives for it.
  faceCount = 0;
  rotateCount = 0;
  selfMaze = goalMazeObj ? goalMazeObj : selfMaze;
  // The carry counts as a step, and the HideMask callback in Redraw releases it.
  onMove = true;
  ShowMask mask;
  mask.callBack = Guard([this] { Redraw(); });
  Bus::Instance().Send(mask);
}

bool MazeGame::BeforeLeave() {
  // With skipping_ set and isSkip not yet set, leaving is refused; once both are set it is allowed
  // as soon as the step is over.
  if (onMove || dying_ || leaving_ || (skipping_ && !isSkip)) return false;
  // A true answer also locks the maze, so the caller must go on to leave.
  leaving_ = true;
  StopBell();
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  return true;
}

void MazeGame::WhileLeaving() {
  // Only the ordinary way out needs this; the goal and the death bring the scene's music back in
  // their own mask callbacks.
  if (AudioController* audio = AudioController::Instance()) audio->PlaySceneBGM();
}

void MazeGame::OnHide(bool forced) {
  // BeforeLeave refuses while dying_ is set, so a death cannot go by the ordinary way and closes
  // the panel itself below.
  if (!forced) {
    Leave();
    return;
  }
  // Thrown out after a death: the death scene holds the busy flag.
  if (leaving_) return;
  leaving_ = true;
  StopBell();
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  if (StageManager* stage = StageManager::Instance()) stage->allowShowPhoneBtn = true;
  SetBusy(true);
  ShowMask mask;
  mask.callBack = Guard([] {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySceneBGM();
    // The panel is hidden only once the mask covers the screen.
    if (StageManager* stage = StageManager::Instance()) stage->HideGamePanel();
  });
  Bus::Instance().Send(mask);
}

}  // namespace yh
