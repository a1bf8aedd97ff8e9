// The hall of vases in the headless game: the missing vase placed, the row
// solved by drags and taps from the template's start, the bottle freed and
// taken, the three offerings laid on the altar's dish; the skip, leaving and
// coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/Vases.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using V = VasesGame;

// The save a test starts from, described by what differs from a new game. InTheHall turns it into
// the function that edits the save; each id in `items` becomes one piece in the bag, each id in
// `switches` a switch set on.
struct Hall {
  bool placed = false;
  bool solved = false;
  std::vector<int> items;
  std::vector<int> switches;
};

std::function<void(SaveData&)> InTheHall(Hall h) {
  return [h](SaveData& s) {
    // 42 is one short of the 43 that entering the row sets, so a test can tell whether the entry
    // moved the progress on.
    s.variableList.Set(5, 42);
    if (h.placed) s.switchList.Set(V::kSwitchPlaced, true);
    if (h.solved) s.switchList.Set(V::kSwitchSolved, true);
    for (int sw : h.switches) s.switchList.Set(sw, true);
    for (int item : h.items) s.itemList.push_back({item, 1, false});
  };
}

class VasesPanel : public ::testing::Test {
 protected:
  void Open(Hall h) {
    // The old game has to go before the new one is built: without the reset, make_unique would
    // construct the second PanelGame while the first still lived. Tests that call Open twice
    // depend on this.
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, InTheHall(std::move(h)));
    Reopen();
  }
  // Opens the panel in the game that already runs, so whatever shows afterwards comes from the
  // save and not from a fresh start. It also replaces `game`, which must not be used between
  // closing the panel and this call.
  void Reopen() {
    game = p->OpenBySetter<V>(&StageManager::SetVasesGamePanel);
    ASSERT_NE(game, nullptr);
  }
  // The ad manager is a singleton that SetUpAds hands pointers to this fixture's fakes. It is shut
  // down here because the fakes are destroyed right after TearDown.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }

  // The vase standing on place i, by its own number (-1 for the gap).
  std::vector<int> Row() const {
    std::vector<int> row;
    for (VasesGrid* g : game->gridList) row.push_back(g->selfVase ? g->selfVase->selfIndex : -1);
    return row;
  }
  // Null for the gap, so callers must know that the place is filled before they follow the
  // pointer.
  VasesObj* VaseAt(int place) const { return game->gridList[place]->selfVase; }
  // Measured on the place and not on the vase, so the point stays put while the vases shift during
  // a drag.
  Vec2 PlaceCentre(int place) const { return game->gridList[place]->GetNode()->WorldPosition(); }
  // A finger on the vase of place `from`, carried along the shelf to place
  // `to` (through every place between) and lifted unless `hold`.
  void Drag(int from, int to, bool hold = false) {
    Input& in = p->In();
    Vec2 a = PlaceCentre(from), b = PlaceCentre(to);
    in.PointerDown(0, a);
    G().Frame();
    // The finger moves in small steps with a frame after each, so that the panel sees it over the
    // places between. From place 0 to 4 that is 24 steps for four gaps, about six to a gap if the
    // places are evenly spaced.
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the division from being done on integers, which would give 0 up to the last
      // step. At i = 6 the finger is at 0.25 of the way.
      in.PointerMove(0, a + (b - a) * (static_cast<float>(i) / steps));
      G().Frame();
    }
    // The pointer is still down when this returns; the caller has to send the PointerUp and run a
    // frame itself.
    if (hold) return;
    in.PointerUp(0, b);
    G().Frame();
  }
  // One frame runs after each tap, so several taps on a vase count as separate ones. The place is
  // looked up by position: after a drag the same number may mean another vase.
  void TapVase(int place, int times = 1) {
    for (int i = 0; i < times; ++i) {
      G().Base().Tap(PlaceCentre(place));
      G().Frame();
    }
  }
  void PlaceVase() {
    G().SelectItem(V::kItemVase);
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(p->Tap("Room/Row/GameMask"));
    G().Advance(1.1f);
    ASSERT_FALSE(G().Busy());
  }
  // A tap on the row beside the gap (the gap's spot takes the vase).
  void TapRow() {
    Node* row = p->Find("Room/Row/EnterVasesGameBtn");
    ASSERT_TRUE(row && row->ActiveInHierarchy());
    G().Base().Tap(row->WorldPosition() + Vec2{-220, 0});
  }
  void EnterPuzzle() {
    TapRow();
    G().Advance(1.0f);
    // The dialog is finished only if one came up, so the same helper serves a first entry and a
    // later one, when the introduction may already have been shown.
    if (G().DialogShown()) {
      ASSERT_TRUE(G().FinishDialog());
    }
    ASSERT_TRUE(G().WaitIdle(5));
    ASSERT_TRUE(p->Shown("VasesGame"));
  }
  // The template's start [4, 0, 2, 3, 1] put in order by two drags, then
  // each painting set by taps: 梅瓶 梅 -> 菊 (3), 玉壶春 竹 -> 梅 (2),
  // 葫芦瓶 兰 -> 竹 (1), 天球瓶 菊 -> 兰 (2).
  void Solve() {
    // Vase 4 is lifted from place 0 and the other four close up toward 0, which leaves the gap at
    // place 4 for the drop.
    Drag(0, 4);
    EXPECT_EQ(Row(), (std::vector<int>{0, 2, 3, 1, 4}));
    // Vase 1 goes from place 3 to place 1, and vases 2 and 3 each shift one place the other way to
    // make room.
    Drag(3, 1);
    EXPECT_EQ(Row(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(game->Finishing()) << "in order, but the paintings are wrong";
    // With the row in order, place and vase number agree. Each tap adds one to the painting index,
    // modulo 4: vase 4 starts at 3 and two taps give (3 + 2) % 4 = 1. Vase 2 is not tapped because
    // its first painting is already the right one. The last tap completes the row, so the finish
    // begins there.
    TapVase(0, 3);
    TapVase(1, 2);
    TapVase(3, 1);
    TapVase(4, 2);
  }
  // The popup hangs under the game's UI root and not under the panel, so it is looked up from the
  // whole game.
  void CloseItemPopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    ASSERT_TRUE(close && close->ActiveInHierarchy()) << "no item popup is open";
    G().TapNode(close);
    G().Advance(0.1f);
  }
  // Call after Open, since the ad manager is given the engine of the running game. The fake loads
  // nothing by itself: the request comes first, then ReportLoaded plays the network's answer, and
  // a frame runs before the skip is tried.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  // Counts requests under either form of the clip name. The tests use it to prove that the finish
  // ran once, which the solved switch alone could not show.
  int EffectCount(const std::string& name) {
    int n = 0;
    for (const auto& r : G().AudioDevice().Requests())
      if (r.clip == name || r.clip == name + "_audio") ++n;
    return n;
  }

  std::unique_ptr<PanelGame> p;
  // Not owned here. Each Reopen fetches it again, because a reopened panel need not be the same
  // object.
  V* game = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

// The whole way through the hall in one run. The later tests start from a prepared save and look
// at one rule each.
TEST_F(VasesPanel, TheVasePlacedTheRowSolvedAndTheBottleTaken) {
  Open(Hall{false, false, {V::kItemVase}, {}});
  EXPECT_FALSE(p->Shown("SkipBtn")) << "no skip while the vase is in the bag";
  PlaceVase();
  EXPECT_TRUE(G().Switch(V::kSwitchPlaced));
  EXPECT_EQ(G().ItemCount(V::kItemVase), 0);
  EXPECT_TRUE(p->Shown("Room/Row/PutVases"));
  EXPECT_FALSE(p->Shown("Room/Row/GameMask"));
  // The fade has ended by now: PlaceVase ran 1.1 s and checked that the game is no longer busy.
  EXPECT_FLOAT_EQ(game->targetVases->color.a, 1);
  EXPECT_TRUE(p->Shown("SkipBtn"));

  EnterPuzzle();
  EXPECT_EQ(G().Variable(5), V::kProgressOnEntry);
  EXPECT_TRUE(G().Switch(V::kSwitchIntroShown));
  EXPECT_EQ(Row(), (std::vector<int>{4, 0, 2, 3, 1})) << "the template's start";
  Solve();
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "套娃"));
  EXPECT_TRUE(game->Finishing());
  EXPECT_TRUE(G().Busy());
  // The finish comes 1.5 s after the solving move, so 1.6 s is just past it. The first sound and
  // the busy flag were checked before the wait, the solved switch and the door sound after it.
  G().Advance(1.6f);
  EXPECT_TRUE(G().Switch(V::kSwitchSolved));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "开门音效"));
  ASSERT_TRUE(G().WaitIdle(5));
  EXPECT_FALSE(p->Shown("VasesGame"));
  EXPECT_FALSE(p->Shown("Room/ChessClose"));
  EXPECT_TRUE(p->Shown("Room/Row/FinishVases"));
  EXPECT_FALSE(p->Shown("SkipBtn"));

  ASSERT_TRUE(p->Tap("Room/WaterBottle"));
  G().Advance(0.6f);
  EXPECT_EQ(G().ItemCount(V::kItemBottle), 1);
  EXPECT_TRUE(G().Switch(V::kSwitchBottleTaken));
  EXPECT_TRUE(G().Switch(V::kSwitchBottleStory));
  // The key joins the record number and the page number: 40 and 3 give "TipsIndex403". The default
  // 0 means the page has not been given yet.
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex403", 0), 1) << "page 3 of hint record 40";
  EXPECT_FALSE(p->Shown("Room/WaterBottle"));
  CloseItemPopup();

  // Left and opened again: solved, the puzzle is not entered again.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1);
  ASSERT_FALSE(p->PanelOpen());
  Reopen();
  EXPECT_TRUE(p->Shown("Room/Row/FinishVases"));
  EXPECT_FALSE(p->Shown("Room/WaterBottle"));
  TapRow();
  G().Advance(0.5f);
  ASSERT_TRUE(G().DialogShown()) << "already solved";
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(p->Shown("VasesGame"));
}

TEST_F(VasesPanel, TheGapTravelsWithTheFingerAndTheDropFillsIt) {
  Open(Hall{true, false, {}, {}});
  EnterPuzzle();
  // Held at place 3, vase 4 is in no place at all: Row() shows -1 there, vases 0, 2 and 3 have
  // moved up, and vase 1, beyond the finger, has not moved.
  Drag(0, 3, /*hold=*/true);
  EXPECT_EQ(Row(), (std::vector<int>{0, 2, 3, -1, 1})) << "places 1 to 3 shift one toward 0";
  // While a vase is carried this is the place of the gap, where a drop would put it; with nothing
  // in hand it is -1.
  EXPECT_EQ(game->selectIndex, 3);
  EXPECT_TRUE(p->Shown("VasesGame/DraggingIcon"));
  p->In().PointerUp(0, PlaceCentre(3));
  G().Frame();
  EXPECT_EQ(Row(), (std::vector<int>{0, 2, 3, 4, 1}));
  EXPECT_EQ(game->selectIndex, -1);
  EXPECT_FALSE(p->Shown("VasesGame/DraggingIcon"));
  // The vase itself is visible again once the dragged icon has gone.
  EXPECT_FLOAT_EQ(VaseAt(3)->selfIcon->color.a, 1);
  // Back the other way.
  Drag(3, 0);
  EXPECT_EQ(Row(), (std::vector<int>{4, 0, 2, 3, 1}));
}

TEST_F(VasesPanel, TapsCycleThePaintingsAndOnlyOrderAndPaintingsTogetherWin) {
  Open(Hall{true, false, {}, {}});
  EnterPuzzle();
  // Kept by pointer so the checks follow this vase and not the place. It is vase 4, which starts
  // at painting 3, so the four taps show 0, 1, 2 and 3.
  VasesObj* v = VaseAt(0);
  const int start = v->listIndex;
  for (int i = 1; i <= 4; ++i) {
    TapVase(0);
    EXPECT_EQ(v->listIndex, (start + i) % 4);
    EXPECT_EQ(v->selfIcon->sprite, v->vasesImgList[v->listIndex]);
  }
  EXPECT_EQ(v->listIndex, start) << "round to the first";
  // In order with every painting right but one: not a win.
  Drag(0, 4);
  Drag(3, 1);
  TapVase(0, 3);
  TapVase(1, 2);
  TapVase(3, 1);
  // One tap too few: vase 4 goes from 3 to 0, while its right painting is 1. The second tap below
  // brings it there and wins.
  TapVase(4, 1);
  EXPECT_FALSE(game->Finishing());
  // Longer than the 1.5 s delay, so a finish scheduled by mistake would have set the switch by
  // now.
  G().Advance(2);
  EXPECT_FALSE(G().Switch(V::kSwitchSolved));
  TapVase(4, 1);
  EXPECT_TRUE(game->Finishing());
}

// The fault: a tap in the 1.5 s before the finish scheduled it twice.
TEST_F(VasesPanel, ATapWhileTheFinishWaitsChangesNothing) {
  Open(Hall{true, false, {}, {}});
  EnterPuzzle();
  // The paintings first, each vase where it starts ([4, 0, 2, 3, 1]), then
  // the two drags; the last one solves the row.
  TapVase(1, 3);
  // The taps go by place before any drag: place 4 holds vase 1, place 3 vase 3 and place 0 vase 4.
  // The counts are those of Solve, moved to where each vase stands at the start.
  TapVase(4, 2);
  TapVase(3, 1);
  TapVase(0, 2);
  Drag(0, 4);
  Drag(3, 1);
  ASSERT_TRUE(game->Finishing()) << "the last drag solved it";
  const int shown = VaseAt(2)->listIndex;
  // Two ways to reach a vase are tried: a real tap through the input, then OnClick called
  // directly, which no covering node or input check can stop. Neither may change a painting while
  // the finish is waiting.
  G().GetEngine().GetInput().Tap(PlaceCentre(2));
  G().Frame();
  game->GetNode()->Find("Vase0")->Get<VasesObj>()->OnClick({});
  EXPECT_EQ(VaseAt(2)->listIndex, shown);
  EXPECT_EQ(VaseAt(0)->listIndex, 3);
  // Enough time for a second finish to run as well, had one been scheduled; the door sound would
  // then be counted twice.
  G().Advance(4);
  EXPECT_EQ(EffectCount("开门音效"), 1) << "finished once";
  EXPECT_FALSE(G().Busy());
}

// Item 241 stands for anything the row does not accept: it is refused with a dialog, put out of
// the hand and kept in the bag.
TEST_F(VasesPanel, BeforeTheVaseIsPlacedTheRowCannotBeWonNorSkipped) {
  Open(Hall{false, false, {241}, {}});
  EXPECT_FALSE(p->Shown("SkipBtn"));
  G().SelectItem(241);
  ASSERT_TRUE(p->Tap("Room/Row/GameMask"));
  ASSERT_TRUE(G().DialogShown()) << "the wrong item";
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_EQ(G().Stage()->SelectItemIndex, -1) << "deselected";
  EXPECT_EQ(G().ItemCount(241), 1);
  EXPECT_FALSE(G().Switch(V::kSwitchPlaced));
  EnterPuzzle();
  EXPECT_EQ(G().Variable(5), V::kProgressOnEntry) << "entering sets 43 even before the vase";
  EXPECT_FALSE(p->Shown("VasesGame/Grids/Grid2/Missing")) << "its place is a gap";
  // The same moves as in Solve, written out because Solve also checks the row for five vases.
  Drag(0, 4);
  Drag(3, 1);
  TapVase(0, 3);
  TapVase(1, 2);
  TapVase(3, 1);
  TapVase(4, 2);
  EXPECT_FALSE(game->Finishing()) << "four vases cannot make the row";
}

TEST_F(VasesPanel, TheSkipWaitsForTheVaseAndFinishesOnce) {
  Open(Hall{true, false, {}, {}});
  SetUpAds();
  ASSERT_TRUE(p->Shown("SkipBtn"));
  // Cancelled first, then confirmed: just one video may have been shown after both rounds, so
  // cancelling must not start one.
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(V::kSwitchSolved));
  // The video being shown is not enough, as the check above proves; the solving starts from the
  // verified reward.
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(G().Busy());
  EXPECT_EQ(G().Variable(5), V::kProgressOnEntry) << "bought from the room, the skip is the row's entry too";
  EXPECT_TRUE(G().Switch(V::kSwitchIntroShown));
  // By 0.6 s every place holds its own vase with the winning painting, before the switch is
  // checked at 1.8 s. `trueVase` is the vase that belongs to a place, `resultIndex` the painting
  // it has to show.
  G().Advance(0.6f);
  for (VasesGrid* g : game->gridList) {
    VasesObj* v = g->trueVase;
    EXPECT_EQ(v->GetNode()->Parent(), g->GetNode());
    EXPECT_EQ(v->selfIcon->sprite, v->vasesImgList[v->resultIndex]);
  }
  G().Advance(1.2f);
  EXPECT_TRUE(G().Switch(V::kSwitchSolved));
  ASSERT_TRUE(G().WaitIdle(5));
  EXPECT_TRUE(p->Shown("Room/Row/FinishVases"));
  // Called directly, since no second video is available. The panel has to ignore it by its own
  // state.
  game->OnSkipRewarded();
  G().Advance(2);
  EXPECT_EQ(EffectCount("开门音效"), 1) << "a second reward does nothing";
}

TEST_F(VasesPanel, LeavingMidPuzzleStartsTheArrangementAgain) {
  Open(Hall{true, false, {}, {}});
  EnterPuzzle();
  // Both halves of the arrangement are disturbed before leaving: the order becomes [0, 2, 3, 1,
  // 4], and the tap then turns the painting of vase 0.
  Drag(0, 4);
  TapVase(0);
  ASSERT_TRUE(p->Tap("VasesGame/ExitVasesGameBtn"));
  ASSERT_TRUE(G().WaitIdle(5));
  EXPECT_FALSE(p->Shown("VasesGame"));
  // Two exits are needed: the first goes from the puzzle back to the room, this one closes the
  // panel.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1);
  ASSERT_FALSE(p->PanelOpen());
  Reopen();
  EXPECT_TRUE(p->Shown("Room/Row/PutVases")) << "the placed vase is saved";
  EnterPuzzle();
  EXPECT_EQ(Row(), (std::vector<int>{4, 0, 2, 3, 1})) << "the arrangement is not";
  // Place 0 holds vase 4 again, and 3 is the painting it starts with.
  EXPECT_EQ(VaseAt(0)->listIndex, 3);
}

// The three offerings in any order; only the third cracks the mirror.
TEST_F(VasesPanel, TheThirdOfferingInAnyOrderCracksTheMirror) {
  // The orders end on different items, so the crack has to depend on all three being laid and not
  // on a particular one coming last.
  const std::vector<std::vector<int>> orders = {
      {V::kItemHairpin, V::kItemBirthPaper, V::kItemJade},
      {V::kItemJade, V::kItemHairpin, V::kItemBirthPaper},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    // A new game for each order, with 241 added as an item the dish refuses.
    Open(Hall{false, false, {V::kItemHairpin, V::kItemBirthPaper, V::kItemJade, 241}, {}});
    ASSERT_TRUE(p->Tap("Room/EnterBuddhistAltarBtn"));
    ASSERT_TRUE(G().WaitIdle(5));
    ASSERT_TRUE(p->Shown("BuddhistAltar"));
    G().SelectItem(241);
    ASSERT_TRUE(p->Tap("BuddhistAltar/DishBtn"));
    ASSERT_TRUE(G().DialogShown()) << "not for the dish";
    ASSERT_TRUE(G().FinishDialog());
    EXPECT_EQ(G().ItemCount(241), 1);
    for (size_t k = 0; k < order.size(); ++k) {
      G().SelectItem(order[k]);
      ASSERT_TRUE(p->Tap("BuddhistAltar/DishBtn"));
      // The item leaves the bag at the tap itself, before the time for its animation has passed.
      EXPECT_EQ(G().ItemCount(order[k]), 0);
      G().Advance(0.6f);
      // Checked after the first and second offering only. After the third the crack sequence is
      // already on its way.
      if (k + 1 < order.size()) {
        EXPECT_FALSE(G().Busy());
        EXPECT_FALSE(G().Switch(V::kSwitchCracked));
      }
    }
    EXPECT_TRUE(p->Shown("Room/Dish/SmallHairpin"));
    EXPECT_TRUE(p->Shown("Room/Dish/SmallJade"));
    EXPECT_TRUE(p->Shown("Room/Dish/SmallBirthPaper"));
    EXPECT_FALSE(p->Shown("BuddhistAltar/Crack"));
    // The crack comes in stages after the third offering: not yet there at 0.6 s, there with its
    // switches by 2.2 s, and the dialog up by 3.3 s.
    G().Advance(1.6f);
    EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "镜子碎裂"));
    EXPECT_TRUE(p->Shown("BuddhistAltar/Crack"));
    for (int sw : {V::kSwitchCracked, V::kSwitchCrackStory, V::kSwitchCrackHint}) EXPECT_TRUE(G().Switch(sw)) << sw;
    EXPECT_EQ(G().Prefs().GetInt("TipsIndex460", 0), 1) << "page 0 of hint record 46";
    G().Advance(1.1f);
    ASSERT_TRUE(G().DialogShown());
    ASSERT_TRUE(G().FinishDialog());
    EXPECT_FALSE(G().Busy());
    // The dish takes nothing more.
    G().SelectItem(241);
    // The result of the tap is ignored on purpose, as the button may be gone. What matters is that
    // the refusal dialog that 241 brought up earlier does not return.
    p->Tap("BuddhistAltar/DishBtn");
    EXPECT_FALSE(G().DialogShown());
  }
}

TEST_F(VasesPanel, LaidOfferingsAndTheCrackStayOnReopening) {
  // The bag is empty and nothing is tapped, so the dish is drawn from the switches alone. The two
  // laid offerings have alpha 1 on the altar, the third has 0.
  Open(Hall{false, false, {}, {V::kSwitchHairpin, V::kSwitchJade}});
  EXPECT_TRUE(p->Shown("Room/Dish/SmallHairpin"));
  EXPECT_TRUE(p->Shown("Room/Dish/SmallJade"));
  EXPECT_FALSE(p->Shown("Room/Dish/SmallBirthPaper"));
  EXPECT_FLOAT_EQ(game->hairpinImg->color.a, 1);
  EXPECT_FLOAT_EQ(game->birthPaperImg->color.a, 0);
  Open(Hall{false, false, {}, {V::kSwitchHairpin, V::kSwitchJade, V::kSwitchBirthPaper, V::kSwitchCracked}});
  ASSERT_TRUE(p->Tap("Room/EnterBuddhistAltarBtn"));
  ASSERT_TRUE(G().WaitIdle(5));
  EXPECT_TRUE(p->Shown("BuddhistAltar/Crack"));
  // The card and the altar's big clue.
  ASSERT_TRUE(p->Tap("BuddhistAltar/BigTipsBtn"));
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  ASSERT_TRUE(p->Tap("BuddhistAltar/ExitBuddhistAltarBtn"));
  ASSERT_TRUE(G().WaitIdle(5));
  ASSERT_TRUE(p->Tap("Room/TipsBtn"));
  EXPECT_TRUE(p->Shown("TipsObj"));
  ASSERT_TRUE(p->Tap("TipsObj/ExitTipsBtn"));
  EXPECT_FALSE(p->Shown("TipsObj"));
}

}  // namespace
}  // namespace yh::test
