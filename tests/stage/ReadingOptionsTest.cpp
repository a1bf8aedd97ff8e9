// The reading options in the dialogue box: reveal speed, going on by itself,
// skipping lines read before; and that a line which must play out keeps its
// time whatever they say. Fixture: event 40 shows group 210 (line 1, a
// skippable line, twice), event 41 group 211 (line 2, which must play out).
#include <gtest/gtest.h>

#include "engine/lang/ReadingOptions.h"
#include "engine/scene/Widgets.h"
#include "harness/GameHarness.h"
#include "stage/DialogPanel.h"
#include "state/SaveData.h"
#include "engine/prefs/Prefs.h"

namespace yh::test {
namespace {

GameOptions OnMap(int map) {
  GameOptions o;
  o.setup = [map](SaveData& s) { s.mapIndex = map; };
  return o;
}

class ReadingOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ReadingOptions::ResetCurrent(); }
  void TearDown() override { ReadingOptions::ResetCurrent(); }
  ReadingOptions& Reading() { return ReadingOptions::Current(); }

  // Game seconds until the dialogue has closed without a single tap, or -1
  // when it is still open after `limit`.
  static float SecondsUntilClosed(GameHarness& game, float limit = 30) {
    const float step = 0.05f;
    for (float t = 0; t < limit; t += step) {
      if (!game.DialogShown()) return t;
      game.Advance(step);
    }
    return -1;
  }
};

TEST_F(ReadingOptionsTest, RevealSpeedScalesOnlyLinesThePlayerMayCutShort) {
  struct Case {
    RevealSpeed speed;
    float skippable, mustPlayOut;
  } cases[] = {
      {RevealSpeed::Slow, 2.0f, 4.0f},
      {RevealSpeed::Normal, 1.0f, 4.0f},
      {RevealSpeed::Fast, 0.4f, 4.0f},
      {RevealSpeed::Instant, 0.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.speed));
    Reading().revealSpeed = c.speed;
    {
      GameHarness game(OnMap(2006));
      ASSERT_TRUE(game.TapEvent(40));
      EXPECT_FLOAT_EQ(game.Dialog()->RevealTime(), c.skippable);
      game.Advance(0.05f);
      EXPECT_EQ(game.Dialog()->showTextFinish, c.skippable == 0) << "instant shows the whole line at once";
      EXPECT_EQ(game.Dialog()->dialogText->text, "雾从河面上漫过来。");
    }
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(41));
    EXPECT_FLOAT_EQ(game.Dialog()->RevealTime(), c.mustPlayOut);
  }
}

TEST_F(ReadingOptionsTest, AutoAdvanceGoesOnAfterAPauseThatGrowsWithTheLine) {
  EXPECT_LT(ReadingOptions::AutoAdvanceDelay(5), ReadingOptions::AutoAdvanceDelay(40));
  EXPECT_LE(ReadingOptions::AutoAdvanceDelay(100000), 8.0f);

  {
    GameHarness game(OnMap(2006));  // the defaults: a line waits for its tap
    ASSERT_TRUE(game.TapEvent(40));
    EXPECT_EQ(SecondsUntilClosed(game, 20), -1);
  }
  // Two lines of nine characters, no tap: reveal and pause each.
  const float pause = ReadingOptions::AutoAdvanceDelay(9);
  Reading().autoAdvance = true;
  float normal = 0, instant = 0;
  {
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(40));
    normal = SecondsUntilClosed(game);
    EXPECT_NEAR(normal, 2 * (1.0f + pause), 0.2f);
    EXPECT_FALSE(game.Busy());
  }
  Reading().revealSpeed = RevealSpeed::Instant;
  {
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(40));
    instant = SecondsUntilClosed(game);
    EXPECT_NEAR(instant, 2 * pause, 0.2f);
  }
  EXPECT_LT(instant, normal);
  {
    // A line that must play out still plays out before it goes on.
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(41));
    EXPECT_NEAR(SecondsUntilClosed(game), 4.0f + ReadingOptions::AutoAdvanceDelay(8), 0.2f);
  }
  {
    // A tap of the player's own leaves the line; the pending advance does
    // not then take the next one early.
    Reading().revealSpeed = RevealSpeed::Normal;
    GameHarness game(OnMap(2006));
    ASSERT_TRUE(game.TapEvent(40));
    game.Advance(1.1f);
    ASSERT_TRUE(game.TapDialog());  // leaves line one
    ASSERT_TRUE(game.DialogShown());
    game.Advance(pause);  // line one's pause has passed; line two's has not
    EXPECT_TRUE(game.DialogShown());
  }
}

TEST_F(ReadingOptionsTest, SkipReadSkipsOnlyLinesSeenBeforeAndRemembersThemInThePreferences) {
  Reading().skipRead = true;
  GameHarness game(OnMap(2006));
  ASSERT_TRUE(game.TapEvent(40));
  // The first time, line 1 waits for the player.
  game.Advance(3);
  ASSERT_TRUE(game.DialogShown());
  EXPECT_TRUE(game.Dialog()->showTextFinish);
  EXPECT_TRUE(Reading().Seen(1));
  EXPECT_EQ(game.Prefs().GetString(ReadingOptions::kPrefSeenLines), "1");
  ASSERT_TRUE(game.TapDialog());
  // The same line again in the group: read already, it goes by itself.
  EXPECT_NE(SecondsUntilClosed(game, 1), -1);

  // A line never seen is not skipped, even with the option on.
  ASSERT_TRUE(game.TapEvent(41));
  game.Advance(6);
  EXPECT_TRUE(game.DialogShown());
  ASSERT_TRUE(game.TapDialog());
  EXPECT_FALSE(game.DialogShown());
  EXPECT_EQ(game.Prefs().GetString(ReadingOptions::kPrefSeenLines), "1-2");
  EXPECT_EQ(game.Prefs().GetString("TempData").find("1-2"), std::string::npos);

  // A new start reads the set back.
  ReadingOptions again;
  again.Load(game.Prefs());
  EXPECT_TRUE(again.Seen(1) && again.Seen(2) && !again.Seen(3));
}

TEST_F(ReadingOptionsTest, SeenRangesReadBackAndRefuseWhatNoContentWrites) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  } cases[] = {
      {"", {}},
      {"1300-1302,1400", {1300, 1301, 1302, 1400}},
      {"-100--99,5", {-100, -99, 5}},
      {"7,x,9-8,10-", {7}},
      {"3,3,2-4", {2, 3, 4}},
  };
  for (const Case& c : cases) {
    auto got = ReadingOptions::UnpackRanges(c.text);
    EXPECT_EQ(std::vector<int>(got.begin(), got.end()), c.lines) << c.text;
  }
  std::set<int> lines = {1, 2, 3, 7, 9, 10};
  EXPECT_EQ(ReadingOptions::PackRanges(lines), "1-3,7,9-10");
  EXPECT_EQ(ReadingOptions::UnpackRanges(ReadingOptions::PackRanges(lines)), lines);
  // A stored range far past any content is cut short, not followed.
  EXPECT_LE(ReadingOptions::UnpackRanges("0-99999999").size(), 200000u);
}

TEST_F(ReadingOptionsTest, OptionsOutOfRangeInTheStoreAreTheDefaults) {
  MemoryPrefs prefs;
  prefs.SetInt(ReadingOptions::kPrefTextSize, 7);
  prefs.SetInt(ReadingOptions::kPrefRevealSpeed, -1);
  prefs.SetInt(ReadingOptions::kPrefAutoAdvance, 3);
  prefs.SetInt(ReadingOptions::kPrefReducedMotion, 1);
  ReadingOptions r;
  r.Load(prefs);
  EXPECT_EQ(r.textSize, TextSizeStep::Middle);
  EXPECT_EQ(r.revealSpeed, RevealSpeed::Normal);
  EXPECT_FALSE(r.autoAdvance);
  EXPECT_TRUE(r.reducedMotion);
  r.textSize = TextSizeStep::Large;
  r.Save(prefs);
  ReadingOptions back;
  back.Load(prefs);
  EXPECT_EQ(back.textSize, TextSizeStep::Large);
}

}  // namespace
}  // namespace yh::test
