// The stage's map display through the game harness: the light and its
// twinkle, map changes and what they clear, the phone button, the hand and
// the background, the shadow overlay and the debug keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/scene/Widgets.h"
#include "harness/GameHarness.h"
#include "stage/BlackPointPanel.h"
#include "stage/EventObj.h"
#include "ui/SettingPanel.h"
#include "ui/ToBeContinued.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "support/Busy.h"
#include "ui/MainPanel.h"

namespace yh::test {
namespace {

// Starts a game on a chosen map, acts on it by taps, bus messages or direct calls to the stage,
// and reads the stage's view, runner and panels afterwards. All tests but the one on the shipped
// chapter begin with these options, which put the map index into the starting save and let the
// game settle for a second. A map move takes time, so the tests wait with WaitIdle or Advance
// before they look at the result. The debug key flag and the return-to-title callback outlive a
// single game, so the tests that set them put them back by hand.
GameOptions OnMap(int map, float settle = 1.0f) {
  GameOptions o;
  o.setup = [map](SaveData& s) { s.mapIndex = map; };
  o.settleSeconds = settle;
  return o;
}

// Samples the light's alpha at chosen times, going past the end of one cycle to prove that it
// repeats. With the 5.4 s pattern, 5.55 s is 0.15 s into the second round, so alpha is 1 as at
// 0.15 s; 8.0 s is 2.6 s into it, within the hold. With the 5 s pattern, 7.0 s matches 2.0 s.
TEST(StageLight, TwinklePatternRepeats) {
  struct Sample {
    float at;  // seconds since the map was shown
    float alpha;  // -1: somewhere strictly between 0 and 1 (a slow fade)
  };
  struct Case {
    const char* name;
    int map;
    std::vector<Sample> samples;
  } cases[] = {
      {"two quick blinks, pause, rise, hold, fall, pause (5.4 s)", 2004,
       {{0.05f, 0}, {0.15f, 1}, {0.25f, 0}, {0.35f, 1}, {1.0f, 0}, {1.75f, -1}, {2.5f, 1}, {3.25f, -1}, {4.5f, 0},
        {5.55f, 1}, {8.0f, 1}}},
      {"no blinks: pause, rise, hold, fall, pause (5 s)", 2007,
       {{0.5f, 0}, {1.25f, -1}, {2.0f, 1}, {4.0f, 0}, {5.5f, 0}, {7.0f, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No settling time here: the sample times count from the moment the map is shown, and the
    // first is only 0.05 s in.
    GameHarness game(OnMap(c.map, 0));
    Image* light = game.Stage()->view.lightImg;
    ASSERT_TRUE(light->GetNode()->ActiveSelf());
    float now = 0;
    for (const Sample& s : c.samples) {
      // Advance takes a length of time, not a moment, so the samples must be listed in rising
      // order. From 0.05 to 0.15 the clock moves on by 0.1 s.
      game.Advance(s.at - now);
      now = s.at;
      SCOPED_TRACE(testing::Message() << "at " << s.at << " s");
      if (s.alpha < 0) {
        EXPECT_GT(light->color.a, 0.02f);
        EXPECT_LT(light->color.a, 0.98f);
      } else {
        EXPECT_NEAR(light->color.a, s.alpha, 0.02f);
      }
    }
  }
}

TEST(StageLight, AMapWithoutALightShowsNoneEvenWhenItTwinkles) {
  GameHarness game(OnMap(2005));
  EXPECT_FALSE(game.Stage()->view.lightImg->GetNode()->ActiveSelf());
  // The twinkle sequence must not be created either, not merely run on a hidden image.
  EXPECT_FALSE(game.Stage()->view.twincleQuence.IsValid());
}

TEST(StageLight, LeavingAMapStopsItsTwinkle) {
  GameHarness game(OnMap(2004));
  // Without a running twinkle at this point the check after the move would pass with nothing
  // stopped.
  ASSERT_TRUE(game.Stage()->view.twincleQuence.IsValid());
  game.Stage()->OnMoveMap(2002, false);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_FALSE(game.Stage()->view.twincleQuence.IsValid());
  EXPECT_FALSE(game.Stage()->view.lightImg->GetNode()->ActiveSelf());
}

TEST(StageMaps, EnteringAMapClosesTheOpenSmallMapWithoutItsExitEvents) {
  GameHarness game(OnMap(2001));
  ASSERT_TRUE(game.TapEvent(50));  // opens small map 5
  ASSERT_TRUE(game.WaitIdle());
  StageManager* stage = game.Stage();
  ASSERT_TRUE(stage->runner.smallMapObj);
  EXPECT_EQ(stage->runner.smallMapIndex, 5);
  // Event 51 belongs to the small map, so it can be found while the panel is open and must be gone
  // after the move, as checked below.
  ASSERT_NE(game.Event(51), nullptr) << "small-map objects are found after the map's";

  ASSERT_TRUE(game.TapEvent(51));  // its activation moves to map 2002
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.MapIndex(), 2002);
  EXPECT_FALSE(stage->runner.smallMapObj);
  EXPECT_EQ(stage->runner.smallMapIndex, -1);
  EXPECT_TRUE(stage->runner.smallAutoEventList.empty());
  EXPECT_FALSE(stage->runner.isShowSmallMapPanel);
  EXPECT_EQ(game.Event(51), nullptr);
  EXPECT_FALSE(game.Switch(150)) << "the small map's exit event did not run";
}

TEST(StageMaps, EveryMapShownIsAnnouncedAndAMissingOneIsNot) {
  GameHarness game(OnMap(2001));
  std::vector<int> shown;
  // Subscribed once the game is already on 2001, so the list holds only later entries. Opening the
  // small map adds none: after both taps the list is just 2002.
  auto sub = Bus::Instance().Subscribe<MapShown>([&](const MapShown& m) { shown.push_back(m.mapIndex); });
  ASSERT_TRUE(game.TapEvent(50));
  ASSERT_TRUE(game.WaitIdle());
  ASSERT_TRUE(game.TapEvent(51));  // moves to map 2002
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(game.WaitIdle());
  ASSERT_EQ(shown, (std::vector<int>{2002})) << "the room's sound and the save listen for it";
  game.Stage()->OnMoveMap(4040, false);  // no such map: the card, not an entry
  game.Advance(2);
  EXPECT_EQ(shown, (std::vector<int>{2002}));
}

// The two ways of moving differ in what they do with the flag, and the phone button follows it: a
// cleared flag brings the button back, a kept one leaves it hidden. Each case starts a new game so
// that the first move cannot affect the second.
TEST(StageMaps, OnlyAPlayerMapMoveClearsTheSmallMapFlag) {
  struct Case {
    const char* name;
    bool byRunner;
    bool flagAfter;
  } cases[] = {
      {"OnMoveMap(index, eye) clears it", false, false},
      {"the runner's OnMoveMap() keeps it", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2001));
    StageManager* stage = game.Stage();
    stage->runner.isShowSmallMapPanel = true;  // as an open small map leaves them
    stage->SetPhoneBtnActive(false);
    if (c.byRunner) {
      // The runner's own move has no parameters: it reads the destination from targetData, which
      // must be set before the call.
      auto event = std::make_shared<AutoEventData>();
      event->targetMapIndex = 2002;
      stage->runner.targetData = event;
      stage->runner.OnMoveMap();
    } else {
      stage->OnMoveMap(2002, false);
    }
    ASSERT_TRUE(game.WaitIdle());
    EXPECT_EQ(game.MapIndex(), 2002);
    EXPECT_EQ(stage->runner.isShowSmallMapPanel, c.flagAfter);
    MainPanel* panel = stage->mainPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->phoneBtn->GetNode()->ActiveSelf(), !c.flagAfter)
        << "the phone button stays hidden while a small map keeps it hidden";
  }
}

TEST(StageMaps, ThePhoneButtonStaysHiddenWhileTheLostPhoneSwitchIsOn) {
  GameOptions o = OnMap(2001);
  // This replaces the setup made by OnMap, so the map index has to be set again along with the
  // switch.
  o.setup = [](SaveData& s) {
    s.mapIndex = 2001;
    s.switchList.Set(2059, true);
  };
  GameHarness game(o);
  MainPanel* panel = game.Stage()->mainPanel.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->phoneBtn->GetNode()->ActiveSelf());
  // The switch must hold the button back after a move as well as at the start. This move passes
  // true for the eye argument, where the other moves in these tests pass false.
  game.Stage()->OnMoveMap(2002, true);
  ASSERT_TRUE(game.WaitIdle(10));
  EXPECT_EQ(game.MapIndex(), 2002);
  EXPECT_FALSE(panel->phoneBtn->GetNode()->ActiveSelf());
}

TEST(StageMaps, ClosingAPanelToMoveMapKeepsTheScreenCoveredUntilTheNewMapIsUp) {
  GameHarness game(OnMap(2001));
  StageManager* stage = game.Stage();
  // A bare node takes the place of an open panel; the test needs only something for the stage to
  // close.
  Node* panel = stage->panels.backGroundCanvas.Get()->CreateChild("SomePanel");
  stage->panels.gamePanel = panel;
  StageManager::Instance()->panels.gamePanelTips = 16;
  std::vector<int> order;  // 1 HideMask, 2 map shown
  Subscription hide = Bus::Instance().Subscribe<HideMask>([&](const HideMask&) { order.push_back(1); });
  Subscription shown = Bus::Instance().Subscribe<HidePrologue>([&](const HidePrologue&) { order.push_back(2); });
  stage->HideGamePanelAndMoveMap(2002, false);
  // Checked before any frame has run: the panel and its hint page are let go within the call, not
  // when the new map arrives.
  EXPECT_FALSE(stage->panels.gamePanel);
  EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, -1);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.MapIndex(), 2002);
  ASSERT_FALSE(order.empty());
  // Only the first message counts. A HideMask sent after the map is shown is allowed; one sent
  // before it would uncover the old map.
  EXPECT_EQ(order.front(), 2) << "no HideMask before the new map is shown";
}

TEST(StageMaps, AMapPictureIsDrawnAsPaintedNotTintedByTheBackdropColour) {
  // The shipped chapter: its maps have pictures.
  GameHarness game(GameOptions{.fixture = std::string(YOUHE_SOURCE_DIR) + "/assets/data",
                               .setup = [](SaveData& s) { s.mapIndex = 1001; }});
  Image* map = game.Stage()->view.mapImg;
  ASSERT_NE(map->sprite, nullptr);
  // The tint is spoilt on purpose, so the white expected below can only come from the move itself.
  // A picture is multiplied by this colour, and 1 in all four channels leaves it unchanged.
  map->color = Color{0.08f, 0.09f, 0.1f, 1};  // the template's backdrop
  game.Stage()->OnMoveMap(1002, false);
  ASSERT_TRUE(game.WaitIdle());
  ASSERT_NE(map->sprite, nullptr);
  EXPECT_EQ(map->sprite->name, "1002");
  EXPECT_EQ(map->color.r, 1.f);
  EXPECT_EQ(map->color.g, 1.f);
  EXPECT_EQ(map->color.b, 1.f);
  EXPECT_EQ(map->color.a, 1.f);
}

TEST(StageMaps, AMissingMapPictureKeepsThePreviousOne) {
  GameHarness game(OnMap(2001));
  Image* map = game.Stage()->view.mapImg;
  auto picture = game.Registry().GetSprite("MapImage", "1000");
  ASSERT_NE(picture, nullptr);
  // Put there by hand so that the final check compares against a known picture; with no picture
  // before the move, two null pointers would also be equal.
  map->sprite = picture;
  game.Stage()->OnMoveMap(2002, false);  // 2002 has no picture
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(map->sprite, picture);
}

TEST(StageHand, TheBackgroundDropsTheHandAndAlwaysAnnouncesIt) {
  GameHarness game(OnMap(2003));
  int unselects = 0;
  Subscription sub = Bus::Instance().Subscribe<yh::UnSelectItem>([&](const yh::UnSelectItem&) { ++unselects; });
  ASSERT_TRUE(game.Tap("Game/ScreenCanvas/MapBtn"));
  EXPECT_EQ(unselects, 1) << "also with nothing in hand";
  game.SelectItem(8);
  EXPECT_EQ(game.Stage()->SelectItemIndex, 8);
  // Reset so that the count covers only the second tap on the background, not anything sent while
  // the item was picked up.
  unselects = 0;
  ASSERT_TRUE(game.Tap("Game/ScreenCanvas/MapBtn"));
  EXPECT_EQ(game.Stage()->SelectItemIndex, -1);
  EXPECT_EQ(unselects, 1);
}

// Follows one spot from its first appearance to its fade, then switches the overlay by key and by
// map. The spot is a child node that exists from the start, so a change of its scale is taken as
// the sign that it has been dropped.
TEST(StageShadow, TheOverlayFollowsTheMapAndTheDebugKeysAndDropsASpotEveryFourSeconds) {
  GameHarness game(OnMap(2003));  // a map with the shadow
  Node* overlay = game.Stage()->view.blackPointPanel.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->ActiveSelf());
  Node* spot = overlay->ChildAt(0);
  Image* spotImage = spot->Get<Image>();
  const Vec2 start = spot->scale;

  float waited = 0;
  // The 5 s limit ends the loop when no spot comes; the assertion after it then reports how long
  // the wait was.
  while (spot->scale == start && waited < 5) {
    game.Frame();
    waited += Harness::kFrame;
  }
  ASSERT_NE(spot->scale, start) << "no spot after " << waited << " s";
  EXPECT_GT(waited, 2.9f) << "the first spot comes 4 s after the overlay started (1 s of it was the settling)";
  const Vec2 at = spot->WorldPosition();
  // The spot's centre must fall inside a 720 by 1600 area around the origin, with the lower edges
  // included and the upper ones not.
  EXPECT_GE(at.x, -360);
  EXPECT_LT(at.x, 360);
  EXPECT_GE(at.y, -800);
  EXPECT_LT(at.y, 800);
  EXPECT_GE(spot->scale.x, 1.5f);
  EXPECT_LE(spot->scale.x, 2.9f);
  EXPECT_GE(spot->rotation, 0);
  EXPECT_LT(spot->rotation, 360);
  float peak = 0;
  // These 24 frames span the whole life of the spot. The highest alpha is kept on the way, as by
  // the last frame it has already faded back to 0.
  for (int i = 0; i < 24; ++i) {
    game.Frame();
    peak = std::max(peak, spotImage->color.a);
  }
  EXPECT_NEAR(peak, 0.6f, 0.05f);
  EXPECT_NEAR(spotImage->color.a, 0, 0.01f);

  Bus::Instance().Send(KeyEvent{"B", true});
  EXPECT_TRUE(overlay->ActiveSelf()) << "no debug keys in the player's game";
  // This flag is static and would carry over into later tests in the process, so it is turned off
  // again once both keys have been tried.
  GameManager::debugKeys = true;
  Bus::Instance().Send(KeyEvent{"B", true});
  EXPECT_FALSE(overlay->ActiveSelf());
  Bus::Instance().Send(KeyEvent{"A", true});
  EXPECT_TRUE(overlay->ActiveSelf());
  GameManager::debugKeys = false;
  game.Stage()->OnMoveMap(2001, false);  // no shadow there
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_FALSE(overlay->ActiveSelf());
}

TEST(StageLifecycle, ANewStageStartsWithTheGameWideFlagsCleared) {
  GameOptions o = OnMap(2001);
  // The harness is built without starting the scene, so the hold below is taken before a stage
  // exists; StartGame brings the stage up afterwards.
  o.startScene = false;
  GameHarness game(o);
  // The flags are the stage's own (no statics): nothing of a previous game
  // in this process can be left behind, and a hold taken with no stage
  // running does nothing.
  test::HoldBusy(true);
  ASSERT_TRUE(game.StartGame());
  EXPECT_FALSE(game.Busy());
  EXPECT_FALSE(game.Searching());
  EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, -1);
  // A tap that opens a dialog shows that the early hold does not keep the player from acting.
  ASSERT_TRUE(game.TapEvent(10));
  EXPECT_TRUE(game.DialogShown());
  EXPECT_EQ(GameManager::Instance->GetStageManager(), game.Stage()) << "the stage registered itself";
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// The two faults end differently: a map with a record is entered even though its light cannot be
// drawn, while a map without one is not entered, so 2001 stays the current data. In both cases the
// light is off and the stage is no longer busy.
TEST(StageMaps, FaultyMapDataLeavesThePlayerInControl) {
  struct Case {
    const char* name;
    int map;
    int mapAfter;
    bool lightShown;
    const char* logged;
  } cases[] = {
      {"a light whose picture is missing is not drawn as a white sheet", 2009, 2009, false, "灯光图不存在"},
      {"a map without a record keeps the current one", 9999, 2001, false, "9999没有记录"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2001));
    game.Stage()->OnMoveMap(c.map, false);
    ASSERT_TRUE(game.WaitIdle());
    EXPECT_TRUE(game.LogHas(c.logged));
    EXPECT_EQ(game.Stage()->view.curMapData->index, c.mapAfter);
    EXPECT_EQ(game.Stage()->view.lightImg->GetNode()->ActiveSelf(), c.lightShown);
    EXPECT_FALSE(game.Busy());
  }
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// A map with no record (the next chapter, not written yet) never leaves the
// player on an empty stage: the card says so, and a tap, or a few seconds,
// take the way back to the title. Into a chapter the content has no map of
// at all (not shipped yet) that is the story stopping for now; a missing map
// anywhere else is a fault of the content, logged as an error.
TEST(StageMaps, AMapWithNoContentShowsToBeContinuedAndReturnsToTheTitle) {
  struct Case {
    int map;
    bool tap;
    bool fault;
  };
  // 2999 falls among the 2000s, a chapter the content has maps of, so its absence is a fault. 3000
  // opens a chapter with none, so no error may be logged. 9999 is expected to count as a fault and
  // is tried with both ways out.
  for (const Case& c : {Case{9999, true, true}, Case{9999, false, true}, Case{2999, false, true},
                        Case{3000, true, false}}) {
    SCOPED_TRACE(std::to_string(c.map) + (c.tap ? " tapped" : " waited for"));
    int returns = 0;
    // The callback holds a reference to returns, which lives for one pass of the loop, so it is
    // removed at the end of the pass.
    SettingPanel::SetReturnToTitle([&](std::function<void()>) { ++returns; });
    GameHarness game(OnMap(2001));
    // Cleared so that errors logged while the game started are not counted against the move.
    game.Log().Clear();
    game.Stage()->OnMoveMap(c.map, false);
    ASSERT_TRUE(game.WaitIdle());
    Node* card = game.GetEngine().Root().Find(ToBeContinued::kNodeName);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveInHierarchy());
    EXPECT_EQ(card->FindPath("Title")->Get<Text>()->text, ToBeContinued::kTitle);
    EXPECT_EQ(game.Log().Count(LogLevel::Error) > 0, c.fault);
    EXPECT_EQ(returns, 0);
    if (c.tap) {
      ASSERT_TRUE(game.Tap(card->PathFromRoot()));
    } else {
      game.Advance(ToBeContinued::kSeconds + 0.1f);
    }
    EXPECT_EQ(returns, 1);
    // Runs past the card's full time once more: after a tap, the timeout that would have come by
    // itself must not trigger a second return.
    game.Advance(ToBeContinued::kSeconds);
    EXPECT_EQ(returns, 1) << "the way back is taken once";
    SettingPanel::SetReturnToTitle(nullptr);
  }
}

}  // namespace
}  // namespace yh::test
