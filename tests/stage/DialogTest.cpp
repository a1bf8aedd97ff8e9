// The dialogue display through the game harness: reveal times, taps that
// finish, continue or are ignored, the speaker and portrait, and the choice
// between the mask and the box by the current automatic event.
#include <gtest/gtest.h>

#include <memory>

#include "engine/bus/Bus.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/Widgets.h"
#include "harness/GameHarness.h"
#include "harness/GuidePointer.h"
#include "stage/DialogPanel.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/SaveData.h"
#include "support/Busy.h"
#include "ui/MaskManager.h"

namespace yh::test {
namespace {

// The map number is captured by value because the options, and the lambda inside them, outlive
// this call.
GameOptions OnMap(int map) {
  GameOptions o;
  o.setup = [map](SaveData& s) { s.mapIndex = map; };
  return o;
}

// A null node counts as hidden, so a missing node fails an expectation of true instead of crashing
// the test.
bool Shown(Node* n) { return n && n->ActiveInHierarchy(); }

TEST(Dialog, ASkippableLineIsFinishedByTheFirstTapAndLeftByTheSecond) {
  GameHarness game(OnMap(2006));
  ASSERT_TRUE(game.TapEvent(40));  // two skippable lines
  DialogPanel* box = game.Dialog();
  ASSERT_TRUE(game.DialogShown());
  EXPECT_FLOAT_EQ(box->RevealTime(), 1.0f);
  // 0.2 s of the 1 s reveal has passed, so the next tap meets unfinished text. Advancing beyond 1
  // s would let the text finish by itself, and that tap would go on to the second line.
  game.Advance(0.2f);
  EXPECT_FALSE(box->showTextFinish);
  ASSERT_TRUE(game.TapDialog());
  EXPECT_TRUE(box->showTextFinish);
  EXPECT_TRUE(game.DialogShown()) << "the first tap only completes the text";
  EXPECT_EQ(box->dialogText->text, "雾从河面上漫过来。");
  EXPECT_EQ(box->dialogText->visibleCharacters, -1);
  ASSERT_TRUE(game.TapDialog());
  EXPECT_TRUE(game.DialogShown()) << "the second line";
  EXPECT_FALSE(box->showTextFinish);
  ASSERT_TRUE(game.TapDialog());
  ASSERT_TRUE(game.TapDialog());
  EXPECT_FALSE(game.DialogShown());
  EXPECT_FALSE(game.Busy());
}

TEST(Dialog, ALineThatMustPlayOutIgnoresTapsForItsRevealTime) {
  struct Case {
    const char* name;
    int event;
    float seconds;
    const char* voice;  // "" none
  } cases[] = {
      {"no voice: 4 s", 41, 4.0f, ""},
      {"voice: the clip's 2.5 s", 42, 2.5f, "3_audio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(c.event));
    DialogPanel* box = game.Dialog();
    EXPECT_FLOAT_EQ(box->RevealTime(), c.seconds);
    EXPECT_EQ(game.AudioDevice().VoiceClip(), c.voice);
    // The tap comes 0.3 s before the end: at 3.7 s of 4, or at 2.2 s of 2.5. The further 0.4 s
    // reaches 4.1 s and 2.6 s, just past the reveal, so the checks pin its length from both sides.
    game.Advance(c.seconds - 0.3f);
    ASSERT_TRUE(game.TapDialog());
    EXPECT_TRUE(game.DialogShown()) << "ignored while revealing";
    EXPECT_FALSE(box->showTextFinish);
    game.Advance(0.4f);
    EXPECT_TRUE(box->showTextFinish);
    ASSERT_TRUE(game.TapDialog());
    EXPECT_FALSE(game.DialogShown());
    EXPECT_FALSE(game.Busy());
  }
}

TEST(Dialog, SpeakerNameAndPortrait) {
  struct Case {
    const char* name;
    int group;
    bool nameShown;
    const char* speaker;
    bool portraitShown;
  } cases[] = {
      {"narration", 200, false, "", false},
      {"speaker with a portrait (NpcImage/阿婆1)", 211, true, "阿婆", true},
      {"speaker whose portrait is missing", 201, true, "船夫", false},
      {"a voice heard, not seen (portrait 0)", 213, true, "童声", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness game(OnMap(2006));
    game.Stage()->SetShowText(c.group, nullptr);
    DialogPanel* box = game.Dialog();
    ASSERT_TRUE(game.DialogShown());
    EXPECT_EQ(Shown(box->nameBg), c.nameShown);
    if (c.nameShown) {
      EXPECT_EQ(box->npcName->text, c.speaker);
    }
    EXPECT_EQ(Shown(box->npcImg->GetNode()), c.portraitShown);
    EXPECT_EQ(box->npcImg->sprite != nullptr, c.portraitShown);
    // On screen 213 looks like 201, a name without a portrait, so it takes the log to show that no
    // picture was looked for.
    if (c.group == 213) {
      EXPECT_FALSE(game.LogHas("NpcImage/童声")) << "portrait 0 looks for no picture";
    }
  }
}

TEST(Dialog, TheEndOfAGroupClearsTheBusyFlagOrRunsTheCallback) {
  GameHarness game(OnMap(2006));
  game.Stage()->SetShowText(200, nullptr);
  EXPECT_TRUE(game.Busy());
  ASSERT_TRUE(game.FinishDialog());
  EXPECT_FALSE(game.Busy());

  int calls = 0;
  game.Stage()->SetShowText(200, [&] { ++calls; });
  ASSERT_TRUE(game.FinishDialog());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(game.Busy()) << "with a callback, the callback decides";
  // The callback just counts and leaves the flag set, so the test releases it by hand before
  // showing the next group.
  test::HoldBusy(false);

  // A group that does not exist has no lines: the ending comes at once.
  game.Stage()->SetShowText(9999, nullptr);
  // No frame runs between the call and these checks, so the ending has to happen inside
  // SetShowText itself.
  EXPECT_FALSE(game.Busy());
  EXPECT_FALSE(game.DialogShown());
}

TEST(Dialog, TheCurrentAutomaticEventChoosesMaskOrBox) {
  GameHarness game(OnMap(2006));
  auto covered = std::make_shared<AutoEventData>();
  covered->showMask = true;
  // Setting targetData by hand makes this the current event without running one; its showMask then
  // decides where the line goes.
  game.Stage()->runner.targetData = covered;
  game.Stage()->SetShowText(200, nullptr);
  MaskManager* mask = MaskManager::Instance();
  ASSERT_NE(mask, nullptr);
  game.Advance(1.5f);
  EXPECT_TRUE(game.MaskCovered());
  EXPECT_TRUE(Shown(mask->maskText->GetNode()));
  EXPECT_FALSE(game.DialogShown()) << "the line is on the mask, not in the box";
  ASSERT_TRUE(game.FinishDialog());

  auto open = std::make_shared<AutoEventData>();
  game.Stage()->runner.targetData = open;
  int hides = 0;
  // Subscribed after the masked line, so that line adds nothing to the count. The handler refers
  // to hides, which is declared first and so outlives the subscription.
  Subscription sub = Bus::Instance().Subscribe<HideMask>([&](const HideMask&) { ++hides; });
  game.Stage()->SetShowText(210, nullptr);  // two lines
  game.Advance(0.5f);
  ASSERT_TRUE(game.DialogShown());
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(game.Busy()) << "the HideMask before the line frees the game while it is read";
  // The first tap completes line one and the second moves to line two, whose own HideMask raises
  // the count from 1 to 2.
  ASSERT_TRUE(game.TapDialog());
  ASSERT_TRUE(game.TapDialog());
  game.Advance(0.5f);
  EXPECT_EQ(hides, 2) << "every line is preceded by a HideMask";
}

}  // namespace
}  // namespace yh::test

namespace yh::test {
namespace {

// The box hides what lies under it: an opaque backing fills its frame
// (corners aside) and the portrait's square foot sits behind the box.
TEST(DialogBox, IsOpaqueAndHidesThePortraitsFoot) {
  GameHarness game(GameOptions{.setup = [](SaveData& s) { s.mapIndex = 2006; }});
  Node* panel = game.GetEngine().Root().Find("DialogPanel");
  ASSERT_NE(panel, nullptr);
  Node* box = panel->FindPath("Box");
  Node* backing = panel->FindPath("BoxBacking");
  Node* portrait = panel->FindPath("NpcImg");
  ASSERT_TRUE(box && backing && portrait);
  const WorldBox frame = BoxOf(*box);
  constexpr float kCorner = 24;  // the frame's rounded corners, and its shadow margin
  // Points across the frame's body, all under an opaque backing image.
  for (float fx : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    for (float fy : {0.0f, 0.5f, 1.0f}) {
      // Of the 15 sample points, the four with both fx and fy at 0 or 1 are corners and move in by
      // 24; the other eleven move in by 10.
      const bool corner = (fx == 0 || fx == 1) && (fy == 0 || fy == 1);
      const float inset = corner ? kCorner : 10;
      // The inset comes off both sides before scaling: in a frame 600 wide, fx 0.25 with inset 10
      // gives left + 10 + 0.25 * 580 = left + 155, and fx 1 gives right - inset.
      const Vec2 p{frame.left + inset + fx * (frame.right - frame.left - 2 * inset),
                   frame.bottom + inset + fy * (frame.top - frame.bottom - 2 * inset)};
      bool covered = false;
      for (auto& rect : backing->Children()) {
        const WorldBox r = BoxOf(*rect);
        const Image* img = rect->Get<Image>();
        // One child has to cover the point alone at full alpha; translucent children do not add
        // up. Edges count as inside, so rectangles that merely touch leave no gap.
        covered |= img && img->color.a >= 1 && p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top;
      }
      EXPECT_TRUE(covered) << "nothing opaque under the box at " << p.x << ", " << p.y;
    }
  // Drawing order is tree order: backing and box after the portrait, and the
  // portrait's lower edge below the box's top.
  auto index = [&](Node* n) {
    for (int i = 0; i < panel->ChildCount(); ++i)
      if (panel->ChildAt(i) == n) return i;
    return -1;
  };
  EXPECT_LT(index(portrait), index(backing));
  EXPECT_LT(index(backing), index(box));
  // Y grows upwards, so this asks for an overlap of more than 20 units: with the box's top at 500,
  // the portrait has to reach below 480.
  EXPECT_LT(BoxOf(*portrait).bottom, frame.top - 20) << "the portrait's square foot shows above the box";
}

}  // namespace
}  // namespace yh::test
