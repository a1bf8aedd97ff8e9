// The scroll room's hanging pictures in the headless game: the white vase on
// the stand and the flowers in it by taps, then each scroll slid by taps to
// the length where its plum is open (the blossoms count 一九八七); a wrong
// item or none on the stand or the vase, a scroll before the flowers, the
// turn past the last height, the seals' lines, the two pages, reopening.
#include <gtest/gtest.h>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/HangingPictures.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using H = HangingPicturesGame;
// Page one's scrolls: the height each opens at and the one where its plum is
// open (tools/art/puzzles/scrolls.py START and OPEN_AT).
constexpr int kStart[] = {0, 1, 2, 1};
constexpr int kOpenAt[] = {2, 0, 1, 2};
constexpr int kSealGroups[2][4] = {{1158, 1159, 1160, 1161}, {1163, 1164, 1165, 1166}};

class HangingPicturesPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> extra = {}) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2031, [extra](SaveData& s) {
      s.itemList.push_back({H::kItemVase, 1, false});
      s.itemList.push_back({H::kItemFlowers, 1, false});
      if (extra) extra(s);
    });
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<H>(&StageManager::SetHangingPictureGame);
    ASSERT_NE(game, nullptr);
  }
  GameHarness& G() { return *p->game; }
  std::string Scroll(int page, int k) { return (page ? "Page02/Scroll" : "Page01/Scroll") + std::to_string(k); }
  FlowerPicture* Picture(int page, int k) { return p->Find(Scroll(page, k))->Get<FlowerPicture>(); }
  float PictureY(int page, int k) { return Picture(page, k)->selfPictures->localPosition.y; }
  float HeightY(int page, int k, int n) { return Picture(page, k)->posList[n]->localPosition.y; }
  void Slide(int page, int k) {
    ASSERT_TRUE(p->Tap(Scroll(page, k) + "/SlideBtn"));
    G().Advance(FlowerPicture::kSlideSeconds + 0.05f);
    ASSERT_FALSE(G().Busy());
  }
  // The line shown now, read to its end; false when none shows.
  bool ReadLine() {
    G().Advance(0.1f);
    if (!G().DialogShown()) return false;
    return G().FinishDialog();
  }
  void Use(int item, const char* path) {
    if (item >= 0) G().SelectItem(item);
    ASSERT_TRUE(p->Tap(path));
  }
  void TurnPage(const char* button) {
    ASSERT_TRUE(p->Tap(button));
    ASSERT_TRUE(G().WaitIdle());
  }

  std::unique_ptr<PanelGame> p;
  H* game = nullptr;
};

TEST_F(HangingPicturesPanel, TheVaseAndTheFlowersThenTheScrollsSlidToTheirOpenPlums) {
  Open();
  EXPECT_TRUE(p->Shown("Stand/PutBottleBtn"));
  EXPECT_FALSE(p->Shown("Stand/EmptyBottle"));
  EXPECT_FALSE(p->Shown("Stand/FlowerBottle"));
  EXPECT_TRUE(p->Shown("Page01"));
  EXPECT_FALSE(p->Shown("Page02"));
  EXPECT_FALSE(p->Shown("PreBtn"));
  EXPECT_TRUE(p->Shown("NextBtn"));
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(PictureY(0, k), HeightY(0, k, kStart[k])) << k;

  // Before the flowers every scroll only says the stand is empty.
  ASSERT_TRUE(p->Tap(Scroll(0, 0) + "/SlideBtn"));
  EXPECT_TRUE(ReadLine());
  EXPECT_FLOAT_EQ(PictureY(0, 0), HeightY(0, 0, kStart[0]));

  // The stand takes the vase only: none, or the flowers, is refused (and the hand empties).
  Use(-1, "Stand/PutBottleBtn");
  EXPECT_TRUE(ReadLine());
  Use(H::kItemFlowers, "Stand/PutBottleBtn");
  EXPECT_TRUE(ReadLine());
  EXPECT_EQ(G().Stage()->SelectItemIndex, -1);
  EXPECT_EQ(G().ItemCount(H::kItemFlowers), 1);
  EXPECT_FALSE(G().Switch(H::kSwitchVase));
  Use(H::kItemVase, "Stand/PutBottleBtn");
  G().Advance(H::kFadeSeconds + 0.05f);
  EXPECT_TRUE(G().Switch(H::kSwitchVase));
  EXPECT_EQ(G().ItemCount(H::kItemVase), 0);
  EXPECT_FALSE(p->Shown("Stand/PutBottleBtn"));
  EXPECT_TRUE(p->Shown("Stand/EmptyBottle"));
  EXPECT_FLOAT_EQ(game->emptyBottle->GetNode()->Get<Image>()->color.a, 1);

  // The vase takes the flowers only; the scrolls still wait for them.
  Use(-1, "Stand/EmptyBottle");
  EXPECT_TRUE(ReadLine());
  ASSERT_TRUE(p->Tap(Scroll(0, 1) + "/SlideBtn"));
  EXPECT_TRUE(ReadLine());
  Use(H::kItemFlowers, "Stand/EmptyBottle");
  G().Advance(H::kFadeSeconds + 0.05f);
  EXPECT_TRUE(G().Switch(H::kSwitchFlowers));
  EXPECT_TRUE(G().Switch(H::kSwitchFlowersStory));
  EXPECT_EQ(G().ItemCount(H::kItemFlowers), 0);
  EXPECT_TRUE(p->Shown("Stand/FlowerBottle"));
  EXPECT_FALSE(p->Shown("Stand/EmptyBottle"));
  EXPECT_FALSE(G().Busy());

  // Each scroll slid to the height where its plum is open: 1, 9, 8, 7.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    for (int n = kStart[k]; n != kOpenAt[k]; n = (n + 1) % 3) Slide(0, k);
    EXPECT_FLOAT_EQ(PictureY(0, k), HeightY(0, k, kOpenAt[k]));
    EXPECT_EQ(Picture(0, k)->index, kOpenAt[k]);
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "移动"));
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(HangingPicturesPanel, AScrollGoesRoundItsHeightsAndEachSealSaysItsOwnLine) {
  Open([](SaveData& s) {
    s.switchList.Set(H::kSwitchVase, true);
    s.switchList.Set(H::kSwitchFlowers, true);
  });
  EXPECT_TRUE(p->Shown("Stand/FlowerBottle"));
  EXPECT_FALSE(p->Shown("Stand/PutBottleBtn"));
  // Three taps bring a scroll back to where it started; a tap in mid-slide is refused.
  const int start = Picture(0, 2)->index;
  ASSERT_TRUE(p->Tap(Scroll(0, 2) + "/SlideBtn"));
  G().Advance(0.2f);
  EXPECT_TRUE(G().Busy());
  p->Tap(Scroll(0, 2) + "/SlideBtn");
  G().Advance(FlowerPicture::kSlideSeconds);
  EXPECT_EQ(Picture(0, 2)->index, (start + 1) % 3) << "the tap in mid-slide did nothing";
  Slide(0, 2);
  Slide(0, 2);
  EXPECT_EQ(Picture(0, 2)->index, start);
  EXPECT_FLOAT_EQ(PictureY(0, 2), HeightY(0, 2, start));

  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    if (page == 1) {
      TurnPage("NextBtn");
      EXPECT_FALSE(p->Shown("Page01"));
      EXPECT_TRUE(p->Shown("Page02"));
      EXPECT_TRUE(p->Shown("PreBtn"));
      EXPECT_FALSE(p->Shown("NextBtn"));
      Slide(1, 3);
      EXPECT_EQ(Picture(1, 3)->index, 1);
    }
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Picture(page, k)->curDialogIndex, kSealGroups[page][k]);
      ASSERT_TRUE(p->Tap(Scroll(page, k) + "/SealBtn"));
      EXPECT_TRUE(ReadLine()) << "seal " << k;
    }
  }
  TurnPage("PreBtn");
  EXPECT_TRUE(p->Shown("Page01"));
  EXPECT_FALSE(p->Shown("PreBtn"));
}

TEST_F(HangingPicturesPanel, ReopenedTheVaseAndFlowersStayAndTheScrollsHangAsFound) {
  Open([](SaveData& s) { s.switchList.Set(H::kSwitchVase, true); });
  EXPECT_TRUE(p->Shown("Stand/EmptyBottle"));
  EXPECT_FLOAT_EQ(game->emptyBottle->GetNode()->Get<Image>()->color.a, 1) << "opaque when found placed";
  Use(H::kItemFlowers, "Stand/EmptyBottle");
  G().Advance(H::kFadeSeconds + 0.05f);
  Slide(0, 0);
  Slide(0, 3);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_TRUE(p->Shown("Stand/FlowerBottle"));
  EXPECT_FLOAT_EQ(game->flowerBottle->color.a, 1);
  EXPECT_FALSE(p->Shown("Stand/EmptyBottle"));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Picture(0, k)->index, kStart[k]) << k;
    EXPECT_FLOAT_EQ(PictureY(0, k), HeightY(0, k, kStart[k])) << k;
  }
}

}  // namespace
}  // namespace yh::test
