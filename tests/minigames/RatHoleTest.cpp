// The rat hole in the headless game over the real chapter-one data: the face
// on the first visit (the panel cannot be left until it has closed itself),
// the hook on later visits, the empty hole, and a panel replaced mid-hook.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "engine/scene/Input.h"
#include "harness/GuidePointer.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/RatHole.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

constexpr int kMap = 1006;
constexpr int kHoleEvent = 1038;
// After the hell money burns (12) the hole is back as an object of its own.
constexpr int kReopenedHoleEvent = 1141;

// 206: the diary's photo taken, which the hole waits for.
void FirstVisit(SaveData& s) {
  s.switchList.Set(206, true);
  s.switchList.Set(314, true);
  s.variableList.Set(5, 13);
}

void LaterVisit(SaveData& s) {
  s.switchList.Set(206, true);
  s.switchList.Set(313, true);
  s.switchList.Set(314, true);
  s.switchList.Set(12, true);
  s.variableList.Set(5, 15);
  s.itemList = {ItemState{111, 1, false}, ItemState{2, 1, false}};
}

TEST(RatHole, TheFaceLeapsOutAndThePanelClosesItselfWithNoWayOutBefore) {
  HousePanels p(kMap, FirstVisit);
  RatHole* hole = p.OpenByEvent<RatHole>(kHoleEvent);
  ASSERT_NE(hole, nullptr);
  EXPECT_TRUE(p.Shown("BigCoin"));
  EXPECT_FALSE(p.Shown("CoinSpot/SmallCoin"));
  ASSERT_TRUE(p.Tap("BigCoin"));
  EXPECT_TRUE(p.game->DialogShown());
  EXPECT_NE(p.game->DialogText().find("铜钱"), std::string::npos);
  ASSERT_TRUE(p.game->FinishDialog());
  EXPECT_TRUE(p.Shown("GhostObj"));
  EXPECT_FALSE(p.Shown("BigCoin")) << "the coin's glint must not shine through the face";
  // The face grows for 1.5 s; the exit is refused all the while.
  for (float t : {0.3f, 0.6f, 0.3f}) {
    p.game->Advance(t);
    hole->Leave();  // the face covers the button; the close itself must refuse
    EXPECT_TRUE(p.PanelOpen());
  }
  EXPECT_NEAR(hole->ghostObj->scale.x, RatHole::kGhostScale, 0.05f);
  EXPECT_TRUE(EffectPlayed(p.game->AudioDevice(), "惊吓音效"));
  p.game->Advance(1.5f);
  EXPECT_FALSE(p.PanelOpen());
  EXPECT_TRUE(p.game->Switch(313));
  EXPECT_FALSE(p.game->Switch(314)) << "the hole is gone from the wall";
  EXPECT_TRUE(p.game->Switch(374));
}

TEST(RatHole, TheSmallCoinNeedsTheHookAndComesOutWithIt) {
  HousePanels p(kMap, LaterVisit);
  RatHole* hole = p.OpenByEvent<RatHole>(kReopenedHoleEvent);
  ASSERT_NE(hole, nullptr);
  EXPECT_FALSE(p.Shown("BigCoin"));
  ASSERT_TRUE(p.Shown("CoinSpot/SmallCoin"));
  // The coin lies small and deep, but a finger anywhere in 88 x 88 around it
  // reaches it.
  {
    Node* coin = p.Find("CoinSpot/SmallCoin");
    const WorldBox b = BoxOf(*coin);
    const Vec2 c{(b.left + b.right) / 2, (b.bottom + b.top) / 2};
    for (Vec2 d : {Vec2{-43, -43}, Vec2{43, 43}, Vec2{-43, 43}, Vec2{43, -43}, Vec2{0, 0}}) {
      Node* hit = ClickTargetOf(p.game->GetEngine().GetInput().UnderPointer(c + d));
      EXPECT_EQ(hit, coin) << "a tap at " << d.x << ", " << d.y << " from the coin misses it";
    }
  }
  // Bare hands and the wrong item: too deep, and the hand is emptied.
  for (int item : {-1, 2}) {
    SCOPED_TRACE(item);
    if (item >= 0) p.game->SelectItem(item);
    ASSERT_TRUE(p.Tap("CoinSpot/SmallCoin"));
    EXPECT_NE(p.game->DialogText().find("太深了"), std::string::npos);
    ASSERT_TRUE(p.game->FinishDialog());
    EXPECT_EQ(p.game->Stage()->SelectItemIndex, -1);
    EXPECT_EQ(p.game->ItemCount(2), 1) << "a wrong item stays owned";
  }
  p.game->SelectItem(RatHole::kItemHook);
  ASSERT_TRUE(p.Tap("CoinSpot/SmallCoin"));
  EXPECT_TRUE(p.game->Busy());
  p.game->Advance(0.3f);
  p.Tap("ExitBtn");  // refused while the hook works
  p.game->Advance(1.7f);
  EXPECT_EQ(p.game->ItemCount(RatHole::kItemCoin), 0) << "the sequence ends at 2.2 s";
  EXPECT_NEAR(hole->smallCoin->GetNode()->scale.x, 1.0f, 1e-3f) << "pulled out to full size";
  p.game->Advance(0.3f);
  EXPECT_TRUE(p.PanelOpen());
  EXPECT_EQ(p.game->ItemCount(RatHole::kItemHook), 0);
  EXPECT_EQ(p.game->ItemCount(RatHole::kItemCoin), 1);
  EXPECT_TRUE(p.game->Switch(315));
  EXPECT_FALSE(p.Shown("CoinSpot/SmallCoin"));
  EXPECT_FALSE(p.game->Busy());
  p.CloseItemPopup();
  ASSERT_TRUE(p.Tap("ExitBtn"));
  p.game->Advance(1.0f);
  EXPECT_FALSE(p.PanelOpen());

  // Later openings: the hole is empty.
  p.game->WaitIdle();
  p.OpenByEvent<RatHole>(kReopenedHoleEvent);
  EXPECT_FALSE(p.Shown("BigCoin"));
  EXPECT_FALSE(p.Shown("CoinSpot/SmallCoin"));
}

TEST(RatHole, APanelReplacedMidHookGivesNothingAndRunsNothing) {
  HousePanels p(kMap, LaterVisit);
  ASSERT_NE(p.OpenByEvent<RatHole>(kReopenedHoleEvent), nullptr);
  p.game->SelectItem(RatHole::kItemHook);
  ASSERT_TRUE(p.Tap("CoinSpot/SmallCoin"));
  p.game->Advance(0.5f);
  p.game->Stage()->SetPigHeadPanel();
  p.game->Advance(3);
  EXPECT_EQ(p.game->ItemCount(RatHole::kItemCoin), 0);
  EXPECT_FALSE(p.game->Switch(315));
}

}  // namespace
}  // namespace yh::test
