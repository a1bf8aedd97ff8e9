// The machine room's eight-key box in the headless game: the keys pressed by
// taps in the order of the scroll room's small pictures give the glass and
// close the panel; a wrong key pops every key back (the line only the first
// time), a pressed key takes no second tap, a key tapped while another moves
// counts in tap order; the paid skip; leaving stops only this panel's moves.
#include <gtest/gtest.h>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "minigames/Exhaustion.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using E = ExhaustionGame;
constexpr int kOrder[] = {5, 1, 7, 2, 4, 0, 6, 3};

class ExhaustionPanel : public ::testing::Test {
 protected:
  void Open(bool solved = false) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2034, [solved](SaveData& s) {
      s.switchList.Set(E::kSwitchOff, true);
      if (solved) s.switchList.Set(E::kSwitchSolved, true);
    });
    Reopen();
  }
  void Reopen() {
    box = p->OpenBySetter<E>(&StageManager::SetExhaustionGamePanel);
    ASSERT_NE(box, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  bool TapKey(int i) { return p->Tap("Keys/Key" + std::to_string(i)); }
  void Press(int i) {
    ASSERT_TRUE(TapKey(i));
    G().Advance(E::kMoveSeconds + 0.05f);
  }
  float Y(int i) { return box->Key(i)->GetNode()->localPosition.y; }
  void ExpectAllReleased() {
    for (int i = 0; i < E::kKeys; ++i) {
      EXPECT_FLOAT_EQ(Y(i), E::Released(i)) << "key " << i;
      EXPECT_TRUE(box->Key(i)->interactable) << "key " << i;
    }
  }
  void ExpectAllPressed() {
    for (int i = 0; i < E::kKeys; ++i) EXPECT_FLOAT_EQ(Y(i), E::Pressed(i)) << "key " << i;
  }
  void ExpectSolvedAndClosed() {
    EXPECT_TRUE(G().Switch(E::kSwitchSolved));
    EXPECT_TRUE(G().Switch(E::kSwitchOn1));
    EXPECT_TRUE(G().Switch(E::kSwitchOn2));
    EXPECT_FALSE(G().Switch(E::kSwitchOff));
    EXPECT_EQ(G().ItemCount(E::kItemGlass), 1);
    ASSERT_TRUE(G().WaitIdle());
    EXPECT_FALSE(p->PanelOpen());
  }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }

  std::unique_ptr<PanelGame> p;
  E* box = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(ExhaustionPanel, TheEightKeysInThePicturesOrderGiveTheGlassAndClose) {
  Open();
  ExpectAllReleased();
  EXPECT_TRUE(p->Shown("SkipBtn"));
  // A first try gone wrong: the line comes once, every key pops back.
  Press(5);
  Press(2);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(E::kMoveSeconds + 0.05f);
  ExpectAllReleased();
  EXPECT_TRUE(box->list.empty());
  Press(0);  // wrong again: no line this time
  EXPECT_FALSE(G().DialogShown());
  G().Advance(E::kMoveSeconds + 0.05f);
  ExpectAllReleased();

  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    Press(kOrder[k]);
    EXPECT_FLOAT_EQ(Y(kOrder[k]), E::Pressed(kOrder[k]));
    EXPECT_FALSE(G().Switch(E::kSwitchSolved));
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "旋转"));
  Press(kOrder[7]);
  ExpectSolvedAndClosed();
}

TEST_F(ExhaustionPanel, APressedKeyTakesNoSecondTapAndKeysMovingTogetherCountInTapOrder) {
  Open();
  Press(5);
  ASSERT_TRUE(TapKey(5));  // pressed: it takes no second tap
  G().Advance(E::kMoveSeconds + 0.05f);
  EXPECT_EQ(box->list, (std::vector<int>{5}));
  // Two keys tapped before the first has finished moving: judged in tap order.
  ASSERT_TRUE(TapKey(1));
  G().Advance(0.1f);
  ASSERT_TRUE(TapKey(7));
  G().Advance(E::kMoveSeconds + 0.05f);
  EXPECT_EQ(box->list, (std::vector<int>{5, 1, 7}));
  // Right first, then wrong while the right one still moves: both pop back.
  ASSERT_TRUE(TapKey(2));
  G().Advance(0.1f);
  ASSERT_TRUE(TapKey(6));
  G().Advance(E::kMoveSeconds + 0.05f);
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(E::kMoveSeconds + 0.05f);
  ExpectAllReleased();
  EXPECT_TRUE(box->list.empty());
}

TEST_F(ExhaustionPanel, TheSkipPressesEveryKeyOnceAfterTheVideoAndASolvedBoxOffersNone) {
  Open();
  SetUpAds();
  Press(5);
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  EXPECT_FALSE(G().Switch(E::kSwitchSolved));

  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(E::kSwitchSolved)) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Frame();
  G().Frame();
  ExpectAllPressed();
  EXPECT_TRUE(G().Switch(E::kSwitchSolved));
  video.ReportReward(true);  // a second reward gives nothing more
  G().Frame();
  ExpectSolvedAndClosed();

  Reopen();
  ExpectAllPressed();
  EXPECT_FALSE(p->Shown("SkipBtn"));
  box->Press(3);  // not wired: nothing
  EXPECT_TRUE(box->list.empty());
  EXPECT_EQ(G().ItemCount(E::kItemGlass), 1);
}

// The fault: leaving stopped every tween in the game. It stops this
// panel's keys only; a move elsewhere runs to its end.
TEST_F(ExhaustionPanel, LeavingInMidPressStopsOnlyThisPanelsMovesAndForgetsTheAttempt) {
  Open();
  Node* outside = G().Base().Find("Game/UIRoot");
  ASSERT_NE(outside, nullptr);
  const Vec2 start = outside->localPosition;
  Tw::Move(outside, start + Vec2{0, 1}, 5.0f);
  Press(5);
  ASSERT_TRUE(TapKey(1));
  G().Advance(0.1f);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  G().Advance(5.1f);
  EXPECT_FLOAT_EQ(outside->localPosition.y, start.y + 1) << "the outside move ran to its end";
  Reopen();
  ExpectAllReleased();
  EXPECT_TRUE(box->list.empty());
  EXPECT_FALSE(G().Switch(E::kSwitchSolved));
}

}  // namespace
}  // namespace yh::test
