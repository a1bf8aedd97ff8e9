// The water tank: the water search over small grids and the real layout,
// then the panel in the headless game: the chain, solving by taps, the paid
// skip and leaving.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/bus/Bus.h"
#include "engine/scene/Widgets.h"
#include "PanelGame.h"
#include "harness/GameHarness.h"
#include "minigames/WaterTank.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

// --- the search ------------------------------------------------------------------

constexpr PipeOpenings kVertical{true, false, true, false};
// The four flags are the up, right, down and left sides, in clockwise order, and their positions 0
// to 3 are the side numbers used below. For example, {true, false, false, true} is open at sides 0
// and 3, up and left.
constexpr PipeOpenings kCross{true, true, true, true};
constexpr PipeOpenings kUpRight{true, true, false, false};
constexpr PipeOpenings kUpLeft{true, false, false, true};
constexpr PipeOpenings kDownRight{false, true, true, false};
constexpr PipeOpenings kDownLeft{false, false, true, true};
constexpr PipeOpenings kUpOnly{true, false, false, false};
constexpr PipeOpenings kClosed{false, false, false, false};

// A small board for the search. Cells left out of the map give null, which the search takes as no
// pipe, so a test lists only the cells it needs. x grows to the right and y downwards.
struct Grid {
  std::map<GridPos, PipeOpenings> cells;
  WaterFlow Trace(GridPos start, GridPos end) const {
    // Returns a pointer into the map, which stays valid because nothing changes the map while the
    // search runs.
    return TraceWater([this](GridPos p) -> const PipeOpenings* {
      auto it = cells.find(p);
      return it == cells.end() ? nullptr : &it->second;
    }, start, end);
  }
};

// A clockwise turn shifts the flags one position on, the left one wrapping round to the top:
// up-left {1, 0, 0, 1} becomes {1, 1, 0, 0}. Four turns give the same pipe again, and a negative
// count turns the other way.
TEST(WaterSearch, QuarterTurnMovesTheLastOpeningToTheFront) {
  struct Case {
    PipeOpenings in;
    int turns;
    PipeOpenings out;
  };
  const Case cases[] = {
      {kUpLeft, 1, {true, true, false, false}},   // up-left turns to up-right
      {kUpLeft, 2, {false, true, true, false}},   // then right-down
      {kUpLeft, 4, kUpLeft},
      {kUpLeft, -1, kDownLeft},
      {{false, false, false, true}, 3, {false, false, true, false}},  // left-only ends facing down
  };
  for (const Case& c : cases) EXPECT_EQ(TurnClockwise(c.in, c.turns), c.out) << "turns " << c.turns;
  // The side left out is the one the water came in by. In the second check side 1 is closed
  // anyway, so leaving it out makes no difference.
  EXPECT_EQ(OpenSidesExcept(kCross, 2), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(OpenSidesExcept(kUpLeft, 1), (std::vector<int>{0, 3}));
}

TEST(WaterSearch, BothSidesMustBeOpenAndTheOutletMustOpenDownwards) {
  struct Case {
    const char* what;
    Grid grid;
    // The cells expected to fill, in the order in which the water reaches them.
    std::vector<GridPos> cells;
    bool successful;
  };
  const Case cases[] = {
      {"a straight column runs out", {{{{0, 0}, kVertical}, {{0, 1}, kVertical}}}, {{0, 0}, {0, 1}}, true},
      {"an inlet closed at the top takes no water", {{{{0, 0}, kDownRight}, {{0, 1}, kVertical}}}, {}, false},
      {"a neighbour closed on the facing side stops it",
       {{{{0, 0}, kVertical}, {{0, 1}, kDownRight}}}, {{0, 0}}, false},
      {"the outlet reached but closed below is no success",
       {{{{0, 0}, kVertical}, {{0, 1}, kUpOnly}}}, {{0, 0}, {0, 1}}, false},
      {"a gap in the grid stops it", {{{{0, 0}, kVertical}, {{0, 2}, kVertical}}}, {{0, 0}}, false},
  };
  for (const Case& c : cases) {
    // The inlet is (0, 0) and the outlet (0, 1) in every case. Water enters the inlet from above
    // and has to leave the outlet downwards, so a filled outlet cell alone is not a success.
    const WaterFlow flow = c.grid.Trace({0, 0}, {0, 1});
    EXPECT_EQ(flow.cells, c.cells) << c.what;
    EXPECT_EQ(flow.successful, c.successful) << c.what;
  }
}

TEST(WaterSearch, LoopsAndSideBranchesFillOnceEach) {
  // Column 0 runs from the inlet (0,0) to the outlet (0,3). A crossing at
  // (0,1) feeds a loop through column 1 that comes back into (0,2), and a
  // closed-off stub at (1,3) hangs off the loop.
  Grid g;
  // The loop runs (0, 1), (1, 1), (1, 2), (0, 2) and is open all the way round, so a search that
  // did not remember its cells would go round again. (1, 2) is closed to the right and (2, 2) on
  // all sides, so no water gets there.
  g.cells = {
      {{0, 0}, kVertical}, {{0, 1}, kCross},     {{1, 1}, kDownLeft}, {{1, 2}, {true, false, true, true}},
      {{0, 2}, kCross},    {{0, 3}, kVertical},  {{1, 3}, kUpOnly},   {{2, 2}, kClosed},
  };
  const WaterFlow flow = g.Trace({0, 0}, {0, 3});
  EXPECT_TRUE(flow.successful);
  // Counting by position exposes repeats: the map and the list have equal sizes only if no cell is
  // listed twice. The order of filling is left open here, as the branches could be taken either
  // way.
  std::map<GridPos, int> seen;
  for (GridPos p : flow.cells) ++seen[p];
  EXPECT_EQ(seen.size(), flow.cells.size()) << "a cell entered twice";
  for (GridPos p : {GridPos{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}})
    EXPECT_EQ(seen.count(p), 1u) << p.x << "," << p.y << " not filled";
  EXPECT_EQ(seen.count({2, 2}), 0u);
}

// The real puzzle, with no panel: the start shows only the inlet, and the
// fifteen turns of the solution (no others) lead the water out.
TEST(WaterSearch, TheFixedLayoutAndItsSolution) {
  const auto& layout = WaterTankGame::PipeLayout();
  ASSERT_EQ(layout.size(), 35u);
  Grid g;
  // The layout is a flat list of 7 rows of 5, read left to right: k = 7 is column 2, row 1. Each
  // entry names a pipe type and how many quarter turns it starts with.
  for (int k = 0; k < 35; ++k)
    g.cells[{k % 5, k / 5}] = TurnClockwise(WaterTankGame::PipeBaseData().at(layout[k].index), layout[k].rotateCount);
  // The water comes in at the middle of the top row and goes out at the middle of the bottom row.
  const WaterFlow start = g.Trace({2, 0}, {2, 6});
  EXPECT_EQ(start.cells, (std::vector<GridPos>{{2, 0}}));
  EXPECT_FALSE(start.successful);

  for (const auto& [pos, count] : WaterTankGame::Solution()) {
    const PipeData& d = layout[pos.y * 5 + pos.x];
    // The solution's count is the full turn from the type's base position. It replaces the
    // starting turn and is not added to it.
    g.cells[pos] = TurnClockwise(WaterTankGame::PipeBaseData().at(d.index), count);
  }
  const WaterFlow solved = g.Trace({2, 0}, {2, 6});
  EXPECT_TRUE(solved.successful);
  // The order matters as well as the cells: this is one line of fifteen pipes from inlet to
  // outlet, with no side branch filling.
  const std::vector<GridPos> path = {{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4},
                                     {2, 4}, {3, 4}, {3, 5}, {2, 5}, {1, 5}, {1, 6}, {2, 6}};
  EXPECT_EQ(solved.cells, path);
}

// --- the panel in the game ------------------------------------------------------------

class WaterTankPanel : public ::testing::Test {
 protected:
  // A new game already starts chained, so the save is touched only for the unchained case. Item 7
  // is there as the wrong thing to try on the chain.
  void Open(bool chained) {
    tank = std::make_unique<PanelGame>("study_courtyard", 1003, [chained](SaveData& s) {
      if (!chained) s.switchList.Set(WaterTankGame::kSwitchChained, false);
      s.itemList = {{WaterTankGame::kItemCutter, 1}, {7, 1}};
    });
    game = tank->game.get();
    ADManager::Instance().Configure(&game->GetEngine(), &video, nullptr, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    // The switch looks the same after one write or two, so the writes themselves are counted. The
    // subscription is made before the panel opens and misses none of its writes.
    switchWrites = Bus::Instance().Subscribe<SetSwitchEvent>([this](const SetSwitchEvent& e) {
      if (e.index == WaterTankGame::kSwitchSolved) ++solvedWrites;
    });
    Reopen();
  }
  void Reopen() {
    panel = tank->OpenBySetter<WaterTankGame>(&StageManager::SetWaterPipePanel);
    ASSERT_NE(panel, nullptr);
    // Taken while the panel is alive, so that Closed() can later ask whether it has gone without
    // following the `panel` pointer.
    life = panel->Life();
  }
  void TearDown() override {
    // The handler captures this fixture, so the subscription is dropped before the fixture goes
    // away. The ad manager likewise holds a pointer to `video`.
    switchWrites = {};
    ADManager::Instance().Shutdown();
  }
  bool Closed() const { return !life.Alive(); }
  void TapPipe(GridPos p) {
    WaterPipe* pipe = panel->GetPipe(p);
    ASSERT_NE(pipe, nullptr);
    game->TapNode(pipe->GetNode());
  }
  // The taps that bring every solution cell from its start to its turn.
  std::vector<GridPos> SolvingTaps() const {
    std::vector<GridPos> taps;
    for (const auto& [pos, count] : WaterTankGame::Solution()) {
      const int start = WaterTankGame::PipeLayout()[pos.y * 5 + pos.x].rotateCount;
      // Taps only turn clockwise, so a negative difference has to become the matching positive
      // one. In C++ the remainder keeps the sign: from 3 to 0 gives -3, plus 4 is 1, so one tap is
      // enough.
      for (int i = 0; i < ((count - start) % 4 + 4) % 4; ++i) taps.push_back(pos);
    }
    return taps;
  }
  // Goes as far as the video being shown and leaves the reward to the test, which picks the
  // moment. It expects this to be the first video, so a second purchase in the same test has to be
  // tapped out by hand.
  void PaySkip() {
    ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/SkipBtn"));
    ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/SkipContainer/SkipObj/Panel/confirmSkip"));
    ASSERT_EQ(video.shows.size(), 1u);
  }
  int SelectedCount() const {
    int n = 0;
    // A bool adds 0 or 1, so the sum is the number of pipes that show water.
    for (auto& [pos, pipe] : panel->waterPipes) n += pipe->IsSelected();
    return n;
  }

  FakeVideoService video;
  std::unique_ptr<PanelGame> tank;
  // Belongs to `tank` and is only borrowed here; it must not be used once `tank` is reset.
  GameHarness* game = nullptr;
  WaterTankGame* panel = nullptr;
  LifeRef life;
  Subscription switchWrites;
  int solvedWrites = 0;
};

// Three stages: the wrong item changes nothing, the cutter updates the save at once, and the pipes
// take taps only when the cover has gone.
TEST_F(WaterTankPanel, TheChainNeedsThePliersThenTheCoverOpens) {
  Open(true);
  EXPECT_TRUE(GameManager::playerInfo.switchList.Contains(WaterTankGame::kSwitchChained)) << "a new game starts chained";
  EXPECT_TRUE(game->Switch(WaterTankGame::kSwitchChained));
  EXPECT_FALSE(panel->openPanel->ActiveSelf());
  EXPECT_FALSE(panel->skipBtn->GetNode()->ActiveSelf());

  game->SelectItem(7);  // the wrong thing in hand
  ASSERT_TRUE(game->TapNode(panel->chainBtn->GetNode()));
  EXPECT_TRUE(game->DialogShown());
  ASSERT_TRUE(game->FinishDialog());
  EXPECT_TRUE(game->Switch(WaterTankGame::kSwitchChained));
  EXPECT_EQ(game->ItemCount(WaterTankGame::kItemCutter), 1);
  EXPECT_FALSE(game->Busy());

  game->SelectItem(WaterTankGame::kItemCutter);
  ASSERT_TRUE(game->TapNode(panel->chainBtn->GetNode()));
  // The switch, the progress and the used-up item are checked before any time passes, so leaving
  // during the animation cannot lose the cut chain.
  EXPECT_FALSE(game->Switch(WaterTankGame::kSwitchChained));
  EXPECT_EQ(game->Variable(5), WaterTankGame::kProgressChainCut);
  EXPECT_EQ(game->ItemCount(WaterTankGame::kItemCutter), 0);
  EXPECT_EQ(game->Stage()->SelectItemIndex, -1) << "the hand is emptied";
  // The flag that marks a turning pipe also serves as the lock while the cover lifts.
  EXPECT_TRUE(WaterPipe::isRotate) << "no pipe turns under the lifting cover";
  game->Advance(2.2f);
  EXPECT_FALSE(panel->closePanel->GetNode()->ActiveSelf());
  EXPECT_TRUE(panel->skipBtn->GetNode()->ActiveSelf());
  EXPECT_FALSE(WaterPipe::isRotate);
  EXPECT_EQ(SelectedCount(), 1) << "only the inlet holds water at the start";
  // A copy, since the tap below changes the pipe's own list.
  const PipeOpenings before = panel->GetPipe({2, 1})->arrowList;
  TapPipe({2, 1});
  game->Advance(0.6f);
  EXPECT_EQ(panel->GetPipe({2, 1})->arrowList, TurnClockwise(before, 1)) << "the revealed pipes take taps";
}

TEST_F(WaterTankPanel, SolvedByTapsClosesThePanel) {
  Open(false);
  const std::vector<GridPos> taps = SolvingTaps();
  // Every tap but the last. Each one waits until the turn is over, because a tap during a turn is
  // dropped and the row of turns would come out short.
  for (size_t i = 0; i + 1 < taps.size(); ++i) {
    TapPipe(taps[i]);
    game->Advance(0.6f);
  }
  EXPECT_FALSE(game->Switch(WaterTankGame::kSwitchSolved));
  TapPipe(taps.back());
  // The water is traced when the turn ends, so the result is there after this wait and not at the
  // tap.
  game->Advance(0.55f);
  EXPECT_TRUE(panel->successful);
  EXPECT_EQ(panel->selectList.size(), 15u);
  EXPECT_TRUE(game->Switch(WaterTankGame::kSwitchSolved));
  EXPECT_EQ(game->Variable(5), WaterTankGame::kProgressSolved);
  EXPECT_TRUE(game->LogHas("成功了"));
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(solvedWrites, 1);
}

TEST_F(WaterTankPanel, TapsDuringATurnAreDropped) {
  Open(false);
  WaterPipe* pipe = panel->GetPipe({0, 0});
  const PipeOpenings before = pipe->arrowList;
  TapPipe({0, 0});
  TapPipe({0, 0});
  // A different pipe this time: the lock is shared by all of them, so this tap is dropped too and
  // the neighbour keeps its starting position.
  TapPipe({1, 0});
  game->Advance(0.6f);
  EXPECT_EQ(pipe->arrowList, TurnClockwise(before, 1));
  EXPECT_EQ(panel->GetPipe({1, 0})->arrowList, TurnClockwise(WaterTankGame::PipeBaseData().at(3), 0));
  // Clockwise is negative: two starting turns make -180 and the one accepted tap brings it to
  // -270. The angle is not wrapped round to 90.
  EXPECT_FLOAT_EQ(pipe->rotateObj->rotation, -2 * 90.0f - 90.0f) << "type 2 starts two quarter turns round";
}

TEST_F(WaterTankPanel, SkipTurnsOnlyTheSolutionPicturesAndSolves) {
  Open(false);
  PaySkip();
  video.ReportReward(true);
  game->Advance(0.1f);
  EXPECT_TRUE(game->Busy()) << "a skip holds the busy flag";
  // The button can be tapped, but the panel stays open while the busy flag is held; the skip
  // itself closes it later.
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
  EXPECT_FALSE(Closed());
  game->Advance(0.5f);
  // Exactly the solution's cells show water: the count is fifteen, and the loop below finds each
  // of them among the selected.
  EXPECT_EQ(SelectedCount(), 15);
  for (const auto& [pos, count] : WaterTankGame::Solution())
    EXPECT_TRUE(panel->GetPipe(pos)->IsSelected()) << pos.x << "," << pos.y;
  EXPECT_EQ(panel->GetPipe({0, 0})->arrowList, TurnClockwise(WaterTankGame::PipeBaseData().at(2), 2))
      << "the skip leaves the openings alone";
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_TRUE(Closed()) << "leaving during the skip was refused, the skip closed the panel";
  EXPECT_TRUE(game->Switch(WaterTankGame::kSwitchSolved));
  EXPECT_EQ(game->Variable(5), WaterTankGame::kProgressSolved);
  EXPECT_EQ(solvedWrites, 1);
}

// A reward that lands during a turn waits for it; a second reward (the
// dialog confirmed again while the first video played) buys nothing.
TEST_F(WaterTankPanel, SkipWaitsForATurnAndRunsOnce) {
  Open(false);
  PaySkip();
  // The first video has been used, so another one is loaded before the dialog can be confirmed
  // again.
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/SkipBtn"));
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 2u);
  TapPipe({4, 0});
  EXPECT_TRUE(WaterPipe::isRotate);
  // Both callbacks are called on the stored shows, so the two rewards arrive during the same turn
  // and before any frame has run.
  video.shows[0]->OnRewardVerified(true);
  video.shows[1]->OnRewardVerified(true);
  game->Frame();
  EXPECT_FALSE(game->Busy()) << "the skip waits for the turn to end";
  // Half a second is enough for the turn to end and the waiting skip to start. The count of solved
  // writes at the end shows that only one of the two rewards was used.
  game->Advance(0.5f);
  EXPECT_TRUE(game->Busy()) << "then runs";
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(solvedWrites, 1);
}

TEST_F(WaterTankPanel, SkipDialogRefusedWhileAPipeTurns) {
  Open(false);
  TapPipe({0, 0});
  // Tapped with no time passed since the pipe was tapped, so the turn is still running and the
  // dialog must stay hidden.
  game->TapNode(panel->skipBtn->GetNode());
  EXPECT_FALSE(panel->GetNode()->FindPath("SkipContainer")->ActiveSelf());
}

TEST_F(WaterTankPanel, ARewardAfterLeavingRunsNothing) {
  Open(false);
  PaySkip();
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
  EXPECT_TRUE(game->LogHas("Hide"));
  ASSERT_TRUE(game->WaitIdle());
  ASSERT_TRUE(Closed());
  // The reward comes when the panel is already gone, so nothing may reach it any more. The two
  // seconds after it give a late finish time to show up in the switch or the count.
  video.ReportReward(true);
  game->Advance(2.0f);
  EXPECT_FALSE(game->Switch(WaterTankGame::kSwitchSolved));
  EXPECT_EQ(solvedWrites, 0);
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// The turn's busy flag is shared by every pipe and outlives the panel: a
// panel left in the middle of a turn or of the cover lifting must not leave
// the next one frozen.
TEST_F(WaterTankPanel, LeavingMidAnimationLeavesTheNextOpeningPlayable) {
  struct Case {
    const char* what;
    bool chained;
  };
  // One round leaves during a pipe's turn, the other during the lifting of the cover. Both hold
  // the same shared flag but set it in different places.
  for (const Case c : {Case{"mid-turn", false}, Case{"mid-cover", true}}) {
    SCOPED_TRACE(c.what);
    Open(c.chained);
    if (c.chained) {
      game->SelectItem(WaterTankGame::kItemCutter);
      ASSERT_TRUE(game->TapNode(panel->chainBtn->GetNode()));
    } else {
      TapPipe({0, 0});
    }
    // Makes sure the panel is really left in the middle of an animation; otherwise the checks
    // after reopening would prove nothing.
    ASSERT_TRUE(WaterPipe::isRotate);
    ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
    ASSERT_TRUE(game->WaitIdle());
    ASSERT_TRUE(Closed());

    // The same game and save: in the second round the chain is already cut, so the panel has to
    // open uncovered without playing the animation again.
    Reopen();
    EXPECT_TRUE(panel->openPanel->ActiveSelf());
    EXPECT_FALSE(panel->closePanel->GetNode()->ActiveSelf());
    EXPECT_FALSE(WaterPipe::isRotate);
    const PipeOpenings before = panel->GetPipe({0, 0})->arrowList;
    // Turns are not saved. Pipe (0, 0) is of type 2 with two starting turns, and the turn begun
    // before leaving has no effect on it.
    EXPECT_EQ(before, TurnClockwise(WaterTankGame::PipeBaseData().at(2), 2)) << "every opening starts from the layout";
    TapPipe({0, 0});
    game->Advance(0.6f);
    EXPECT_EQ(panel->GetPipe({0, 0})->arrowList, TurnClockwise(before, 1));
    // The steps of TearDown, done by hand between rounds. The subscription and the ad manager let
    // go first, then the game is destroyed, so the next Open does not build its game beside the
    // old one.
    switchWrites = {};
    ADManager::Instance().Shutdown();
    tank.reset();
    game = nullptr;
  }
}

}  // namespace
}  // namespace yh::test
