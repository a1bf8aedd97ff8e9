// The bag on the mountain path in the headless game: the vines that only
// the wood knife cuts, the two rings turned by taps on their hubs until
// every tile sits in its engraved socket, the busy quarter turn, a ring that
// comes right while the other is still wrong, the reset, the paid skip, the
// water and the food, and opening the bag again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/BagGame.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using B = BagGameObj;

// The tiles as the template lays them out (socket k holds tile kStart[k]),
// the tile each socket wants, and the fewest turns that open the bag.
const std::vector<int> kStart = {5, 3, 2, 0, 6, 1, 4};
// Sockets 1 and 2 want each other's number; the other sockets want their own.
const std::vector<int> kTarget = {0, 2, 1, 3, 4, 5, 6};
// Each letter is a quarter turn of the left or right ring. LLL carries tile 5 into socket 3, which
// both rings share. RR trades it for tile 1 from socket 5 and swaps tiles 6 and 4 into place. LL
// then brings the left ring's tiles home.
const std::string kSolution = "LLLRRLL";

class BagPanel : public ::testing::Test {
 protected:
  // Starts a new game with the chapter variable at 2 and opens the panel. The old game is
  // destroyed first, because make_unique would otherwise build the new one while the old one still
  // lives, and both would share singletons such as ADManager.
  void Open(std::function<void(SaveData&)> more = {}) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter3_panels", 3000, [more](SaveData& s) {
      s.variableList.Set(B::kChapterVariable, 2);
      if (more) more(s);
    });
    Reopen();
  }
  void OpenCut() {
    Open([](SaveData& s) { s.switchList.Set(B::kSwitchVinesCut, true); });
    ViewBag();
  }
  // Sets bag again, so call it after Leave before touching the panel. An ASSERT that fails in a
  // helper ends that helper only; the test body carries on.
  void Reopen() {
    bag = p->OpenBySetter<B>(&StageManager::SetBagGamePanel);
    ASSERT_NE(bag, nullptr);
  }
  void Leave() {
    ASSERT_TRUE(p->Tap("ExitBtn"));
    G().Advance(1.0f);
    ASSERT_FALSE(p->PanelOpen());
    ASSERT_TRUE(G().WaitIdle());
  }
  // The item popup that a found item opens over the panel.
  void CloseItemPopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    ASSERT_NE(close, nullptr);
    // Tapping an inactive node fails the test, so a popup that is already closed is left alone.
    if (close->ActiveInHierarchy()) {
      ASSERT_TRUE(G().TapNode(close));
    }
    G().Advance(0.5f);
  }
  // ADManager was given pointers to the fakes and to the engine. TearDown runs before the
  // fixture's members are destroyed, so the manager is shut down while they still exist.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  // Needs an open game, since it hands over that game's engine. The reported load and the frame
  // after it come before any skip is tapped, so a video is ready to show.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  void ViewBag() {
    ASSERT_TRUE(p->Tap("BagBtn"));
    G().Frame();
    ASSERT_TRUE(p->Shown("BagObj"));
  }
  // One quarter turn by a tap on the ring's hub, and the settling after it.
  void Turn(char ring) {
    ASSERT_TRUE(p->Tap(ring == 'L' ? "BagObj/LeftIcon/Hub" : "BagObj/RightIcon/Hub"));
    // Longer than a quarter turn takes. With a shorter wait the next tap could fall inside the
    // turn and be ignored, and a sequence would lose a letter.
    G().Advance(0.7f);
  }
  void Turns(const std::string& rings) {
    for (char r : rings) Turn(r);
  }
  // Reads the tile number held by each socket, in socket order. An empty socket gives -1, which
  // matches no tile, so a comparison fails instead of following a null pointer.
  std::vector<int> Tiles() const {
    std::vector<int> out;
    for (const BagGameIcon* slot : bag->iconList) out.push_back(slot->selfIndex ? slot->selfIndex->iconIndex : -1);
    return out;
  }
  // Where the tiles are drawn: each tile's node sits on the centre of the
  // socket that holds it.
  void ExpectTilesDrawnInPlace() {
    for (const BagGameIcon* slot : bag->iconList) {
      Node* tile = slot->selfIndex->GetNode();
      EXPECT_EQ(tile->Parent(), slot->GetNode());
      EXPECT_NEAR(tile->localPosition.x, 0, 0.5f);
      EXPECT_NEAR(tile->localPosition.y, 0, 0.5f);
    }
  }
  // The angle adds up without wrapping: four left turns read 360, not 0.
  float RingAngle(const char* ring) { return p->Find(std::string("BagObj/") + ring + "/Pic")->rotation; }

  std::unique_ptr<PanelGame> p;
  B* bag = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(BagPanel, TheVinesGiveOnlyToTheKnife) {
  // The knife is owned but not in hand, so the first tap on the vines must only bring the remark.
  Open([](SaveData& s) { s.itemList.push_back({B::kItemKnife, 1, false}); });
  ViewBag();
  EXPECT_FALSE(p->Shown("SkipBtn")) << "nothing to skip under the vines";
  EXPECT_FALSE(p->Shown("BagObj/Slots"));
  ASSERT_TRUE(p->Tap("BagObj/Vines"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("藤蔓"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(p->Shown("BagObj/Vines"));
  EXPECT_FALSE(G().Switch(B::kSwitchVinesCut));
  EXPECT_EQ(G().ItemCount(B::kItemKnife), 1);

  G().SelectItem(B::kItemKnife);
  ASSERT_TRUE(p->Tap("BagObj/Vines"));
  G().Frame();
  EXPECT_FALSE(p->Shown("BagObj/Vines"));
  EXPECT_TRUE(G().Switch(B::kSwitchVinesCut));
  EXPECT_EQ(G().ItemCount(B::kItemKnife), 0) << "the knife is used up";
  EXPECT_EQ(G().Stage()->SelectItemIndex, -1);
  for (const char* shown : {"BagObj/LeftIcon", "BagObj/RightIcon", "BagObj/Slots", "BagObj/ResetBtn", "SkipBtn"})
    EXPECT_TRUE(p->Shown(shown)) << shown;
  EXPECT_EQ(Tiles(), kStart);
}

TEST_F(BagPanel, TheRingsTurnedByTheirHubsOpenTheBagOnTheIncense) {
  OpenCut();
  EXPECT_EQ(Tiles(), kStart);
  // Everything but the last letter, LLLRRL: four left turns and two right ones, hence the 360 and
  // 180 degrees expected below.
  Turns(kSolution.substr(0, kSolution.size() - 1));
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(bag->Opening());
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), B::kTurnSound));
  ExpectTilesDrawnInPlace();
  EXPECT_NEAR(RingAngle("LeftIcon"), 4 * 90.f, 0.5f) << "the ring's picture turns with its tiles";
  EXPECT_NEAR(RingAngle("RightIcon"), 2 * 90.f, 0.5f);

  Turn(kSolution.back());
  EXPECT_EQ(Tiles(), kTarget);
  ExpectTilesDrawnInPlace();
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("包开了"), std::string::npos);
  EXPECT_FALSE(p->Shown("ResetBtn"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(bag->Leave()) << "not while the bag opens";
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(0.6f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), B::kOpenSound));
  EXPECT_EQ(G().Variable(B::kChapterVariable), B::kChapterValue);
  EXPECT_TRUE(G().Switch(B::kSwitchOpened));
  EXPECT_FALSE(G().Busy());
  EXPECT_FLOAT_EQ(p->Find("BagObj/OpenObj/ItemObj")->Get<Image>()->color.a, 1);

  // The rings lie under the opened bag now and no longer turn.
  bag->OnChangeIcon(0);
  // The handlers are called directly because the reset button is hidden by now, and Tap fails the
  // test on a hidden node.
  bag->OnReset();
  G().Advance(0.7f);
  EXPECT_EQ(Tiles(), kTarget);
  EXPECT_FALSE(G().Busy());

  ASSERT_TRUE(p->Tap("BagObj/OpenObj/ItemObj"));
  G().Advance(0.6f);
  EXPECT_EQ(G().ItemCount(B::kItemIncense), 1);
  EXPECT_TRUE(G().Switch(B::kSwitchItemTaken));
  EXPECT_FALSE(p->Shown("BagObj/OpenObj/ItemObj"));
}

TEST_F(BagPanel, NothingElseRunsDuringAQuarterTurn) {
  OpenCut();
  // Tap returns true when the node could be reached, not when the game acted on it. The taps below
  // must therefore all land and still change nothing.
  ASSERT_TRUE(p->Tap("BagObj/LeftIcon/Hub"));
  G().Advance(0.2f);
  EXPECT_TRUE(G().Busy());
  const std::vector<int> afterOne = Tiles();
  ASSERT_TRUE(p->Tap("BagObj/LeftIcon/Hub"));
  ASSERT_TRUE(p->Tap("BagObj/RightIcon/Hub"));
  ASSERT_TRUE(p->Tap("BagObj/ResetBtn"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Frame();
  EXPECT_EQ(Tiles(), afterOne) << "a tap in the middle of a turn turns nothing";
  EXPECT_FALSE(p->Shown("SkipContainer"));
  G().Advance(0.6f);
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(p->PanelOpen());
  // One left turn and no right turn: the ignored taps were not queued to run later.
  EXPECT_NEAR(RingAngle("LeftIcon"), 90.f, 0.5f);
  EXPECT_NEAR(RingAngle("RightIcon"), 0.f, 0.5f);
  ExpectTilesDrawnInPlace();
}

TEST_F(BagPanel, ARingThatComesRightOpensNothingWhileTheOtherIsWrong) {
  OpenCut();
  // Ends with a turn of the left ring that puts all four of its sockets
  // right; the right ring's own three still hold each other's tiles.
  Turns("RLLLRLRRL");
  const std::vector<int> tiles = Tiles();
  for (int k : {0, 1, 2, 3}) EXPECT_EQ(tiles[k], kTarget[k]) << k;
  // Sockets 0 to 3 match, so the difference must lie in sockets 4 to 6.
  EXPECT_NE(tiles, kTarget);
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(bag->Opening());
  EXPECT_FALSE(G().Switch(B::kSwitchOpened));
  EXPECT_FALSE(G().Busy());
}

TEST_F(BagPanel, ResetPutsEveryTileBackAndTheRingsUpright) {
  OpenCut();
  Turns("LRR");
  EXPECT_NE(Tiles(), kStart);
  ASSERT_TRUE(p->Tap("BagObj/ResetBtn"));
  G().Advance(0.2f);
  EXPECT_TRUE(G().Busy());
  // A tap during the reset is ignored too; a turn let through would leave the tiles off kStart or
  // the left ring off zero.
  ASSERT_TRUE(p->Tap("BagObj/LeftIcon/Hub"));
  G().Advance(0.5f);
  EXPECT_FALSE(G().Busy());
  EXPECT_EQ(Tiles(), kStart);
  ExpectTilesDrawnInPlace();
  EXPECT_NEAR(RingAngle("LeftIcon"), 0.f, 0.5f);
  EXPECT_NEAR(RingAngle("RightIcon"), 0.f, 0.5f);
  // and the solution still works from there
  Turns(kSolution);
  ASSERT_TRUE(G().FinishDialog());
  G().Advance(0.6f);
  EXPECT_TRUE(G().Switch(B::kSwitchOpened));
}

TEST_F(BagPanel, ThePaidSkipWaitsForTheVinesAndOpensTheBagOnce) {
  Open([](SaveData& s) { s.itemList.push_back({B::kItemKnife, 1, false}); });
  SetUpAds();
  ViewBag();
  // The skip button is hidden under the vines, so both steps of the skip are called directly to
  // show that they refuse by themselves.
  bag->ShowSkip();
  bag->OnSkipRewarded();
  G().Advance(1);
  EXPECT_FALSE(G().DialogShown()) << "no skip under the vines";
  G().SelectItem(B::kItemKnife);
  ASSERT_TRUE(p->Tap("BagObj/Vines"));
  // Moves the tiles off their start, so the skip has to solve from a position already played.
  Turn('R');
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(G().Busy()) << "a skip paid for is not lost by leaving";
  EXPECT_FALSE(bag->Leave());
  // A second reward while the first is still being carried out. It must not open the bag again,
  // which the dialogue check after FinishDialog shows.
  bag->OnSkipRewarded();
  G().Advance(0.7f);
  EXPECT_EQ(Tiles(), kTarget);
  ExpectTilesDrawnInPlace();
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().DialogShown()) << "opened once";
  G().Advance(0.6f);
  EXPECT_TRUE(G().Switch(B::kSwitchOpened));
  EXPECT_EQ(G().Variable(B::kChapterVariable), B::kChapterValue);
  EXPECT_FALSE(p->Shown("SkipBtn"));
}

TEST_F(BagPanel, TheWaterIsTakenOnceAndTheFoodOnlyRemarked) {
  Open();
  ASSERT_TRUE(p->Tap("FoodObj"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("发霉"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  ASSERT_TRUE(p->Tap("WaterObj"));
  G().Advance(0.6f);
  EXPECT_EQ(G().ItemCount(B::kItemWater), 1);
  EXPECT_TRUE(G().Switch(B::kSwitchWaterTaken));
  EXPECT_FALSE(p->Shown("WaterObj"));
  // The popup lies over the panel and would cover the exit button that Leave taps.
  CloseItemPopup();
  Leave();
  // The same game goes on here, so the water stays away because of its switch and not because of a
  // new setup.
  Reopen();
  EXPECT_FALSE(p->Shown("WaterObj"));
  EXPECT_EQ(G().ItemCount(B::kItemWater), 1);
}

TEST_F(BagPanel, OpeningAgainKeepsWhatWasDone) {
  struct Case {
    const char* what;
    std::vector<int> switches;
    // The fields say whether the sockets, the opened bag and the incense are shown.
    bool lock, opened, item;
  };
  const Case cases[] = {
      {"vines cut: the rings start over", {B::kSwitchVinesCut}, true, false, false},
      {"bag opened, incense inside", {B::kSwitchVinesCut, B::kSwitchOpened}, true, true, true},
      {"incense taken", {B::kSwitchVinesCut, B::kSwitchOpened, B::kSwitchItemTaken}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&c](SaveData& s) {
      for (int sw : c.switches) s.switchList.Set(sw, true);
    });
    ViewBag();
    EXPECT_EQ(p->Shown("BagObj/Slots"), c.lock);
    EXPECT_FALSE(p->Shown("BagObj/Vines"));
    EXPECT_EQ(p->Shown("BagObj/OpenObj"), c.opened);
    EXPECT_EQ(p->Shown("BagObj/ResetBtn"), !c.opened);
    EXPECT_EQ(p->Shown("SkipBtn"), !c.opened);
    EXPECT_EQ(p->Shown("BagObj/OpenObj/ItemObj"), c.item);
    // Ring positions are not kept: the tiles are back in the template's layout even when the bag
    // was opened earlier.
    EXPECT_EQ(Tiles(), kStart);
    if (c.opened) {
      EXPECT_FLOAT_EQ(p->Find("BagObj/OpenObj")->Get<Image>()->color.a, 1);
      // Called directly, as the opened bag lies over the hubs.
      bag->OnChangeIcon(1);
      G().Advance(0.7f);
      EXPECT_EQ(Tiles(), kStart) << "the rings do not turn under the opened bag";
    } else {
      // Shows that the rings still respond when the bag is not yet open.
      Turn('L');
      EXPECT_NE(Tiles(), kStart);
    }
    ASSERT_TRUE(p->Tap("BagObj/ExitBagBtn"));
    G().Frame();
    EXPECT_FALSE(p->Shown("BagObj"));
  }
}

}  // namespace
}  // namespace yh::test
