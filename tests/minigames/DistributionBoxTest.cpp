// The fuse room's distribution box in the headless game: the cover that
// will not turn before switch 478, the terminals wired by taps, a complete
// wrong wiring pulled out at once, the right one bringing the power back
// once, the paid skip, and leaving and opening the box again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/DistributionBox.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using B = DistributionBoxGame;
using Wiring = std::vector<std::pair<int, int>>;

// Plays the fuse box by taps and checks the wires, switches and dialogue that result. A pair joins
// a left terminal, 0 to 4, to a right one, 5 to 9, and this list is the wiring that succeeds. Open
// builds a fresh game and opens the panel in it, OpenCover has to follow before terminals are
// tapped, and Wire makes a connection from two taps. The panel judges by itself once the fifth
// left terminal is wired: it either drops all the wires or sets the switches and closes.
const Wiring kRight = {{3, 6}, {1, 9}, {2, 7}, {0, 8}, {4, 5}};

class DistributionBoxPanel : public ::testing::Test {
 protected:
  void Open(bool coverFree = true) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2032, [coverFree](SaveData& s) {
      if (coverFree) s.switchList.Set(B::kSwitchCoverFree, true);
      // This switch and the next start on so that the success test can see them go off.
      s.switchList.Set(453, true);
      s.switchList.Set(462, true);
    });
    Reopen();
  }
  // Opens the panel in the game already running, so the switches carry over. The box pointer moves
  // to the new panel, and the one held before must not be used again.
  void Reopen() {
    box = p->OpenBySetter<B>(&StageManager::SetDistributionBoxPanel);
    ASSERT_NE(box, nullptr);
  }
  // The singleton was handed pointers to this fixture's engine and fakes, so it is shut down while
  // they still exist. This also runs after tests that set up no ads.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  // Needs an open game for its engine. The load is requested before the fake reports it done, and
  // a frame passes before a test goes on to the skip.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  // Needs kSwitchCoverFree on. It checks its own outcome, so a stuck cover fails here and not
  // later at some terminal.
  void OpenCover() {
    ASSERT_TRUE(p->Tap("BoxClose"));
    G().Advance(0.6f);
    ASSERT_FALSE(p->Shown("BoxClose"));
    ASSERT_FALSE(G().Busy());
  }
  void TapTerminal(int i) { ASSERT_TRUE(p->Tap("Patterns/Terminal" + std::to_string(i))); }
  void Wire(int a, int b) {
    TapTerminal(a);
    TapTerminal(b);
  }
  // A selected terminal is known by its colour: its green falls below 0.9, while an unselected one
  // has to stay at or above that.
  bool Tinted(int i) { return p->Find("Patterns/Terminal" + std::to_string(i))->Get<Image>()->color.g < 0.9f; }
  // Right terminals keep their numbers 5 to 9 in the node names, so the wire from 1 to 9 is
  // ComposeWire/Left1/Wire9.
  bool WireShown(int left, int right) {
    return p->Shown("ComposeWire/Left" + std::to_string(left) + "/Wire" + std::to_string(right));
  }

  std::unique_ptr<PanelGame> p;
  B* box = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(DistributionBoxPanel, TheCoverStaysShutUntilItsSwitchThenTurnsAside) {
  Open(false);
  EXPECT_FALSE(p->Shown("SkipBtn"));
  ASSERT_TRUE(p->Tap("BoxClose"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("拧死"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(p->Shown("BoxClose"));
  EXPECT_FALSE(box->Opened());
  // Set while the panel is already open, so the cover must look at the switch when tapped and not
  // just once on opening.
  G().Game().SetSwitch(B::kSwitchCoverFree, true);
  OpenCover();
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "旋转"));
  EXPECT_TRUE(p->Shown("SkipBtn")) << "the skip, once the cover is off";
}

TEST_F(DistributionBoxPanel, SelectingAndWiringFollowTheTerminalsSides) {
  Open();
  OpenCover();
  TapTerminal(3);
  EXPECT_TRUE(Tinted(3));
  TapTerminal(3);
  EXPECT_FALSE(Tinted(3)) << "the same terminal twice: nothing selected";
  EXPECT_EQ(box->curSelect, -1);
  TapTerminal(3);
  TapTerminal(1);
  EXPECT_FALSE(Tinted(3)) << "same side: the new one instead";
  EXPECT_TRUE(Tinted(1));
  TapTerminal(9);
  EXPECT_FALSE(Tinted(1));
  EXPECT_FALSE(Tinted(9));
  EXPECT_EQ(box->WiredTo(1), 9);
  EXPECT_TRUE(WireShown(1, 9));
  // Right first, then left; and a left terminal keeps only its last wire.
  Wire(6, 1);
  EXPECT_EQ(box->WiredTo(1), 6);
  EXPECT_FALSE(WireShown(1, 9));
  EXPECT_TRUE(WireShown(1, 6));
  // Wiring terminal 1 again replaced its entry instead of adding another, so one slot is filled
  // and the second stays hidden.
  ASSERT_TRUE(p->Shown("ComposeImage/Slot0"));
  EXPECT_FALSE(p->Shown("ComposeImage/Slot1"));
  // Both sides share one picture list indexed by terminal number: the slot shows 1 and its child
  // shows 6.
  EXPECT_EQ(p->Find("ComposeImage/Slot0")->Get<Image>()->sprite, box->sprites[1]);
  EXPECT_EQ(p->Find("ComposeImage/Slot0/Right")->Get<Image>()->sprite, box->sprites[6]);
}

TEST_F(DistributionBoxPanel, ACompleteWrongWiringIsPulledOutAtOnce) {
  struct Case {
    const char* what;
    Wiring wires;
  };
  const Case cases[] = {
      {"one pair swapped", {{3, 6}, {1, 9}, {2, 8}, {0, 7}, {4, 5}}},
      {"two to one right terminal", {{3, 6}, {1, 6}, {2, 7}, {0, 8}, {4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    OpenCover();
    // Comparing k + 1 leaves out the last pair without subtracting from an unsigned size; five
    // pairs make four wires here.
    for (size_t k = 0; k + 1 < c.wires.size(); ++k) Wire(c.wires[k].first, c.wires[k].second);
    // In the second case 3 and 1 both lead to 6 and still count as two, so a shared right terminal
    // is accepted until the wiring is complete.
    EXPECT_EQ(box->dic.size(), 4u);
    EXPECT_FALSE(G().DialogShown()) << "no judgement before the fifth";
    Wire(c.wires.back().first, c.wires.back().second);
    EXPECT_TRUE(box->dic.empty());
    // Looks at all 25 possible wires, not only the five just drawn.
    for (int l = 0; l < 5; ++l)
      for (int r = 5; r < 10; ++r) EXPECT_FALSE(WireShown(l, r));
    ASSERT_TRUE(G().DialogShown());
    EXPECT_NE(G().DialogText().find("火花"), std::string::npos);
    ASSERT_TRUE(G().FinishDialog());
    EXPECT_FALSE(G().Switch(560));
  }
}

TEST_F(DistributionBoxPanel, TheRightWiringBringsThePowerBackOnceEvenWithTapsDuringItsLine) {
  Open();
  OpenCover();
  for (const auto& [l, r] : kRight) Wire(l, r);
  EXPECT_TRUE(box->Succeeded());
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "灯闪烁"));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("灯亮了"), std::string::npos);
  EXPECT_FALSE(p->Shown("SkipBtn"));
  // Taps that reach the terminals or a late reward while the line shows.
  box->PatternSelect(4);
  // These calls go straight to the panel, past the dialogue that is showing. None of them may
  // start the success again or let the panel go early.
  box->PatternSelect(6);
  box->OnSkipRewarded();
  box->ConnectSuccess();
  EXPECT_FALSE(box->Leave());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Switch(453));
  EXPECT_FALSE(G().Switch(462));
  for (int s : {454, 479, 560, 695}) EXPECT_TRUE(G().Switch(s)) << s;
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_TRUE(G().WaitIdle());
  EXPECT_FALSE(G().LogHas("已经有一个小游戏界面展示了")) << "closed once";
}

TEST_F(DistributionBoxPanel, ThePaidSkipWaitsForTheCoverAndPowersTheHouse) {
  Open();
  SetUpAds();
  // Called directly, because the skip button is hidden while the cover is on.
  box->ShowSkip();
  box->OnSkipRewarded();
  G().Advance(1);
  EXPECT_FALSE(G().Switch(560)) << "no skip with the cover on";
  EXPECT_FALSE(p->Shown("SkipContainer"));
  OpenCover();
  // One wire is left in place, so the skip has to work from a partly wired box.
  Wire(3, 6);
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(560));
  video.ReportReward(true);
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(560));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(DistributionBoxPanel, LeavingLosesTheWiresAndShutsTheCoverAgain) {
  Open();
  OpenCover();
  // Two wires and a selected terminal give the panel both kinds of state to lose.
  Wire(3, 6);
  Wire(1, 9);
  TapTerminal(2);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  ASSERT_TRUE(G().WaitIdle());
  // The game was not restarted, so whatever is gone now was held by the panel and not by the save.
  Reopen();
  EXPECT_TRUE(p->Shown("BoxClose"));
  EXPECT_TRUE(box->dic.empty());
  EXPECT_EQ(box->curSelect, -1);
  EXPECT_FALSE(p->Shown("ComposeImage/Slot0"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
}

}  // namespace
}  // namespace yh::test
