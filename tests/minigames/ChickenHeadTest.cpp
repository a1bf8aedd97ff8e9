// The front court's pecking chickens in the headless game: pecked by taps to
// 6, 2, 5, 4 in any order, the last one tapped falls and bleeds, the empty
// bowl collects the blood once; a peck too many, leaving, reopening after
// the fall, and the blood that a second bowl cannot take again.
#include <gtest/gtest.h>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "minigames/ChickenHead.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using C = ChickenHeadGame;

class ChickenHeadPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> extra = {}) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2022, [extra](SaveData& s) {
      s.itemList.push_back({C::kItemBowl, 1, false});
      s.switchList.Set(C::kSwitchWrittenOff, true);
      if (extra) extra(s);
    });
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<C>(&StageManager::SetChickenHeadGamePanel);
    ASSERT_NE(game, nullptr);
  }
  GameHarness& G() { return *p->game; }
  void Peck(int i, int times = 1) {
    for (int k = 0; k < times; ++k) {
      ASSERT_TRUE(p->Tap("Chickens/Chicken" + std::to_string(i)));
      G().Advance(0.05f);
    }
  }
  float Blood() { return game->Blood()->color.a; }
  // The fall: its line is read, the blood can be taken.
  void WatchFall() {
    G().Advance(C::kBloodSeconds + 0.1f);
    ASSERT_TRUE(G().DialogShown());
    ASSERT_TRUE(G().FinishDialog());
    ASSERT_FALSE(G().Busy());
  }
  void CollectWith(int item) {
    if (item >= 0) G().SelectItem(item);
    else G().Stage()->UnSelectItem();
    ASSERT_TRUE(p->Tap("BloodBtn"));
    G().Advance(0.1f);
    ClosePopup();
    G().Stage()->UnSelectItem();
  }
  // The popup a new item brings up, read and closed.
  void ClosePopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      G().TapNode(close);
      G().Advance(0.1f);
    }
  }

  std::unique_ptr<PanelGame> p;
  C* game = nullptr;
};

TEST_F(ChickenHeadPanel, PeckedToTheirCountsInAnyOrderTheLastOneFallsAndItsBloodFillsTheBowl) {
  Open();
  EXPECT_FLOAT_EQ(Blood(), 0);
  CollectWith(C::kItemBowl);  // nothing to collect before the fall
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 0);
  EXPECT_EQ(G().ItemCount(C::kItemBowl), 1);

  // Interleaved: the order of the pecks does not matter.
  Peck(2, 3);
  Peck(0, 6);
  Peck(3, 4);
  Peck(2, 2);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
  Peck(1, 1);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "小鸡啄米"));
  const Vec2 before = game->Chicken(1)->localPosition;
  Peck(1, 1);  // completes the counts: chicken 1 falls
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_FALSE(G().Switch(C::kSwitchWrittenOff));
  EXPECT_TRUE(G().Switch(572));
  for (int s : {571, 573, 574}) EXPECT_FALSE(G().Switch(s)) << s;
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "掉落"));
  WatchFall();
  EXPECT_FLOAT_EQ(Blood(), 1);
  const Vec2 after = game->Chicken(1)->localPosition;
  EXPECT_FLOAT_EQ(after.x - before.x, C::kMotion[1].fallOffset.x);
  EXPECT_FLOAT_EQ(after.y - before.y, C::kMotion[1].fallOffset.y);
  EXPECT_FLOAT_EQ(game->Chicken(1)->rotation, C::kMotion[1].fall);

  // Solved: pecks do nothing. A wrong item, or none, takes no blood.
  Peck(0);
  EXPECT_EQ(game->count2[0], 6);
  CollectWith(-1);
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 0);
  CollectWith(C::kItemBowl);
  EXPECT_EQ(G().ItemCount(C::kItemBowl), 0);
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 1);
  EXPECT_TRUE(G().Switch(C::kSwitchBloodTaken));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex402", 0), 1);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

// Whichever chicken falls last may lie over the middle of the blood: a tap
// there (on the blood or on the fallen chicken) still fills the bowl.
TEST_F(ChickenHeadPanel, TheBloodIsTakenWhereverTheLastChickenFell) {
  const int counts[C::kChickens] = {6, 2, 5, 4};
  for (int last = 0; last < C::kChickens; ++last) {
    SCOPED_TRACE("last pecked: chicken " + std::to_string(last));
    Open();
    for (int i = 0; i < C::kChickens; ++i)
      if (i != last) Peck(i, counts[i]);
    Peck(last, counts[last]);
    ASSERT_TRUE(G().Switch(C::kSwitchSolved));
    WatchFall();
    // The player taps the middle of the blood, whatever lies on it.
    G().SelectItem(C::kItemBowl);
    G().Base().Tap(Harness::CentreOf(*game->Blood()->GetNode()));
    G().Advance(0.1f);
    ClosePopup();
    EXPECT_EQ(G().ItemCount(C::kItemBlood), 1);
    EXPECT_EQ(G().ItemCount(C::kItemBowl), 0);
    EXPECT_TRUE(G().Switch(C::kSwitchBloodTaken));
  }
}

TEST_F(ChickenHeadPanel, APeckTooManySpoilsTheCountsUntilThePanelIsOpenedAgain) {
  Open();
  Peck(0, 7);
  Peck(1, 2);
  Peck(2, 5);
  Peck(3, 4);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved)) << "chicken 0 pecked seven times";
  Peck(0);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_EQ(game->count2, (std::array<int, 4>{0, 0, 0, 0}));
  Peck(3, 4);
  Peck(1, 2);
  Peck(0, 6);
  Peck(2, 5);
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_TRUE(G().Switch(573)) << "chicken 2 completed the counts";
}

// Reopened after the fall, whichever chicken fell lies fallen and the blood
// shows; the blood goes into one bowl only (the fault: a second bowl
// of 224 used to fill again, as the panel never read 707).
TEST_F(ChickenHeadPanel, ReopenedAfterTheFallTheFallenChickenAndTheBloodStayAndASecondBowlGetsNothing) {
  for (int fell = 0; fell < C::kChickens; ++fell) {
    SCOPED_TRACE(fell);
    Open([fell](SaveData& s) {
      s.switchList.Set(C::kSwitchSolved, true);
      s.switchList.Set(C::kSwitchFell[fell], true);
    });
    EXPECT_FLOAT_EQ(Blood(), 1);
    EXPECT_FLOAT_EQ(game->Chicken(fell)->rotation, C::kMotion[fell].fall);
    for (int other = 0; other < C::kChickens; ++other) {
      if (other == fell) continue;
      EXPECT_FLOAT_EQ(game->Chicken(other)->rotation, 0) << other;
    }
    Peck((fell + 1) % C::kChickens);
    EXPECT_EQ(game->count2[(fell + 1) % C::kChickens], 0) << "no pecks once solved";
  }

  Open([](SaveData& s) {
    s.switchList.Set(C::kSwitchSolved, true);
    s.switchList.Set(574, true);
  });
  CollectWith(C::kItemBowl);
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 1);
  // A second bowl (however it came) and the blood already taken: nothing.
  G().Game().AddItem(C::kItemBowl, 1);
  G().Advance(0.1f);
  ClosePopup();
  CollectWith(C::kItemBowl);
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 1);
  EXPECT_EQ(G().ItemCount(C::kItemBowl), 1);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  CollectWith(C::kItemBowl);
  EXPECT_EQ(G().ItemCount(C::kItemBlood), 1);
}

// Leaving stops this panel's own moves only: a tween elsewhere in the game
// keeps running (the exit used to stop every tween there was).
TEST_F(ChickenHeadPanel, LeavingInMidPeckStopsOnlyThisPanelsMoves) {
  Open();
  Node* outside = G().Base().Find("Game/UIRoot");
  ASSERT_NE(outside, nullptr);
  const Vec2 start = outside->localPosition;
  Tw::Move(outside, start + Vec2{0, 1}, 5.0f);
  Peck(0);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  G().Advance(5.1f);
  EXPECT_FLOAT_EQ(outside->localPosition.y, start.y + 1) << "the outside move ran to its end";
}

}  // namespace
}  // namespace yh::test
