// Small maps: opening one runs its own due events before the map's; closing
// it through its exit button runs its due exit events (last first), then the
// normal search; a due empty exit event ends the exit events early; the
// exit button waits while anything runs.
#include "RunnerFixture.h"
#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"
#include "support/Busy.h"
#include "stage/SmallMapObj.h"

namespace yh::test {
namespace {

// Fills the event lists of a map and of one small map, lets the runner work through them, and
// reads the order back from g.switchesOn, as an event shows its turn by the switch it turns on.
// The tests keep pointers to both data objects, so they fill the lists after SetUp and before
// Start. Open and TapExit then drive the panel, and g.Run gives the runner time before the results
// are checked.
constexpr int kSmallMap = 5;

struct SmallMapOrder : ::testing::Test {
  RunnerGame g;
  std::shared_ptr<MapData> map;
  std::shared_ptr<SmallMapPanelData> small;

  void SetUp() override {
    map = g.AddMap(2000);
    small = std::make_shared<SmallMapPanelData>();
    small->index = kSmallMap;
    g.reg.smallDataList = {small};
  }
  void Start() {
    g.Start(2000);
    g.Run(1);
    g.switchesOn.clear();
  }
  // What the tap of an object with a small map does.
  void Open() {
    // Nothing in this fixture lets go of the hold: the opening itself has to, which the first test
    // checks with Busy().
    test::HoldBusy(true);
    g.stage->ShowSmallMapEvent(kSmallMap);
    g.Run(2);
  }
  bool TapExit() {
    SmallMapObj* panel = g.stage->runner.smallMapObj.Get();
    if (!panel) return false;
    Node* n = panel->exitBtn->GetNode();
    const Vec2 at = Harness::CentreOf(*n);
    Node* hit = g.h.GetEngine().GetInput().UnderPointer(at);
    // A covered button is recorded as a failure, but the tap is still sent; false comes back only
    // when no panel is open.
    EXPECT_TRUE(hit == n || (hit && hit->IsDescendantOf(n))) << "the exit button is covered";
    g.h.Tap(at);
    return true;
  }
};

TEST_F(SmallMapOrder, OpenRunsItsOwnEventsFirstAndCloseRunsExitsLastFirstThenTheMap) {
  small->autoEvents = {RunnerGame::Event(1, 201)};
  auto mapAfterOpen = RunnerGame::Event(2, 210, {200});
  auto mapAfterExit = RunnerGame::Event(3, 230, {221});
  map->autoEvents = {mapAfterExit, mapAfterOpen};
  auto staleSmall = RunnerGame::Event(4, 250, {222});  // due only once the panel is closed
  // Stands ahead of event 1, so the opening has to pass over an event that is not due and go on to
  // the next.
  small->autoEvents.insert(small->autoEvents.begin(), staleSmall);
  small->exitEvents = {RunnerGame::Event(5, 221), RunnerGame::Event(6, 222)};
  Start();
  // Event 2 needs switch 200, which is set only now so that the search made by Start cannot run it
  // before the small map opens.
  g.gm->SetSwitch(200, true);
  g.switchesOn.clear();

  Open();
  EXPECT_EQ(g.switchesOn, (std::vector<int>{201, 210}));
  EXPECT_EQ(g.stage->runner.smallMapIndex, kSmallMap);
  EXPECT_FALSE(stage_access::Busy());

  g.switchesOn.clear();
  ASSERT_TRUE(TapExit());
  g.Run(3);
  // The exit list is read from its end: event 6 gives 222, then event 5 gives 221. That makes
  // event 3 due, so the map's search adds 230. Switch 222 also meets the need of event 4, but its
  // list has gone with the panel and 250 stays out.
  EXPECT_EQ(g.switchesOn, (std::vector<int>{222, 221, 230}));
  EXPECT_FALSE(g.stage->runner.smallMapObj);
  EXPECT_EQ(g.stage->runner.smallMapIndex, -1);
  EXPECT_FALSE(g.stage->runner.isExitEvent);
  EXPECT_TRUE(g.stage->runner.smallExitAutoEventList.empty());
  EXPECT_FALSE(stage_access::Busy());
  EXPECT_FALSE(StageManager::Instance()->runner.searchEvent);
}

TEST_F(SmallMapOrder, ADueEmptyExitEventHidesTheExitsBeforeItButNotTheMapsEvents) {
  auto empty = RunnerGame::Event(2, 0);
  empty->isEmpty = true;
  auto notDue = RunnerGame::Event(3, 223, {999});
  // Read from the end: notDue needs 999, which is off, and is passed over; empty is due and ends
  // the list; 221 is not reached.
  small->exitEvents = {RunnerGame::Event(1, 221), empty, notDue};
  auto mapAfterExit = RunnerGame::Event(4, 240, {260});
  map->autoEvents = {mapAfterExit};
  Start();
  Open();
  // Set after the opening's search is over, so 240 can come only from the search that follows the
  // closing.
  g.gm->SetSwitch(260, true);
  g.switchesOn.clear();
  ASSERT_TRUE(TapExit());
  g.Run(3);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{240}));
  EXPECT_FALSE(g.stage->runner.isExitEvent);
  EXPECT_FALSE(stage_access::Busy());
}

TEST_F(SmallMapOrder, TheExitButtonWaitsWhileAnEventOrASearchRuns) {
  Start();
  Open();
  struct Case {
    bool busy, searching;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.busy ? "busy" : "searching");
    // Both flags are set on each pass, so the second pass drops the busy hold of the first and
    // tests the search flag alone.
    test::HoldBusy(c.busy);
    StageManager::Instance()->runner.searchEvent = c.searching;
    ASSERT_TRUE(TapExit());
    g.Run(0.5f);
    EXPECT_TRUE(g.stage->runner.smallMapObj) << "the small map must stay open";
  }
  test::HoldBusy(false);
  StageManager::Instance()->runner.searchEvent = false;
  ASSERT_TRUE(TapExit());
  g.Run(1);
  EXPECT_FALSE(g.stage->runner.smallMapObj);
}

}  // namespace
}  // namespace yh::test
