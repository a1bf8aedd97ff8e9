// The game-wide busy flag as one authority: holds that take and hand back
// the flag as the game's steps pass it along, name their holder, and hand it
// back when their owner goes while they took it last; and the holder named
// where a play script or the soak finds the game held.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "harness/GameHarness.h"
#include "stage/StageManager.h"
#include "autoplay/PlayScript.h"
#include "state/SaveData.h"
#include "support/Busy.h"
#include "ui/BusyAuthority.h"
#include "ui/StageAccess.h"

namespace yh::test {
namespace {

TEST(BusyAuthority, TheLastTakerIsNamedAndAnyReleaseEndsTheBusyTime) {
  BusyAuthority busy;
  BusyHold tap{"event"}, runner{"runner"};
  EXPECT_FALSE(busy.Busy());
  EXPECT_EQ(busy.Holder(), "");
  tap.Take(busy);
  EXPECT_TRUE(busy.Busy());
  EXPECT_EQ(busy.Holder(), "event");
  runner.Take(busy);
  EXPECT_EQ(busy.Holder(), "runner") << "the runner carries on what the tap began";
  EXPECT_FALSE(tap.Holding());
  EXPECT_TRUE(runner.Holding());
  tap.Release();
  EXPECT_FALSE(busy.Busy()) << "handing the flag back ends the busy time, whoever took it last";
  EXPECT_EQ(busy.Holder(), "");
  EXPECT_FALSE(runner.Holding());
}

TEST(BusyAuthority, AnOwnerGoneWhileItTookTheFlagLastHandsItBack) {
  struct Case {
    const char* name;
    bool takenOver;  // someone took the flag after the owner
    bool busyAfter;
  };
  for (const Case c : {Case{"last taker", false, false}, Case{"taken over", true, true}}) {
    SCOPED_TRACE(c.name);
    BusyAuthority busy;
    BusyHold other{"mask"};
    {
      auto owner = std::make_unique<BusyHold>("panel Hanoi");
      owner->Take(busy);
      if (c.takenOver) other.Take(busy);
    }
    EXPECT_EQ(busy.Busy(), c.busyAfter);
    EXPECT_EQ(busy.Holder(), c.busyAfter ? "mask" : "");
  }
}

TEST(BusyAuthority, AHoldOutlivingItsAuthorityOrTakenWithoutAStageDoesNothing) {
  BusyHold hold{"prologue"};
  {
    BusyAuthority busy;
    hold.Take(busy);
    EXPECT_TRUE(hold.Holding());
  }
  EXPECT_FALSE(hold.Holding());
  hold.Release();  // the authority is gone: nothing to hand back, no crash
  ASSERT_EQ(stage_access::Current(), nullptr);
  hold.Take();
  EXPECT_FALSE(stage_access::Busy()) << "no stage runs: panels work alone";
}

// The stage's access point hands out the running stage's authority, and a
// play script's wait-idle names who keeps the game busy.
TEST(BusyAuthority, TheStageOwnsTheFlagAndWaitIdleNamesTheHolder) {
  GameOptions o;
  o.setup = [](SaveData& s) { s.mapIndex = 2006; };
  GameHarness game(o);
  ASSERT_TRUE(game.WaitIdle(5));
  ASSERT_NE(stage_access::Authority(), nullptr);
  EXPECT_EQ(stage_access::Authority(), &game.Stage()->Busy());

  HoldBusy(true);
  EXPECT_EQ(stage_access::BusyHolder(), "test");
  PlayRunner runner(game.GetEngine());
  const std::optional<std::string> finding = runner.WaitIdle(0.5f, false);
  ASSERT_TRUE(finding);
  EXPECT_NE(finding->find("busy (held by test)"), std::string::npos) << *finding;
  HoldBusy(false);
  EXPECT_FALSE(runner.WaitIdle(0.5f, false));
}

}  // namespace
}  // namespace yh::test
