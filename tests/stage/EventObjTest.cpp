// Event objects driven through the game harness: visibility by switches and
// variables with the first-show rule, the two outcomes and the item in hand,
// the moves of other objects, and what follows an activation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bus/Bus.h"
#include "engine/scene/Widgets.h"
#include "harness/GameHarness.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "support/Busy.h"
#include "ui/StageAccess.h"
#include "state/SaveData.h"

namespace yh::test {
namespace {

GameOptions OnMap(int map, float settle = 1.0f) {
  GameOptions o;
  // The save holds one each of items 7 and 8, so a test can take either in hand and see from the
  // count whether it was used up.
  o.setup = [map](SaveData& s) {
    s.mapIndex = map;
    s.itemList = {ItemState{7, 1, false}, ItemState{8, 1, false}};
  };
  o.settleSeconds = settle;
  return o;
}

float Alpha(EventObj* obj) { return obj->eventButton->GetNode()->Get<CanvasGroup>()->alpha; }

// --- visibility

TEST(EventObjVisibility, FirstShowOrHideIsImmediateAndTheSecondShowFades) {
  // Settling for the usual second would end object 22's fade-in before its first frame could be
  // looked at.
  GameHarness game(OnMap(2002, 0));  // one frame: Init has just run
  struct Case {
    int event;
    bool shown;
    const char* why;
  } cases[] = {
      {20, false, "switch off: hidden at once although it fades out"},
      {21, false, "switches pass, variable fails: hidden at once although it fades out"},
      {22, true, "no conditions, fades in: shown, then fading from transparent"},
      {23, false, "switch off, no fades"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_NE(game.Event(c.event), nullptr);
    EXPECT_EQ(game.EventShown(c.event), c.shown);
    if (!c.shown) {
      EXPECT_FLOAT_EQ(Alpha(game.Event(c.event)), 1.0f);
    }
  }
  EventObj* fading = game.Event(22);
  EXPECT_LT(Alpha(fading), 0.1f);
  game.Advance(0.25f);
  // The bounds are wide so that the check does not depend on the fade's curve, just on its being
  // under way at 0.25 s and over by 0.6 s.
  EXPECT_GT(Alpha(fading), 0.2f);
  EXPECT_LT(Alpha(fading), 0.95f);
  game.Advance(0.35f);
  EXPECT_FLOAT_EQ(Alpha(fading), 1.0f);
  EXPECT_TRUE(fading->eventButton->interactable);
}

TEST(EventObjVisibility, StateWritesFadeObjectsInAndOutHoldingTheBusyFlag) {
  GameHarness game(OnMap(2002));
  EventObj* faded = game.Event(20);
  // Switch 104 governs both 20, which fades, and 23, which does not. No frame runs before the next
  // two checks, so the write itself has to refresh the objects.
  game.Game().SetSwitch(104, true);
  EXPECT_TRUE(game.EventShown(23)) << "an object without fades shows at once";
  EXPECT_TRUE(game.Busy()) << "a fade-in holds the busy flag";
  game.Advance(0.6f);
  EXPECT_TRUE(game.EventShown(20));
  EXPECT_FLOAT_EQ(Alpha(faded), 1.0f);
  EXPECT_FALSE(game.Busy());

  game.Game().SetSwitch(104, false);
  EXPECT_FALSE(game.EventShown(23));
  game.Advance(0.25f);
  EXPECT_TRUE(game.EventShown(20)) << "still fading out";
  EXPECT_TRUE(game.Busy());
  game.Advance(0.35f);
  EXPECT_FALSE(game.EventShown(20));
  EXPECT_FLOAT_EQ(Alpha(faded), 1.0f) << "the image is restored for the next show";
  EXPECT_FALSE(game.Busy());
}

TEST(EventObjVisibility, AVariableWriteThatFailsCutsItsOwnFadeInAndStillFreesTheGame) {
  GameHarness game(OnMap(2002));
  // The value 1 passes object 21's condition. Waiting until the fade-in has ended and the flag is
  // clear gives the second write a settled object to start from.
  game.Game().SetVariable(20, VariableData{1, 0});
  game.Advance(0.6f);
  ASSERT_TRUE(game.EventShown(21));
  ASSERT_FALSE(game.Busy());
  // Shown first, then hidden because 2 != 1: the fade-in is replaced by the
  // fade-out, whose end clears the flag.
  game.Game().SetVariable(20, VariableData{2, 0});
  game.Advance(0.6f);
  EXPECT_FALSE(game.EventShown(21));
  EXPECT_FALSE(game.Busy());
}

// A fade whose busy time another step has taken over (the opened phone, a
// line, a panel) ends without cutting that step's busy time short; the
// fade's own busy time still ends with it.
TEST(EventObjVisibility, AFadeEndingUnderALaterHolderLeavesItsBusyTime) {
  for (bool takenOver : {true, false}) {
    SCOPED_TRACE(takenOver ? "taken over" : "the fade's own");
    GameHarness game(OnMap(2002));
    game.Game().SetSwitch(104, true);
    ASSERT_TRUE(game.Busy()) << "the fade-in holds the flag";
    // HoldBusy takes the flag over in the middle of the fade, under the holder name "test". The
    // fade's end must then leave the flag alone; in the other pass nobody takes over, and the same
    // end has to clear it.
    if (takenOver) test::HoldBusy(true);
    game.Advance(0.6f);
    ASSERT_TRUE(game.EventShown(20));
    EXPECT_EQ(game.Busy(), takenOver);
    if (takenOver) {
      EXPECT_EQ(stage_access::BusyHolder(), "test");
      test::HoldBusy(false);
    }
  }
}

// A pick-up tapped while it still fades in (the map has just been shown and
// the runner has freed the game) reads its line and hides; while it fades
// out it takes no second tap: a second one gave the item twice.
TEST(EventObjVisibility, APickUpFadingOutTakesNoSecondTap) {
  GameOptions o;
  o.setup = [](SaveData& s) {
    s.mapIndex = 2002;
    s.switchList.Set(105, true);
  };
  // 0.2 s stops inside the fade-in, so the tap below lands on a half-shown object; a longer
  // settling time could let the fade end first.
  o.settleSeconds = 0.2f;
  GameHarness game(o);
  EventObj* pickUp = game.Event(24);
  ASSERT_NE(pickUp, nullptr);
  ASSERT_LT(Alpha(pickUp), 1.0f) << "still fading in";
  ASSERT_FALSE(game.Busy());
  ASSERT_TRUE(game.TapEvent(24));
  game.Advance(0.6f);  // the fade-in ends during the line
  // The line read by taps, the popup of the item closed at once.
  for (int i = 0; i < 200 && game.DialogShown(); ++i) {
    // Steps of 0.05 s let the loop stop soon after the line closes, while the object is still
    // fading out; a long advance would skip the very state under test. The limit of 200 steps, 10
    // s of game time, keeps a stuck line from hanging the test.
    game.TapNode(game.Dialog()->controlBtn->GetNode());
    game.Advance(0.05f);
  }
  ASSERT_EQ(game.ItemCount(8), 1);
  if (Node* close = game.Base().Find("Game/UIRoot/ItemInfo/ItemTips/Panel/CloseBtn"); close && close->ActiveInHierarchy())
    game.TapNode(close);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (!game.EventShown(24)) break;
    EXPECT_FALSE(pickUp->eventButton->interactable) << "a fading-out object is not tappable";
    // The result is ignored because this tap is meant to be refused. Four tries 0.1 s apart spread
    // over the fade-out, and the loop ends early once the object is hidden.
    game.TapEvent(24);
    game.Advance(0.1f);
  }
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_FALSE(game.EventShown(24));
  EXPECT_EQ(game.ItemCount(8), 1);
  // The count alone would miss a second grant that was turned down with this log line, leaving the
  // item at 1.
  EXPECT_FALSE(game.LogHas("已经拥有"));
}

// --- taps and the item in hand

TEST(EventObjTap, UseItemActivatesOnlyWithAnItemThatNamesTheObject) {
  struct Case {
    const char* name;
    int item;  // -1: nothing in hand
    bool activates;
    const char* line;
  } cases[] = {
      {"right item", 7, true, "钥匙转了半圈，门开了。"},
      {"another item", 8, false, "这扇门锁着。"},
      {"no item", -1, false, "这扇门锁着。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2001));
    if (c.item != -1) game.SelectItem(c.item);
    ASSERT_TRUE(game.TapEvent(11));
    game.Advance(1.1f);
    EXPECT_EQ(game.DialogText(), c.line);
    // The hand is already empty while the line is on show, in all three rows: the drop does not
    // wait for the dialogue's end.
    EXPECT_EQ(game.Stage()->SelectItemIndex, -1);
    ASSERT_TRUE(game.FinishDialog());
    ASSERT_TRUE(game.WaitIdle());
    EXPECT_EQ(game.Switch(102), c.activates);
    EXPECT_EQ(game.ItemCount(7), c.activates ? 0 : 1) << "the activation uses the key up";
    EXPECT_TRUE(game.Event(11)->eventButton->interactable);
    EXPECT_FALSE(game.Busy());
  }
}

TEST(EventObjTap, TheHandIsDroppedAfterEveryTapThatIsNotIgnored) {
  struct Case {
    const char* name;
    int event;
  } cases[] = {
      {"activation of an object that takes no item", 10},
      {"plain outcome of a useItem object", 11},
      {"small map opened", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2001));
    int unselects = 0;
    Subscription sub = Bus::Instance().Subscribe<yh::UnSelectItem>([&](const yh::UnSelectItem&) { ++unselects; });
    game.SelectItem(8);
    // Selecting may itself publish UnSelectItem, so the count restarts here and what it holds
    // later comes from the tap.
    unselects = 0;
    ASSERT_TRUE(game.TapEvent(c.event));
    EXPECT_EQ(game.Stage()->SelectItemIndex, -1);
    EXPECT_GE(unselects, 1);
  }
}

TEST(EventObjTap, TapsAreIgnoredWhileBusySearchingOrAMessageWaits) {
  struct Case {
    const char* name;
    void (*lock)(StageManager&);
  } cases[] = {
      {"busy", [](StageManager&) { test::HoldBusy(true); }},
      {"searching", [](StageManager&) { StageManager::Instance()->runner.searchEvent = true; }},
      {"message waiting", [](StageManager& s) { s.runner.newMessage = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2001));
    game.SelectItem(8);
    // The lock comes after the selection, so it is the tap that meets it, with item 8 already in
    // hand.
    c.lock(*game.Stage());
    ASSERT_TRUE(game.TapEvent(10));
    game.Advance(1.5f);
    // Without this check a tap that missed the object would pass for an ignored one, as the checks
    // below expect nothing to have happened.
    EXPECT_TRUE(game.LogHas("Click10")) << "the tap arrived";
    EXPECT_FALSE(game.DialogShown());
    EXPECT_FALSE(game.Switch(101));
    EXPECT_EQ(game.Stage()->SelectItemIndex, 8) << "an ignored tap keeps the hand";
    EXPECT_TRUE(game.Event(10)->eventButton->interactable);
  }
}

// --- activations

TEST(EventObjActivation, MovesWaitForTheLongestMoveAndSkipMissingObjects) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(15));
  // At 1.0 s object 10 has reached its target and 16 is still on its way; at 1.6 s the longer move
  // has ended too and the line may show. Waiting for the shortest move (0.5 s) would show it too
  // early, waiting for the sum (2.0 s) too late.
  game.Advance(1.0f);
  EXPECT_FALSE(game.DialogShown()) << "the 0.5 s move is done, the 1.5 s one is not";
  EXPECT_NEAR(game.Event(10)->GetNode()->localPosition.x, -250, 0.01);
  EXPECT_NEAR(game.Event(10)->GetNode()->localPosition.y, 350, 0.01);
  game.Advance(0.6f);
  EXPECT_TRUE(game.DialogShown());
  EXPECT_NEAR(game.Event(16)->GetNode()->localPosition.x, 100, 0.01);
  EXPECT_NEAR(game.Event(16)->GetNode()->localPosition.y, -400, 0.01);
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(game.Switch(105));
}

TEST(EventObjActivation, WithoutMovesTheDialogueShowsAtOnce) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(10));
  // Checked without a frame after the tap: an activation without moves adds no delay.
  EXPECT_TRUE(game.DialogShown());
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(game.Switch(101));
}

TEST(EventObjActivation, AnObjectDestroyedBehindTheStagesBackIsNoLongerFoundOrMoved) {
  GameHarness game(OnMap(2001));
  game.GetEngine().Destroy(game.Event(16)->GetNode());
  game.Frame();
  EXPECT_EQ(game.Event(16), nullptr);
  ASSERT_TRUE(game.TapEvent(15));
  // With 16 gone its 1.5 s no longer counts, so 0.6 s is enough.
  game.Advance(0.6f);
  EXPECT_TRUE(game.DialogShown()) << "only the 0.5 s move is left to wait for";
}

TEST(EventObjActivation, AMapMoveWinsOverAPanel) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(17));
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.MapIndex(), 2003);
  EXPECT_EQ(game.Stage()->view.curMapData->index, 2003);
  EXPECT_FALSE(game.Stage()->panels.gamePanel);
  EXPECT_EQ(game.Event(17), nullptr) << "the old map's objects are gone";
  EXPECT_NE(game.Event(30), nullptr);
}

TEST(EventObjActivation, AnUnknownPanelNumberDoesNotLockTheGame) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(18));
  ASSERT_TRUE(game.FinishDialog());
  // No panel opens here whose closing could free the game, so the game has to come free without
  // one.
  ASSERT_TRUE(game.WaitIdle(2));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "面板编号99"));
  EXPECT_TRUE(game.Event(18)->eventButton->interactable);
  ASSERT_TRUE(game.TapEvent(10)) << "the next tap is taken";
  EXPECT_TRUE(game.DialogShown());
}

TEST(EventObjActivation, UnlocksItsHintPage) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(19));  // hint 7, page at position 1: page 71
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Prefs().GetInt("TipsIndex71"), 1);
  // By the numbering above, 70 would be position 0 of the same hint. HasKey tells an absent entry
  // from one stored as 0, so this shows that the neighbouring page was not written at all.
  EXPECT_FALSE(game.Prefs().HasKey("TipsIndex70"));
}

}  // namespace
}  // namespace yh::test
