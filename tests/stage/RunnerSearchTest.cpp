#include "RunnerFixture.h"
#include "support/Busy.h"
#include "stage/RunnerHelpers.h"

namespace yh::test {
namespace {

TEST(RunnerSearch, LaterEntryRunsFirstAndEarlierRunsOnlyIfStillDue) {
  RunnerGame g;
  auto map = g.AddMap(2000);
  auto first = RunnerGame::Event(1, 101);
  auto second = RunnerGame::Event(2, 102);
  auto blocked = RunnerGame::Event(3, 103);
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
  for (Case c : {Case{0, 0}, Case{2.5f, 2.0f}}) {
    SCOPED_TRACE(c.wait);
    RunnerGame g;
    auto map = g.AddMap(2000);
    auto waiting = RunnerGame::Event(1, 101);
    waiting->waitTimer = c.wait;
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
  for (Case c : {Case{"7", "BGM07"}, Case{"12", "BGM12"}, Case{"123", "BGM123"}})
    EXPECT_EQ(runner::BgmClipName(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace yh::test
