// The grave maze in the headless game, on the shipped maze's cells (the
// chapter-two fixture holds them): walked from the entrance to the way out
// by the direction buttons, the ghost's wandering, the bell, a death and the
// hit point it costs, the intro, the paid skip, leaving and coming back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "content/ResManager.h"
#include "engine/scene/Widgets.h"
#include "minigames/Maze.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "state/DataLoader.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"
#include "ui/MainPanel.h"
#include "ui/StageAccess.h"

namespace yh::test {
namespace {

using M = MazeGame;
using D = MazeGame::Direction;

std::function<void(SaveData&)> Graves(bool introSeen = true, int hp = 3) {
  return [=](SaveData& s) {
    s.variableList.Set(5, 46);
    s.itemList.push_back({M::kItemLamp, 1, false});
    if (introSeen) s.switchList.Set(M::kSwitchIntroSeen, true);
    s.selfHp = hp;
  };
}

const char* ButtonOf(D d) {
  switch (d) {
    case D::Up: return "Pad/UpButton";
    case D::Down: return "Pad/BottomButton";
    case D::Left: return "Pad/LeftButton";
    case D::Right: return "Pad/RightButton";
  }
  return "";
}

class MazePanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, std::move(setup));
    Reopen();
  }
  void Reopen() {
    maze = p->OpenBySetter<M>(&StageManager::SetMazePanel);
    ASSERT_NE(maze, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("YOUHE_PANEL_SHOTS")) G().Screenshot(std::string(dir) + "/maze_" + name + ".png");
  }
  // The ghost held still far from the walk (it wanders again when woken).
  void Asleep(Vec2 at = {11, 10}) {
    maze->enemyPos = at;
    maze->enemyMoveTime = maze->enemyMoveTimer = 1e6f;
  }
  void Wake() { maze->enemyMoveTime = maze->enemyMoveTimer = 0.8f; }
  void Step(D d) {
    ASSERT_TRUE(p->Tap(ButtonOf(d))) << ButtonOf(d) << " at " << maze->selfPos.x << "," << maze->selfPos.y;
    G().Advance(0.7f);
  }
  bool IsCell(Vec2 pos) { return G().Registry().GetMazeObj(pos) != nullptr; }
  // The way a player reads off the map: the fewest steps from here to there.
  std::vector<D> Route(Vec2 from, Vec2 to) {
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, D>> came;
    std::deque<Vec2> todo{from};
    auto key = [](Vec2 v) { return std::pair<int, int>{int(v.x), int(v.y)}; };
    came[key(from)] = {key(from), D::Up};
    while (!todo.empty()) {
      Vec2 at = todo.front();
      todo.pop_front();
      for (D d : {D::Up, D::Down, D::Left, D::Right}) {
        Vec2 next = at + M::FacingOf(d).offset;
        if (!IsCell(next) || came.count(key(next))) continue;
        came[key(next)] = {key(at), d};
        todo.push_back(next);
      }
    }
    std::vector<D> route;
    for (auto k = key(to); k != key(from); k = came.at(k).first) route.insert(route.begin(), came.at(k).second);
    return route;
  }
  int StoredHp() {
    SaveData stored;
    std::string why;
    EXPECT_TRUE(ReadSaveString(G().Prefs().GetString(kPrefTempData), stored, why, SaveLog::Quiet)) << why;
    return stored.selfHp;
  }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }

  std::unique_ptr<PanelGame> p;
  M* maze = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(MazePanel, WalkedFromTheEntranceToTheWayOutByTheButtons) {
  Open(Graves());
  Asleep();
  EXPECT_EQ(G().Variable(5), M::kProgressOnOpen);
  EXPECT_EQ(G().AudioDevice().MusicClip().find("maze") == std::string::npos, false) << G().AudioDevice().MusicClip();
  EXPECT_EQ(maze->selfPos, M::kStart);
  EXPECT_EQ(maze->faceCount, 0);
  EXPECT_FALSE(p->Shown("GoalDoor"));
  Shot("start");

  std::vector<D> route = Route(M::kStart, M::kGoal);
  ASSERT_GE(route.size(), 20u) << "a walk, not a corridor";
  for (size_t i = 0; i < route.size(); ++i) {
    D d = route[i];
    Step(d);
    ASSERT_EQ(maze->faceCount, M::FacingOf(d).faceCount);
    ASSERT_FLOAT_EQ(maze->arrowObj->rotation, M::FacingOf(d).rotateCount * 90.0f);
    ASSERT_EQ(maze->MapImg->sprite, maze->mapSpriteList[(*maze->selfMaze->mapSpriteIndex)[maze->faceCount]]);
    if (i == route.size() / 2) Shot("half");
    ASSERT_FALSE(G().Busy()) << stage_access::BusyHolder() << " step " << i;
    ASSERT_EQ(p->Shown("GoalDoor"), i + 1 == route.size());
  }
  EXPECT_EQ(maze->selfPos, M::kGoal);
  Shot("goal");
  ASSERT_TRUE(p->Tap("GoalDoor"));
  G().Advance(0.1f);
  EXPECT_TRUE(G().Switch(M::kSwitchGoal));
  EXPECT_FALSE(G().Switch(M::kSwitchOff));
  EXPECT_TRUE(G().Switch(M::kSwitchOn));
  EXPECT_EQ(G().ItemCount(M::kItemLamp), 0);
  G().Advance(3);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().MapIndex(), M::kGoalMap);
  EXPECT_EQ(G().ItemCount(M::kItemPlate), 1);
}

// A button shows exactly where a way is open, cell by cell.
TEST_F(MazePanel, EachButtonShowsOnlyWhereTheWayIsOpen) {
  Open(Graves());
  Asleep({40, 40});  // out of the way of every cell
  const auto& order = G().Registry().MazeCellOrder();
  ASSERT_GT(order.size(), 60u);
  for (Vec2 cell : order) {
    if (cell == M::kGoal) continue;
    maze->selfMaze = G().Registry().GetMazeObj(cell);
    maze->Redraw();
    G().Advance(0.3f);
    for (D d : {D::Up, D::Down, D::Left, D::Right})
      EXPECT_EQ(p->Shown(ButtonOf(d)), IsCell(cell + M::FacingOf(d).offset))
          << ButtonOf(d) << " at " << cell.x << "," << cell.y;
  }
  // the entrance: along the bottom row only
  maze->selfMaze = G().Registry().GetMazeObj(M::kStart);
  maze->Redraw();
  G().Advance(0.3f);
  EXPECT_TRUE(p->Shown("Pad/LeftButton"));
  EXPECT_TRUE(p->Shown("Pad/RightButton"));
  EXPECT_FALSE(p->Shown("Pad/UpButton"));
  EXPECT_FALSE(p->Shown("Pad/BottomButton"));
  // a move the button should not have offered moves nothing
  maze->OnMove(D::Up);
  G().Advance(0.7f);
  EXPECT_EQ(maze->selfPos, M::kStart);
  EXPECT_TRUE(G().LogHas("按钮出现在不该出现的时刻"));
  EXPECT_FALSE(maze->onMove);
}

TEST_F(MazePanel, ATapWhileMovingIsIgnored) {
  Open(Graves());
  Asleep();
  ASSERT_TRUE(p->Tap("Pad/RightButton"));
  EXPECT_TRUE(maze->onMove);
  // what a second quick tap would reach (the mask covers the buttons)
  maze->OnMove(D::Right);
  maze->OnHide(false);
  maze->ShowSkip();
  G().Advance(0.7f);
  EXPECT_EQ(maze->selfPos, (Vec2{5, 10})) << "one step, not two";
  EXPECT_TRUE(p->PanelOpen());
  EXPECT_FALSE(p->Shown("SkipContainer"));
}

// The bell rings for the eight cells round the player, and stops beyond.
TEST_F(MazePanel, TheBellRingsOnlyWhenTheGhostIsNear) {
  Open(Graves());
  Asleep();
  struct Case {
    Vec2 ghost;
    bool near;
  };
  const std::vector<Case> cases = {{{5, 10}, true}, {{5, 9}, true}, {{3, 11}, true}, {{6, 10}, false},
                                   {{4, 8}, false}, {{6, 9}, false}, {{4, 9}, true}, {{1, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ghost.x) + "," + std::to_string(c.ghost.y));
    maze->enemyPos = c.ghost;
    maze->CheckEnemy();
    G().Advance(0.05f);
    EXPECT_EQ(maze->isClose, c.near);
    EXPECT_EQ(G().AudioDevice().IsLoopPlaying(), c.near);
    if (c.near) {
      EXPECT_NE(maze->bellObj->rotation, 0) << "it swings";
      EXPECT_EQ(G().AudioDevice().LoopClip().find("铃铛"), 0u);
    } else {
      EXPECT_EQ(maze->bellObj->rotation, 0);
    }
  }
}

TEST_F(MazePanel, TheGhostWandersButNeverOntoTheWayOutAndNeverFromNowhere) {
  Open(Graves());
  maze->enemyPos = {5, 1};  // the step below the way out
  Vec2 below = maze->enemyPos;
  int moves = 0;
  for (int i = 0; i < 200; ++i) {
    Vec2 before = maze->enemyPos;
    maze->MoveEnemy();
    ASSERT_NE(maze->enemyPos, M::kGoal);
    ASSERT_TRUE(IsCell(maze->enemyPos));
    Vec2 d = maze->enemyPos - before;
    ASSERT_EQ(std::abs(d.x) + std::abs(d.y), 1) << "one step to a neighbour";
    if (maze->enemyPos != below) ++moves;
  }
  EXPECT_GT(moves, 0);
  // the game's own clock: a step every 0.8 s while nothing else runs
  maze->enemyPos = {11, 2};
  maze->enemyMoveTimer = maze->enemyMoveTime;
  Vec2 at = maze->enemyPos;
  G().Advance(0.7f);
  EXPECT_EQ(maze->enemyPos, at);
  G().Advance(0.2f);
  EXPECT_NE(maze->enemyPos, at);
  // a ghost with no way to go stays, with a warning, and the game goes on
  maze->enemyPos = {40, 40};
  maze->MoveEnemy();
  EXPECT_EQ(maze->enemyPos, (Vec2{40, 40}));
  EXPECT_TRUE(G().LogHas("迷宫的鬼无路可走"));
}

TEST_F(MazePanel, WalkingIntoTheGhostCostsAHitPointThatIsSaved) {
  Open(Graves(true, 3));
  Asleep({6, 10});
  Step(D::Right);  // (5, 10), beside her
  EXPECT_TRUE(maze->isClose);
  Step(D::Right);  // onto her: the redraw ends in the death scene
  EXPECT_TRUE(maze->Dying());
  EXPECT_TRUE(G().Busy());
  EXPECT_FALSE(G().AudioDevice().IsLoopPlaying());
  EXPECT_EQ(maze->bellObj->rotation, 0);
  EXPECT_FALSE(p->Shown("Compass/Arrow"));
  G().Advance(2.0f);
  EXPECT_NEAR(maze->GhostImg->color.a, 0.76f, 0.05f);
  Shot("death_ghost");
  G().Advance(3.2f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "怪物突脸"));
  EXPECT_TRUE(p->Shown("Death/Face"));
  Shot("death_face");
  G().Advance(1.0f);
  EXPECT_EQ(G().Game().playerInfo.selfHp, 2);
  G().Frame();
  EXPECT_EQ(StoredHp(), 2) << "saved like every other lost hit point";
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen()) << "thrown out";
  EXPECT_FALSE(G().Busy());

  // Back in: the story stays, the walk starts again at the entrance.
  Reopen();
  EXPECT_EQ(maze->selfPos, M::kStart);
  EXPECT_FALSE(G().DialogShown()) << "the intro once only";
  EXPECT_EQ(G().Variable(5), M::kProgressOnOpen);
}

TEST_F(MazePanel, TheLastHitPointOpensTheDeathPanelAndRevivingGivesThree) {
  Open(Graves(true, 1));
  SetUpAds();
  Asleep({5, 10});
  Step(D::Right);
  G().Advance(6.5f);
  EXPECT_EQ(G().Game().playerInfo.selfHp, 0);
  G().Frame();
  EXPECT_EQ(StoredHp(), 0) << "quitting here gives no free try";
  Node* death = G().Base().Find("DeathTips");
  ASSERT_TRUE(death && death->ActiveInHierarchy());
  EXPECT_TRUE(p->PanelOpen()) << "the maze waits behind the death panel";
  Node* revive = death->Find("ReviveBtn");
  ASSERT_TRUE(revive);
  G().TapNode(revive);
  ASSERT_EQ(video.shows.size(), 1u);
  video.ReportReward(true);
  G().Advance(1.5f);
  EXPECT_EQ(G().Game().playerInfo.selfHp, 3);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(death->ActiveInHierarchy());
  G().Frame();
  EXPECT_EQ(StoredHp(), 3);
}

// Closed on the maze's death panel and started again: the game opens on the
// death panel, and the revive gives the maze's three hearts, not the one a
// death on the map gives.
TEST_F(MazePanel, StartedAgainOnTheMazesDeathTheReviveStillGivesThree) {
  Open(Graves(true, 1));
  Asleep({5, 10});
  Step(D::Right);
  G().Advance(6.5f);
  G().Frame();
  ASSERT_EQ(StoredHp(), 0);
  EXPECT_EQ(G().Prefs().GetInt(MainPanel::kReviveHpKey), M::kReviveHp);
  // The game closes: what survives is what was stored.
  const std::string save = G().Prefs().GetString(kPrefTempData);
  const int noted = G().Prefs().GetInt(MainPanel::kReviveHpKey);
  p.reset();

  GameHarness again({.fixture = "chapter2_panels",
                     .setup = [&](SaveData& s) {
                       std::string why;
                       ASSERT_TRUE(ReadSaveString(save, s, why, SaveLog::Quiet)) << why;
                     },
                     .startScene = false});
  again.Prefs().SetString(kPrefTempData, save);
  again.Prefs().SetInt(MainPanel::kReviveHpKey, noted);
  ASSERT_TRUE(again.StartGame());
  Node* death = again.Base().Find("DeathTips");
  ASSERT_TRUE(death && death->ActiveInHierarchy()) << "the game opens on the death";
  ADManager::Instance().Configure(&again.GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  again.Frame();
  Node* revive = death->Find("ReviveBtn");
  ASSERT_TRUE(revive);
  again.TapNode(revive);
  ASSERT_FALSE(video.shows.empty());
  video.ReportReward(true);
  again.Advance(1.0f);
  EXPECT_EQ(again.Game().playerInfo.selfHp, M::kReviveHp);
  EXPECT_FALSE(death->ActiveInHierarchy());
  SaveData stored;
  std::string why;
  ASSERT_TRUE(ReadSaveString(again.Prefs().GetString(kPrefTempData), stored, why, SaveLog::Quiet)) << why;
  EXPECT_EQ(stored.selfHp, M::kReviveHp) << "and the revive is saved";
}

// The first time in, the warning line shows; the host's opening fade clears
// the busy flag under it, and the ghost must still wait for it.
TEST_F(MazePanel, TheGhostWaitsWhileTheIntroIsShowing) {
  Open(Graves(false));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_TRUE(maze->IntroRunning());
  maze->enemyPos = {6, 10};
  G().Advance(5);
  EXPECT_EQ(maze->enemyPos, (Vec2{6, 10})) << "not one step during the intro";
  EXPECT_FALSE(maze->Dying());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(M::kSwitchIntroSeen));
  EXPECT_FALSE(maze->IntroRunning());
  G().Advance(0.9f);
  EXPECT_NE(maze->enemyPos, (Vec2{6, 10})) << "it walks once the line is read";
}

TEST_F(MazePanel, ThePaidSkipCarriesThePlayerToTheWayOutAndStopsTheGhost) {
  Open(Graves());
  SetUpAds();
  Asleep({5, 10});  // beside the entrance: the bell rings
  maze->CheckEnemy();
  ASSERT_TRUE(maze->isClose);
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(maze->isSkip) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Advance(0.8f);
  EXPECT_TRUE(maze->isSkip);
  EXPECT_EQ(maze->selfPos, M::kGoal);
  EXPECT_EQ(maze->faceCount, 0);
  EXPECT_FALSE(maze->isClose);
  EXPECT_FALSE(G().AudioDevice().IsLoopPlaying());
  EXPECT_TRUE(p->Shown("GoalDoor"));
  Shot("skipped");
  // the ghost stops, and meeting it kills no more
  Wake();
  Vec2 at = maze->enemyPos;
  G().Advance(3);
  EXPECT_EQ(maze->enemyPos, at);
  maze->enemyPos = M::kGoal;
  maze->CheckEnemy();
  EXPECT_FALSE(maze->Dying());
  video.ReportReward(true);  // a second reward changes nothing
  G().Advance(1);
  EXPECT_EQ(maze->selfPos, M::kGoal);
  ASSERT_TRUE(p->Tap("GoalDoor"));
  G().Advance(3);
  EXPECT_EQ(G().MapIndex(), M::kGoalMap);
  EXPECT_EQ(G().ItemCount(M::kItemPlate), 1);
}

TEST_F(MazePanel, TheMapShowsAndHidesAndLeavingKeepsTheStory) {
  Open(Graves(false));
  ASSERT_TRUE(G().FinishDialog());
  Asleep();
  ASSERT_TRUE(p->Tap("ShowMap"));
  EXPECT_TRUE(p->Shown("MapMask"));
  Shot("map");
  ASSERT_TRUE(p->Tap("MapMask"));
  EXPECT_FALSE(p->Shown("MapMask"));
  Step(D::Left);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(G().Switch(M::kSwitchIntroSeen));
  EXPECT_EQ(G().ItemCount(M::kItemLamp), 1);
  EXPECT_FALSE(G().AudioDevice().IsLoopPlaying());

  Reopen();
  EXPECT_FALSE(G().DialogShown());
  EXPECT_EQ(maze->selfPos, M::kStart);
  EXPECT_EQ(maze->faceCount, 0);
}

}  // namespace
}  // namespace yh::test
