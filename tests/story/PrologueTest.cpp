// The riverside opening played with taps and the simulated clock: the
// walks, the ghosts and their flowers, the stick, the hand-over to the
// ferry, resuming from owned flowers, the guide steps and the panel's end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "StoryFixture.h"
#include "harness/GuidePointer.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/PngFile.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "story/PrologueManager.h"
#include "ui/ItemInfoPanel.h"

namespace yh::test {
namespace {

constexpr float kWalk = 5.2f;  // a walk (5 s) and a frame or two
constexpr const char* kCloseDetails = "Game/UIRoot/ItemInfo/ItemTips/Panel/CloseBtn";

PrologueManager* Prologue(GameHarness& game) {
  Node* panel = Find(game, "PrologueObj");
  return panel ? panel->Get<PrologueManager>() : nullptr;
}

// Whether the painted pole is under the guide arrow's tip: its picture is
// opaque just below the point the tip touches (the pole's tap area reaches
// far above the painted tip, so touching the area is not enough).
::testing::AssertionResult PoleDrawnUnder(const Node* pointer, const Node* pole) {
  if (!pointer || !pole) return ::testing::AssertionFailure() << "no pointer or no pole";
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPng(YOUHE_SOURCE_DIR "/assets/sprites/Prologue/pole.png", rgba, w, h))
    return ::testing::AssertionFailure() << "the pole's picture does not read";
  const WorldBox p = BoxOf(*pointer);
  const Rect r = pole->LocalRect();
  for (float below : {6.0f, 12.0f}) {
    const Vec2 local = pole->WorldToLocal({(p.left + p.right) / 2, p.bottom - below});
    const int x = static_cast<int>((local.x - r.x) / r.w * w), y = static_cast<int>((r.y + r.h - local.y) / r.h * h);
    bool opaque = false;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px >= 0 && px < w && py >= 0 && py < h && rgba[(py * w + px) * 4 + 3] > 40) opaque = true;
      }
    if (!opaque)
      return ::testing::AssertionFailure() << "nothing of the pole is drawn " << below << " px under the arrow's tip (pixel "
                                           << x << ", " << y << " of the picture)";
  }
  return ::testing::AssertionSuccess();
}

// Intro read, first walk done: the ghosts are waiting.
void WalkToGhosts(GameHarness& game) {
  ASSERT_TRUE(game.DialogShown()) << "the intro dialogue did not start";
  ASSERT_TRUE(game.FinishDialog());
  ASSERT_TRUE(Pressable(game, "MoveBtn"));
  ASSERT_TRUE(game.Tap("MoveBtn"));
  game.Advance(kWalk);
}

void TapGhost(GameHarness& game, const char* name) {
  ASSERT_TRUE(Pressable(game, name)) << name << " under " << HitAt(game, name);
  ASSERT_TRUE(game.TapNode(Find(game, name)));
  ASSERT_TRUE(game.FinishDialog());
  // The flower's details open as it is received; the player closes them.
  ASSERT_TRUE(Shown(game, "ItemTips"));
  ASSERT_TRUE(game.Tap(kCloseDetails));
}

void ThrowFlower(GameHarness& game, int item) {
  game.SelectItem(item);
  ASSERT_TRUE(game.TapNode(Find(game, "Stick")));
  game.Frame();
}

TEST(Prologue, PlaysFromTheRiversideToTheFerry) {
  auto game = StartStory({});
  ASSERT_NE(Prologue(*game), nullptr);
  EXPECT_FALSE(Shown(*game, "MoveBtn")) << "the walk button waits for the intro";
  WalkToGhosts(*game);
  EXPECT_FALSE(game->Busy());
  EXPECT_EQ(Find(*game, "Background")->Parent(), Find(*game, "TargetPos02"));

  TapGhost(*game, "Ghost01");
  EXPECT_EQ(game->ItemCount(213), 1);
  EXPECT_FALSE(Shown(*game, "Ghost01Holder"));
  EXPECT_FALSE(Shown(*game, "MoveBtn"));
  TapGhost(*game, "Ghost03");
  TapGhost(*game, "Ghost02");
  EXPECT_EQ(game->ItemCount(212), 1);
  EXPECT_EQ(game->ItemCount(214), 1);
  EXPECT_EQ(LastEvent(*game), (CaptureStatistics::Record{"Story_Event", "Story_Event_On_Click_Ghost"}));

  ASSERT_TRUE(Pressable(*game, "MoveBtn")) << "the third ghost shows the walk button";
  EXPECT_FALSE(Pressable(*game, "Stick"));
  ASSERT_TRUE(game->Tap("MoveBtn"));
  game->Advance(kWalk);
  EXPECT_FLOAT_EQ(Find(*game, "Background")->AnchoredPosition().x, 0);
  ASSERT_TRUE(Pressable(*game, "Stick"));

  ThrowFlower(*game, 213);
  ThrowFlower(*game, 212);
  EXPECT_EQ(game->ItemCount(213), 0);
  EXPECT_EQ(game->Stage()->SelectItemIndex, -1) << "a thrown flower leaves the hand empty";
  ThrowFlower(*game, 214);
  EXPECT_EQ(LastEvent(*game), (CaptureStatistics::Record{"Story_Event", "Story_Event_On_Put_Flower"}));
  EXPECT_TRUE(game->Busy()) << "the pole waves with the game busy";
  EXPECT_FLOAT_EQ(Find(*game, "LeftStick")->scale.x, -1);
  game->Advance(2.4f);
  EXPECT_FALSE(Shown(*game, "SmallMapObj")) << "the small map waits for the five flips";
  game->Advance(0.2f);
  ASSERT_TRUE(Shown(*game, "SmallMapObj"));

  ASSERT_TRUE(game->FinishDialog());  // the water's own event
  EXPECT_EQ(game->Variable(5), 1);
  ASSERT_TRUE(game->Tap("ExitBtn"));
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_EQ(game->MapIndex(), 1001);
  EXPECT_TRUE(game->Switch(0));
  EXPECT_EQ(Prologue(*game), nullptr) << "showing a map ends the prologue";
  EXPECT_EQ(game->Stage()->panels.gamePanel.Get(), nullptr);
  EXPECT_TRUE(game->Stage()->allowShowPhoneBtn);
  for (int item : {212, 213, 214}) EXPECT_EQ(game->ItemCount(item), 0) << item;
}

// Restarting keeps only the flowers: with any one owned the scenery is
// already past the first walk; with all three the next walk is the second.
TEST(Prologue, ResumesFromTheFlowersOwned) {
  struct Case {
    std::initializer_list<int> owned;
    std::vector<const char*> gone;
    bool walkShown;
  };
  const Case cases[] = {
      {{213}, {"Ghost01Holder"}, false},
      {{212, 214}, {"Ghost02Holder", "Ghost03Holder"}, false},
      {{212, 213, 214}, {"Ghost01Holder", "Ghost02Holder", "Ghost03Holder"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.owned)));
    auto game = StartStory({.items = c.owned});
    ASSERT_NE(Prologue(*game), nullptr);
    EXPECT_FALSE(game->DialogShown()) << "no intro when resuming";
    EXPECT_FALSE(game->Busy());
    Node* scenery = Find(*game, "Background");
    EXPECT_EQ(scenery->Parent(), Find(*game, "TargetPos02"));
    EXPECT_FLOAT_EQ(scenery->WorldPosition().x, Find(*game, "TargetPos01")->WorldPosition().x);
    for (const char* holder : c.gone) EXPECT_FALSE(Shown(*game, holder)) << holder;
    EXPECT_EQ(Pressable(*game, "MoveBtn"), c.walkShown);
    if (!c.walkShown) {
      // the ghosts still there finish the set
      for (const char* g : {"Ghost01", "Ghost02", "Ghost03"})
        if (Shown(*game, g)) TapGhost(*game, g);
      ASSERT_TRUE(Pressable(*game, "MoveBtn"));
    }
    ASSERT_TRUE(game->Tap("MoveBtn"));
    game->Advance(kWalk);
    EXPECT_FLOAT_EQ(scenery->AnchoredPosition().x, 0) << "the walk after resuming is the second";
    EXPECT_TRUE(Pressable(*game, "Stick"));
  }
}

// Anything but a flower on the stick, or nothing, only says the stick's
// line; the pole waves once, on the third flower.
TEST(Prologue, StickTakesOnlyTheThreeFlowers) {
  auto game = StartStory({.items = {212, 213, 214}});
  ASSERT_TRUE(game->Tap("MoveBtn"));
  game->Advance(kWalk);
  for (int hand : {-1, 7}) {
    SCOPED_TRACE(hand);
    if (hand >= 0) game->SelectItem(hand);
    ASSERT_TRUE(game->TapNode(Find(*game, "Stick")));
    ASSERT_TRUE(game->DialogShown());
    ASSERT_TRUE(game->FinishDialog());
    EXPECT_FALSE(game->Busy());
  }
  ThrowFlower(*game, 212);
  ThrowFlower(*game, 213);
  EXPECT_FLOAT_EQ(Find(*game, "LeftStick")->scale.x, 1) << "two flowers do not wave the pole";
  EXPECT_EQ(game->ItemCount(214), 1);
  ThrowFlower(*game, 214);
  EXPECT_FALSE(Pressable(*game, "Stick")) << "one wave only";
  game->Advance(3.0f);
  ASSERT_TRUE(Shown(*game, "SmallMapObj"));
}

// The guide steps the prologue shows, each only at its own value of
// "Guide", each advancing it by one.
TEST(Prologue, GuideStepsPointAtTheGhostTheStickAndTheFirstSlot) {
  // step 0, at the end of the first walk
  {
    auto game = StartStory({.guide = 0});
    WalkToGhosts(*game);
    Node* guide = Find(*game, "GuidePanel");
    ASSERT_TRUE(guide->ActiveInHierarchy());
    EXPECT_EQ(game->Prefs().GetInt("Guide"), 1);
    EXPECT_TRUE(PointsAt(guide->ChildAt(1), Find(*game, "Ghost01")));
    EXPECT_EQ(guide->ChildAt(2)->ChildAt(0)->Get<Text>()->text, "点一点河边的人影。");
    EXPECT_TRUE(guide->ChildAt(2)->AnchoredPosition() == (Vec2{0, 230}));
    ASSERT_TRUE(game->TapNode(Find(*game, "Ghost01")));
    EXPECT_FALSE(guide->ActiveSelf()) << "a ghost tap hides the guide";
  }
  // steps 2 and 3: the second walk, then the stick's line
  {
    auto game = StartStory({.items = {212, 213, 214}, .guide = 2});
    ASSERT_TRUE(game->Tap("MoveBtn"));
    game->Advance(kWalk);
    Node* guide = Find(*game, "GuidePanel");
    ASSERT_TRUE(guide->ActiveInHierarchy());
    EXPECT_EQ(game->Prefs().GetInt("Guide"), 3);
    EXPECT_TRUE(PointsAt(guide->ChildAt(1), Find(*game, "GuideMark")));
    EXPECT_TRUE(PoleDrawnUnder(guide->ChildAt(1), Find(*game, "LeftStick")));
    EXPECT_TRUE(guide->ChildAt(2)->AnchoredPosition() == (Vec2{0, -500})) << "clear of the pointer on the pole";
    EXPECT_EQ(guide->ChildAt(2)->ChildAt(0)->Get<Text>()->text, "四处点点看，有些东西会给你线索。");

    ASSERT_TRUE(game->TapNode(Find(*game, "Stick")));
    EXPECT_FALSE(guide->ActiveSelf()) << "a stick tap hides the guide";
    ASSERT_TRUE(game->FinishDialog());
    ASSERT_TRUE(guide->ActiveSelf());
    EXPECT_EQ(game->Prefs().GetInt("Guide"), 4);
    EXPECT_FALSE(guide->ChildAt(2)->ActiveSelf());
    Node* slot = nullptr;  // the leftmost slot shown
    for (auto& child : Find(*game, "Content")->Children())
      if (child->ActiveSelf() && (!slot || child->WorldPosition().x < slot->WorldPosition().x)) slot = child.get();
    EXPECT_TRUE(PointsAt(guide->ChildAt(1), slot)) << "the first item slot";
  }
}

// Step 4 belongs to the item slots: it points back at the prologue's stick,
// and off the prologue, where there is no stick, it only advances.
TEST(Prologue, GuideStepFourFindsTheStickOrGoesOnWithout) {
  for (int map : {1000, 1001}) {
    SCOPED_TRACE(map);
    auto game = StartStory({.map = map, .items = {212, 213, 214}, .guide = 4});
    if (map == 1000) {  // the second walk brings the stick on screen, as it is by step 4
      ASSERT_TRUE(game->Tap("MoveBtn"));
      game->Advance(kWalk);
    }
    Node* slot = Find(*game, "Content")->ChildAt(0);
    ASSERT_TRUE(game->TapNode(slot));
    EXPECT_EQ(game->Prefs().GetInt("Guide"), 5);
    EXPECT_EQ(game->Stage()->SelectItemIndex > 0, true) << "the item is in hand either way";
    Node* guide = Find(*game, "GuidePanel");
    if (map == 1000) {
      ASSERT_TRUE(guide->ActiveSelf());
      EXPECT_TRUE(PointsAt(guide->ChildAt(1), Find(*game, "GuideMark")));
      EXPECT_TRUE(PoleDrawnUnder(guide->ChildAt(1), Find(*game, "LeftStick")));
    } else {
      EXPECT_FALSE(guide->ActiveSelf());
      EXPECT_TRUE(game->Log().Contains(LogLevel::Warning, "木棍"));
    }
  }
}

// The prologue ends with any map display. Whatever of it was still under
// way (a ghost's lines, the pole's wave) runs nothing afterwards, and the
// stage keeps no handle on it.
TEST(Prologue, EndsWithTheNextMapAndLeavesNothingRunning) {
  {
    auto game = StartStory({});
    WalkToGhosts(*game);
    ASSERT_TRUE(game->TapNode(Find(*game, "Ghost01")));
    ASSERT_TRUE(game->DialogShown());
    Bus::Instance().Send(HidePrologue{});  // as a map display does, mid-line
    game->Frame();
    EXPECT_EQ(Prologue(*game), nullptr);
    EXPECT_EQ(game->Stage()->panels.gamePanel.Get(), nullptr);
    ASSERT_TRUE(game->FinishDialog());
    EXPECT_EQ(game->ItemCount(213), 0) << "the gone ghost's flower is not given";
  }
  {
    auto game = StartStory({.items = {212, 213, 214}});
    ASSERT_TRUE(game->Tap("MoveBtn"));
    game->Advance(kWalk);
    for (int f : {212, 213, 214}) ThrowFlower(*game, f);
    game->Advance(1.0f);
    Bus::Instance().Send(HidePrologue{});  // mid-wave
    game->Advance(3.0f);
    EXPECT_EQ(Prologue(*game), nullptr);
    EXPECT_FALSE(Shown(*game, "SmallMapObj")) << "a gone prologue opens no small map";
    EXPECT_EQ(game->Stage()->panels.gamePanel.Get(), nullptr);
  }
}

// The willow strands sway for as long as the panel lives: each shake of
// five seconds starts the next one.
TEST(Prologue, LeavesKeepSwaying) {
  auto game = StartStory({.items = {213}});
  Node* leaf = Find(*game, "Leaf1");
  ASSERT_NE(leaf, nullptr);
  game->Advance(11.0f);  // past two whole shakes
  const float before = leaf->rotation;
  game->Advance(0.3f);
  EXPECT_NE(leaf->rotation, before) << "still swaying after the second shake";
  EXPECT_LT(std::abs(leaf->rotation), 60.0f) << "a sway, not a spin";
}

}  // namespace
}  // namespace yh::test
