/*
 * Plays small event lists through the real stage and reads the outcome mostly from the fixture's
 * log of switches, whose order is the order the events ran in. Each test fills the map's and the
 * registry's lists before Start, because the scene begins searching as soon as it is up. Events
 * made by the fixture's helper stop being due after one run, so a list drains by itself; the
 * looping test builds its record by hand to lack that guard.
 */
#include "RunnerFixture.h"
#include "support/Busy.h"
#include "stage/DialogPanel.h"
#include "stage/RunnerHelpers.h"

namespace yh::test {
namespace {

TEST(RunnerSearch, LaterEntryRunsFirstAndEarlierRunsOnlyIfStillDue) {
  RunnerGame g;
  auto map = g.AddMap(2000);
  auto first = RunnerGame::Event(1, 101);
  auto second = RunnerGame::Event(2, 102);
  auto blocked = RunnerGame::Event(3, 103);
  // Sits between the two due entries, so the search has to pass over a record that is not due
  // instead of stopping at it.
  blocked->showSwitch = {555};  // never on
  map->autoEvents = {first, blocked, second};
  g.Start(2000);
  g.Run(3);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{102, 101}));
  EXPECT_FALSE(stage_access::Busy());
  EXPECT_FALSE(StageManager::Instance()->runner.searchEvent);
}

TEST(RunnerSearch, EmptyPhoneEventHidesEarlierMessagesButNotMapEvents) {
  RunnerGame g;
  auto map = g.AddMap(2000);
  auto message = std::make_shared<PhoneEventData>();
  message->index = 1;
  message->showPhoneImg = 7;
  // Placed after the real message: the later entry is looked at first, so the empty record ends
  // the phone search before record 1 is reached.
  auto empty = std::make_shared<PhoneEventData>();
  empty->index = 2;
  empty->isEmpty = true;
  g.reg.phoneDataList = {message, empty};
  map->autoEvents = {RunnerGame::Event(5, 105)};
  g.Start(2000);
  g.Run(3);
  EXPECT_FALSE(g.stage->runner.newMessage);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{105}));
}

TEST(RunnerSearch, EmptyAutoEventEndsTheRunWithoutSearchAndKeepsTargetData) {
  RunnerGame g;
  auto map = g.AddMap(2000);
  // Due the whole time, so an empty switch log proves that no search followed, not that there was
  // nothing left to run.
  auto other = RunnerGame::Event(1, 101);
  auto stop = RunnerGame::Event(2, 0);
  stop->isEmpty = true;
  map->autoEvents = {other, stop};
  g.Start(2000);
  g.Run(1);
  EXPECT_TRUE(g.switchesOn.empty()) << "no search may follow the terminator";
  ASSERT_TRUE(g.stage->runner.targetData);
  EXPECT_EQ(g.stage->runner.targetData->index, 2);
  EXPECT_FALSE(stage_access::Busy());
  EXPECT_FALSE(StageManager::Instance()->runner.searchEvent);
}

TEST(RunnerSearch, ShowMaskWithoutLinesGoesStraightToItsActivation) {
  RunnerGame g;
  auto map = g.AddMap(2000);
  auto covered = RunnerGame::Event(1, 101);
  covered->showMask = true;
  // With no line to tap, the run has to reach its activation without any input.
  covered->showText = 77;  // a group without lines
  auto group = std::make_shared<DialogGroupData>();
  group->index = 77;
  g.reg.dialogGroupDataList = {group};
  map->autoEvents = {covered};
  g.Start(2000);
  g.Run(2);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{101}));
  EXPECT_FALSE(stage_access::Busy());
}

TEST(RunnerSearch, WaitTimerHoldsTheNextSearch) {
  struct Case {
    float wait;
    float before;  // seconds after which the follower must not have run yet
  };
  // With 2.5, switch 101 is on at 2.0 seconds but the follower has not run; two more seconds pass
  // the wait and 102 follows. With 0 the early check is skipped, and both must run within the two
  // seconds.
  for (Case c : {Case{0, 0}, Case{2.5f, 2.0f}}) {
    SCOPED_TRACE(c.wait);
    RunnerGame g;
    auto map = g.AddMap(2000);
    auto waiting = RunnerGame::Event(1, 101);
    waiting->waitTimer = c.wait;
    // Needs the switch the waiting event sets, so it can only be found by a search made after that
    // event's activation.
    auto follower = RunnerGame::Event(2, 102, {101});
    map->autoEvents = {follower, waiting};
    g.Start(2000);
    if (c.before > 0) {
      g.Run(c.before);
      EXPECT_EQ(g.switchesOn, (std::vector<int>{101}));
    }
    g.Run(2);
    EXPECT_EQ(g.switchesOn, (std::vector<int>{101, 102}));
  }
}

TEST(RunnerSearch, StartMapOpensThePrologueAndSearchesNothingElse) {
  RunnerGame g;
  auto map = g.AddMap(1000);
  map->autoEvents = {RunnerGame::Event(1, 101)};
  // Carries no condition of its own, so newMessage staying false shows that the phone list was not
  // searched either.
  auto message = std::make_shared<PhoneEventData>();
  message->index = 1;
  g.reg.phoneDataList = {message};
  g.Start(1000);
  g.Run(1);
  EXPECT_TRUE(g.switchesOn.empty());
  EXPECT_FALSE(g.stage->runner.newMessage);
  EXPECT_TRUE(g.stage->panels.gamePanel);
}

TEST(RunnerSearch, BgmNamesArePaddedToTwoDigits) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Two digits is a minimum width: "7" gains one zero, while "123" keeps all three digits.
  for (Case c : {Case{"7", "BGM07"}, Case{"12", "BGM12"}, Case{"123", "BGM123"}})
    EXPECT_EQ(runner::BgmClipName(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// Looping data: an event whose run leaves it due with the state unchanged.
// Without a line or a mask to wait for, the runner used to recurse until the
// stack was gone; now the second run is refused with a located error, the
// run ends (lock lifted, state saved) and the game goes on.
TEST(RunnerLoop, AnEventThatStaysDueAfterItselfIsStoppedWithALocatedError) {
  struct Case {
    const char* what;
    bool exitEvent;
    bool lines;
  };
  for (Case c : {Case{"map event, no lines", false, false}, Case{"map event with a line", false, true},
                 Case{"exit event of a small map", true, false}}) {
    SCOPED_TRACE(c.what);
    RunnerGame g;
    CaptureSink* log = &g.h.Log();
    auto map = g.AddMap(2000);
    // Made without the helper, whose variable (977 for index 77) would make it no longer due after
    // one run. With no condition at all, it is due at every search.
    auto loop = std::make_shared<AutoEventData>();
    loop->index = 77;
    loop->showPhoneImg = -1;
    loop->showImage = -1;
    loop->eventDotweenDic = MoveMap{};
    loop->activationSwitch = {{101, true}};  // already on after the first run: nothing changes
    auto after = RunnerGame::Event(5, 105);  // an ordinary event: the game goes on afterwards
    if (c.lines) {
      auto line = std::make_shared<SingleDialogData>();
      line->index = 1;
      line->dialogTxt = "又是这句。";
      auto group = std::make_shared<DialogGroupData>();
      group->index = 40;
      group->dialogList = {line};
      g.reg.singleDialogDataList = {line};
      g.reg.dialogGroupDataList = {group};
      loop->showText = 40;
    }
    if (c.exitEvent) {
      auto small = std::make_shared<SmallMapPanelData>();
      small->index = 3;
      small->exitEvents = {loop};
      g.reg.smallDataList = {small};
      map->autoEvents = {after};
    } else {
      // The looping record stands last, so the search meets it before the ordinary event.
      map->autoEvents = {after, loop};
    }
    g.Start(2000);
    g.Run(1);
    // The first second lets the map's own event finish; hiding the small map is then what sets off
    // its exit events.
    if (c.exitEvent) {
      g.stage->ShowSmallMapEvent(3);
      g.Run(1);
      g.stage->HideSmallMap();
    }
    // At most 40 rounds of half a second, so a runner that never settles fails the checks below
    // instead of hanging the test. The tap is needed because a shown line waits for the player.
    for (int i = 0; i < 40 && (stage_access::Busy() || g.stage->runner.searchEvent); ++i) {
      if (DialogPanel* d = g.stage->dialogPanel.Get(); d && d->GetNode()->ActiveInHierarchy()) {
        g.h.Tap(d->GetNode()->PathFromRoot() + "/ControlBtn");
      }
      g.Run(0.5f);
    }
    EXPECT_TRUE(log->Contains(LogLevel::Error, "AutoEvent: record 77: 执行后仍然满足它自己的条件"));
    int runs = 0;
    // Counts only lines equal to the whole text, so the error about the same record does not add
    // to the number.
    for (const auto& l : log->Lines()) runs += l.text == "执行自动事件77";
    EXPECT_EQ(runs, 1) << "the loop ran again";
    EXPECT_FALSE(stage_access::Busy()) << "the player must get control back";
    EXPECT_FALSE(g.stage->runner.searchEvent);
    EXPECT_TRUE(g.gm->GetSwitch(101));
  }
}

}  // namespace
}  // namespace yh::test
