// The old tree in the headless game: the stains washed with the bottle of
// water (the rainwater given with the switch, the player held until then),
// the seventeen carved tiles turned by taps until the carving is whole and
// the slab slides aside, the paid skip once the tiles are free, the fire
// lit at the roots and the iron box taken from its ashes; leaving and
// reopening in each state.
#include <gtest/gtest.h>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/TreeHoles.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using H = TreeHoles;

class TreeHolesPanel : public ::testing::Test {
 protected:
  void TearDown() override { ADManager::Instance().Shutdown(); }
  void Open(std::function<void(SaveData&)> extra = {}) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter3_panels", 3002, [extra](SaveData& s) {
      s.itemList.push_back({H::kItemWater, 1, false});
      s.itemList.push_back({H::kItemFireStarter, 1, false});
      s.itemList.push_back({316, 1, false});
      s.switchList.Set(H::kSwitchColdMist, true);
      if (extra) extra(s);
    });
    Reopen();
  }
  void Reopen() {
    tree = p->OpenBySetter<H>(&StageManager::SetTreeHoleGamePanel);
    ASSERT_NE(tree, nullptr);
  }
  void LeaveAndReopen() {
    ASSERT_TRUE(p->Tap("ExitBtn"));
    ASSERT_TRUE(G().WaitIdle());
    ASSERT_FALSE(p->PanelOpen());
    Reopen();
  }
  GameHarness& G() { return *p->game; }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  void ClosePopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      G().TapNode(close);
      G().Advance(0.1f);
    }
  }
  void TapTile(int i) {
    ASSERT_TRUE(p->Tap("Window/Bg/Hexagon/Tile" + std::to_string(i)));
    G().Advance(0.02f);
  }
  // Taps a tile round until it shows its answer, as a player turning it
  // until its grooves meet its neighbours'.
  void TurnRight(int i) {
    for (int k = 0; k < 6 && tree->Angle(i) != tree->answer[i]; ++k) TapTile(i);
    ASSERT_EQ(tree->Angle(i), tree->answer[i]);
  }
  void Wash() {
    G().SelectItem(H::kItemWater);
    ASSERT_TRUE(p->Tap("Window/Bg/Stains"));
    G().Advance(H::kWashSeconds + 0.1f);
    ASSERT_TRUE(G().FinishDialog());
    ClosePopup();
    ASSERT_TRUE(G().WaitIdle());
  }
  float Flame(int k) { return tree->fire->Children()[k]->Get<Image>()->color.a; }

  std::unique_ptr<PanelGame> p;
  H* tree = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(TreeHolesPanel, WashedTheTilesTurnUntilTheCarvingIsWholeAndTheSlabSlidesAside) {
  Open();
  EXPECT_TRUE(p->Shown("Window/Bg/Stains"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  // The stains over the tiles: a wrong item says so and washes nothing.
  G().SelectItem(316);
  ASSERT_TRUE(p->Tap("Window/Bg/Stains"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "树皮上的污渍洗不掉。");
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Switch(H::kSwitchWashed));

  G().SelectItem(H::kItemWater);
  ASSERT_TRUE(p->Tap("Window/Bg/Stains"));
  G().Advance(0.1f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "泼水声"));
  G().Advance(H::kWashSeconds);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "污渍下面是刻痕。");
  ASSERT_TRUE(G().FinishDialog());
  ClosePopup();
  EXPECT_TRUE(G().Switch(H::kSwitchWashed));
  EXPECT_EQ(G().ItemCount(H::kItemWater), 0);
  EXPECT_EQ(G().ItemCount(H::kItemRainwater), 1);
  EXPECT_FALSE(p->Shown("Window/Bg/Stains"));
  EXPECT_TRUE(p->Shown("SkipBtn"));

  // Every tile but the last; the picture stays until all match at once.
  for (int i = 0; i < H::kTiles - 1; ++i) TurnRight(i);
  EXPECT_FALSE(G().Switch(H::kSwitchSolved));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "效果音2"));
  ASSERT_NE(tree->Angle(16), tree->answer[16]) << "the template starts the last tile turned";
  TurnRight(16);
  EXPECT_TRUE(G().Switch(H::kSwitchSolved));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "移动"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  G().Advance(H::kSlideSeconds + 0.1f);
  EXPECT_FLOAT_EQ(tree->bg->localPosition.x, H::kSolvedX);
  // Solved: taps turn nothing.
  const int before = tree->Angle(0);
  tree->Turn(0);
  EXPECT_EQ(tree->Angle(0), before);

  LeaveAndReopen();
  EXPECT_FLOAT_EQ(tree->bg->localPosition.x, H::kSolvedX);
  for (int i = 0; i < H::kTiles; ++i) EXPECT_EQ(tree->Angle(i), tree->answer[i]) << i;
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("Window/Bg/Stains"));
}

TEST_F(TreeHolesPanel, ATapTurnsATileASixthClockwiseAndSixBringItBack) {
  Open([](SaveData& s) { s.switchList.Set(H::kSwitchWashed, true); });
  int zero = -1;
  for (int i = 0; i < H::kTiles && zero < 0; ++i)
    if (tree->Angle(i) == 0) zero = i;
  ASSERT_GE(zero, 0) << "the template has a tile starting at 0 degrees";
  const int expected[] = {300, 240, 180, 120, 60, 0};
  for (int a : expected) {
    TapTile(zero);
    EXPECT_EQ(tree->Angle(zero), a);
  }
  // Tile angles are not saved before the solve.
  TapTile(zero);
  LeaveAndReopen();
  EXPECT_EQ(tree->Angle(zero), 0);
}

// The fault: leaving during the wash's fade or its line kept the
// switch and lost the rainwater the cooking pots need.
TEST_F(TreeHolesPanel, TheWashCannotBeLeftHalfwayAndGivesTheRainwaterWithItsSwitch) {
  Open();
  G().SelectItem(H::kItemWater);
  ASSERT_TRUE(p->Tap("Window/Bg/Stains"));
  G().Advance(0.5f);
  EXPECT_TRUE(G().Busy());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.7f);
  EXPECT_TRUE(p->PanelOpen()) << "left during the fade";
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().Switch(H::kSwitchWashed), G().ItemCount(H::kItemRainwater) == 1);
  ASSERT_TRUE(G().FinishDialog());
  ClosePopup();
  EXPECT_TRUE(G().Switch(H::kSwitchWashed));
  EXPECT_EQ(G().ItemCount(H::kItemRainwater), 1);
  EXPECT_EQ(G().ItemCount(H::kItemWater), 0);
  EXPECT_FALSE(G().Busy());
  // Washed once: the water cannot be had twice.
  LeaveAndReopen();
  EXPECT_FALSE(p->Shown("Window/Bg/Stains"));
  EXPECT_TRUE(p->Shown("SkipBtn"));
  tree->Wash();
  EXPECT_EQ(G().ItemCount(H::kItemRainwater), 1);
}

TEST_F(TreeHolesPanel, TheSkipWaitsForTheWashSolvesTheTilesOnceAndIsNotOfferedAgain) {
  Open();
  SetUpAds();
  EXPECT_FALSE(p->Shown("SkipBtn")) << "skipping before the wash would strand the rainwater";
  Wash();
  TapTile(3);
  ASSERT_TRUE(p->Shown("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(H::kSwitchSolved)) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Frame();
  G().Frame();
  EXPECT_TRUE(G().Switch(H::kSwitchSolved));
  for (int i = 0; i < H::kTiles; ++i) EXPECT_EQ(tree->Angle(i), tree->answer[i]) << i;
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  video.ReportReward(true);  // a second reward changes nothing
  G().Advance(H::kSlideSeconds + 0.1f);
  EXPECT_FLOAT_EQ(tree->bg->localPosition.x, H::kSolvedX);
  EXPECT_EQ(G().ItemCount(H::kItemRainwater), 1);
  LeaveAndReopen();
  EXPECT_FALSE(p->Shown("SkipBtn"));
}

TEST_F(TreeHolesPanel, TheFireIsLitAtTheRootsAndOnceBurntOutItsAshesHoldTheBoxOnce) {
  Open();
  ASSERT_TRUE(p->Tap("Btn1"));
  G().Advance(0.1f);
  EXPECT_EQ(G().DialogText(), "树洞里有股腥味。");
  ASSERT_TRUE(G().FinishDialog());

  G().SelectItem(316);
  ASSERT_TRUE(p->Tap("Btn2"));
  G().Advance(0.1f);
  EXPECT_EQ(G().DialogText(), "得先生火。");
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Switch(H::kSwitchFireLit));

  G().SelectItem(H::kItemFireStarter);
  ASSERT_TRUE(p->Tap("Btn2"));
  G().Advance(0.1f);
  EXPECT_TRUE(G().Switch(H::kSwitchFireLit));
  EXPECT_TRUE(G().Switch(H::kSwitchFireOn));
  EXPECT_FALSE(G().Switch(H::kSwitchColdMist));
  EXPECT_EQ(G().ItemCount(H::kItemFireStarter), 0);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "烧火"));
  EXPECT_FALSE(G().DialogShown());
  G().Advance(H::kFireLineAfter);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "火烧起来了。");
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(H::kFireSeconds);
  EXPECT_FLOAT_EQ(Flame(0), 1);
  LeaveAndReopen();
  EXPECT_FLOAT_EQ(Flame(0), 1) << "still burning";
  EXPECT_FLOAT_EQ(Flame(1), 1);
  ASSERT_TRUE(p->Tap("Btn2"));  // lit once only, and nothing to take yet
  G().Advance(0.1f);
  EXPECT_FALSE(G().DialogShown());

  // The story lets it burn out (2064): the ashes, and the box in them.
  G().Game().SetSwitch(H::kSwitchBurntOut, true);
  LeaveAndReopen();
  EXPECT_FLOAT_EQ(Flame(0), 0);
  Image* spot = tree->btn2->GetNode()->Get<Image>();
  EXPECT_EQ(spot->sprite, tree->sprite);
  ASSERT_TRUE(p->Tap("Btn2"));
  G().Advance(0.1f);
  EXPECT_EQ(G().DialogText(), "灰里有个铁盒。");
  EXPECT_FALSE(G().Switch(H::kSwitchBoxTaken));
  ASSERT_TRUE(G().FinishDialog());
  ClosePopup();
  EXPECT_TRUE(G().Switch(H::kSwitchBoxTaken));
  EXPECT_EQ(G().ItemCount(H::kItemBox), 1);
  EXPECT_EQ(spot->sprite, tree->emptySprite);
  ASSERT_TRUE(p->Tap("Btn2"));
  G().Advance(0.1f);
  EXPECT_FALSE(G().DialogShown());
  LeaveAndReopen();
  EXPECT_EQ(tree->btn2->GetNode()->Get<Image>()->sprite, tree->emptySprite) << "the box does not come back";
  ASSERT_TRUE(p->Tap("Btn2"));
  G().Advance(0.1f);
  EXPECT_EQ(G().ItemCount(H::kItemBox), 1);
}

}  // namespace
}  // namespace yh::test
