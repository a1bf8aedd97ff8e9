// The great toad at the temple pool in the headless game: pricked with the
// silver needle behind its eye, its white fluid caught in the mulberry juice;
// the close-ups and the exit that puts them away first, the juice that does
// nothing before the fluid is out, leaving and reopening after the prick,
// and the catch with 1037 already on as chapter three starts with it.
#include <gtest/gtest.h>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/Toad.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using T = Toad;

class ToadPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> extra = {}) {
    p = std::make_unique<PanelGame>("chapter3_panels", 3004, [extra](SaveData& s) {
      s.itemList.push_back({T::kItemNeedle, 1, false});
      s.itemList.push_back({T::kItemJuice, 1, false});
      s.itemList.push_back({316, 1, false});
      if (extra) extra(s);
    });
    Reopen();
  }
  void Reopen() {
    toad = p->OpenBySetter<T>(&StageManager::SetToadPanel);
    ASSERT_NE(toad, nullptr);
  }
  GameHarness& G() { return *p->game; }
  // The item in hand (or none) used on the gland.
  void Use(int item) {
    if (item >= 0) G().SelectItem(item);
    else G().Stage()->UnSelectItem();
    ASSERT_TRUE(p->Tap("UseItemBtn"));
    G().Advance(0.05f);
  }
  void ClosePopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      G().TapNode(close);
      G().Advance(0.1f);
    }
  }
  float White() { return toad->white->color.a; }
  void LeaveAndReopen() {
    ASSERT_TRUE(p->Tap("ExitBtn"));
    ASSERT_TRUE(G().WaitIdle());
    ASSERT_FALSE(p->PanelOpen());
    Reopen();
  }

  std::unique_ptr<PanelGame> p;
  T* toad = nullptr;
};

TEST_F(ToadPanel, PrickedWithTheNeedleItsFluidIsCaughtInTheJuiceEvenWith1037AlreadyOn) {
  // The chapter-three start has 1037 on: the catch must not care.
  Open([](SaveData& s) { s.switchList.Set(T::kSwitchCollected, true); });
  EXPECT_FLOAT_EQ(White(), 0);

  // Before the prick the juice and a wrong item do nothing.
  Use(T::kItemJuice);
  Use(316);
  Use(-1);
  EXPECT_EQ(G().ItemCount(T::kItemJuice), 1);
  EXPECT_EQ(G().ItemCount(T::kItemToadJuice), 0);
  EXPECT_FALSE(toad->isRun);

  const Vec2 start = toad->needle->GetNode()->localPosition;
  Use(T::kItemNeedle);
  EXPECT_TRUE(toad->isRun);
  EXPECT_TRUE(G().Busy());
  // Mid-prick: the juice, the close-ups and the exit are refused.
  G().Advance(1.0f);
  Use(T::kItemJuice);
  EXPECT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.1f);
  EXPECT_TRUE(p->PanelOpen());
  G().Advance(3.2f);  // in and out: the needle has done, the fluid fades in
  EXPECT_TRUE(G().Switch(T::kSwitchPricked));
  EXPECT_EQ(G().ItemCount(T::kItemNeedle), 0);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "效果音5"));
  EXPECT_GT(White(), 0);
  EXPECT_LT(White(), 1);
  Use(T::kItemJuice);  // not while the fluid is still coming
  EXPECT_EQ(G().ItemCount(T::kItemToadJuice), 0);
  G().Advance(1.7f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "白浆流了出来。");
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(toad->isRun);
  EXPECT_FALSE(G().Busy());
  EXPECT_FLOAT_EQ(White(), 1);
  const Vec2 end = toad->needle->GetNode()->localPosition;
  EXPECT_FLOAT_EQ(end.x - start.x, T::kNeedleDx);
  EXPECT_FLOAT_EQ(end.y - start.y, T::kNeedleDy);

  Use(T::kItemJuice);
  ClosePopup();
  EXPECT_EQ(G().ItemCount(T::kItemJuice), 0);
  EXPECT_EQ(G().ItemCount(T::kItemToadJuice), 1);
  EXPECT_TRUE(G().Switch(T::kSwitchCollected));
  EXPECT_EQ(G().ItemCount(316), 1);
}

TEST_F(ToadPanel, TheExitPutsAwayAnOpenCloseUpBeforeItClosesThePanel) {
  Open();
  ASSERT_TRUE(p->Tap("HeadBtn"));
  G().Advance(0.1f);
  EXPECT_TRUE(p->Shown("Head"));
  EXPECT_FALSE(G().DialogShown());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.5f);
  EXPECT_FALSE(p->Shown("Head"));
  ASSERT_TRUE(p->PanelOpen());

  // The belly's line only the first time.
  ASSERT_TRUE(p->Tap("BellyBtn"));
  G().Advance(0.1f);
  EXPECT_TRUE(p->Shown("Belly"));
  EXPECT_TRUE(G().Switch(T::kSwitchBellySeen));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "蟾蜍的肚子一鼓一鼓。");
  ASSERT_TRUE(G().FinishDialog());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.5f);
  EXPECT_FALSE(p->Shown("Belly"));
  ASSERT_TRUE(p->Tap("BellyBtn"));
  G().Advance(0.1f);
  EXPECT_FALSE(G().DialogShown());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.5f);
  ASSERT_TRUE(p->PanelOpen());

  // No close-up open: the panel closes.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(ToadPanel, APrickedToadShowsItsFluidAtOnceWhenOpenedAgain) {
  Open();
  Use(T::kItemNeedle);
  G().Advance(6.2f);
  ASSERT_TRUE(G().FinishDialog());
  LeaveAndReopen();
  EXPECT_FLOAT_EQ(White(), 1);
  Use(T::kItemJuice);
  ClosePopup();
  EXPECT_EQ(G().ItemCount(T::kItemToadJuice), 1);
  EXPECT_EQ(G().ItemCount(T::kItemJuice), 0);
}

}  // namespace
}  // namespace yh::test
