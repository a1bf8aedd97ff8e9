// The play lines a chapter playthrough leans on beyond taps: the hint the
// book would offer, a stored preference, a rewarded video sat through on the
// machine's own stand-in, and a new game begun from the title's choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ResManager.h"
#include "harness/Script.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "ui/ADManager.h"

namespace yh::test {
namespace {

std::string ParseError(const std::string& text) {
  PlayScript script;
  std::string error;
  PlayScript::Parse(text, script, error);
  return error;
}

TEST(PlayScriptLines, NewGameHintPreferenceAndVideoLinesParseAndBadOnesAreNamed) {
  struct Case {
    const char* text;
    const char* error;  // "" when the line is good
  };
  const Case cases[] = {
      {"start new\nexpect map 1000", ""},
      {"expect hint any", ""},
      {"expect hint none", ""},
      {"expect hint 16", ""},
      {"expect hint some", "expected \"expect switch N on|off"},
      {"expect hint -3", "expected \"expect switch N on|off"},
      {"expect pref unlockChapter02 1", ""},
      {"expect pref unlockChapter02", "expected \"expect switch N on|off"},
      {"watch-ad", ""},
      {"watch-ad 12.5", ""},
      {"watch-ad soon", "expected \"watch-ad [MAX_SECONDS]\""},
      {"hold Door/RightBtn 3.5", ""},
      {"hold Door/RightBtn", "expected \"hold PATH SECONDS\""},
      {"drag Glass/Handle -36 32", ""},
      {"drag Glass/Handle -36 32 1.5", ""},
      {"drag Glass/Handle -36 32 long", "expected \"drag PATH DX DY [HOLD]\""},
      {"drag Glass/Handle -36", "expected \"drag PATH DX DY [HOLD]\""},
      {"wind Clock/MiddlePoint 140 -900", ""},
      {"wind Clock/MiddlePoint 0 90", "expected \"wind PATH RADIUS DEGREES\""},
      {"wind Clock/MiddlePoint 140 lots", "expected \"wind PATH RADIUS DEGREES\""},
      {"drag Glass/Handle 10 -20", ""},
      {"drag Fragment0 to Outline0", ""},
      {"drag Glass/Handle by Glass to Map/Place0 1.5", ""},
      {"drag Glass/Handle by Glass Map/Place0", "expected \"drag PATH [by REF] to TARGET [HOLD]\""},
      {"drag Fragment0 to Outline0 soon", "expected \"drag PATH [by REF] to TARGET [HOLD]\""},
      {"swing Compasses/Leg to Compasses/Head/Markers/Marker4", ""},
      {"swing Compasses/Leg Marker4", "expected \"swing HINGE to TARGET\""},
      {"expect start 2", ""},
      {"expect start 3 except 736,737", ""},
      {"expect start 1", "expected \"expect switch N on|off"},
      {"expect start 2 except", "expected \"expect switch N on|off"},
      {"expect start 2 except 7,,8", "expected \"expect switch N on|off"},
      {"event 10\nstart new", "line 2: \"start new\" sets the starting state and must come before every play line"},
  };
  for (const Case& c : cases) {
    const std::string error = ParseError(c.text);
    if (*c.error == '\0') EXPECT_EQ(error, "") << c.text;
    else EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
  PlayScript script;
  std::string error;
  ASSERT_TRUE(PlayScript::Parse("start new\nset item 7 1", script, error));
  EXPECT_TRUE(script.NewGame());
  SaveData state;
  state.mapIndex = 2001;
  ASSERT_TRUE(script.ApplySetup(state, error));
  EXPECT_EQ(state.mapIndex, 1000) << "a new game starts from the fresh state";
  ASSERT_EQ(state.itemList.size(), 1u);
  ASSERT_TRUE(PlayScript::Parse("start chapter 2", script, error));
  EXPECT_FALSE(script.NewGame());
}

// The stage fixture's one hint record holds always; the book offers the
// last record whose conditions hold, and none when no record does.
TEST(PlayScriptHint, ExpectHintReadsWhatTheBookWouldOffer) {
  GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }});
  EXPECT_FALSE(RunScript(game, "expect hint 7\nexpect hint any"));

  auto failure = TryScript(game, "expect hint none");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Describe(), "line 1: expect hint none: the hint book offers hint 7");

  auto later = std::make_shared<TipsData>(*game.Registry().tipsData.front());
  later->index = 8;
  later->showSwitch = {{101, true}};
  game.Registry().tipsData.push_back(later);
  EXPECT_FALSE(RunScript(game, "expect hint 7"));
  GameManager::Instance->SetSwitch(101, true);
  EXPECT_FALSE(RunScript(game, "expect hint 8"));

  // A record without pages is nothing to show.
  later->tipsList.clear();
  game.Registry().tipsData = {later};
  failure = TryScript(game, "expect hint any");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "the hint book offers no hint");
}

// A preference compares by the kind the store holds: an integer as a number,
// a string as text, even one of digits (a stored save string).
TEST(PlayScriptPref, ExpectPrefComparesByTheStoredKind) {
  GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }});
  Prefs* prefs = GameManager::GetPrefs();
  ASSERT_NE(prefs, nullptr);
  prefs->SetInt("unlockChapter02", 1);
  prefs->SetString("Agreement", "ture");
  EXPECT_FALSE(RunScript(game, "expect pref unlockChapter02 1\nexpect pref Agreement ture"));
  auto failure = TryScript(game, "expect pref unlockChapter02 0");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "preference \"unlockChapter02\" is the integer 1");
  EXPECT_FALSE(RunScript(game, "expect pref unlockChapter02 01")) << "an integer compares as a number";
  prefs->SetString("TempData", "00000000000001000051001");
  EXPECT_FALSE(RunScript(game, "expect pref TempData 00000000000001000051001"));
  failure = TryScript(game, "expect pref TempData 1000051001");
  ASSERT_TRUE(failure) << "a string of digits compares as text, not as a number";
  EXPECT_EQ(failure->message, "preference \"TempData\" is the string \"00000000000001000051001\"");
  prefs->SetString("Count", "7");
  failure = TryScript(game, "expect pref Count 07");
  ASSERT_TRUE(failure) << "a stored string \"7\" is not the text 07";
  failure = TryScript(game, "expect pref unlockChapter03 1");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "preference \"unlockChapter03\" is not set");
  EXPECT_FALSE(RunScript(game, "expect pref unlockChapter03 none"));
  failure = TryScript(game, "expect pref Agreement none");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "preference \"Agreement\" is set to the string \"ture\"");
  failure = TryScript(game, "expect pref unlockChapter02 none");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "preference \"unlockChapter02\" is set to the integer 1");
}

// The chapter start check names what differs, switch by switch, with absent
// switches off and absent variables 0, and leaves out only what it is told.
TEST(PlayScriptStart, ExpectStartComparesEverySwitchVariableAndItem) {
  EXPECT_FALSE(RunScript("start chapter 2\nexpect start 2"));
  EXPECT_FALSE(RunScript("start chapter 2\nset switch 9999 off\nset var 9998 0\nexpect start 2"))
      << "an absent entry and an entry at its default are the same";

  GameHarness game({.setup = [](SaveData& s) {
    std::string error;
    PlayScript script;
    ASSERT_TRUE(PlayScript::Parse("start chapter 2", script, error));
    ASSERT_TRUE(script.ApplySetup(s, error));
    s.switchList.Set(450, false);
    s.switchList.Set(736, true);
    s.variableList.Set(5, 37);
    s.itemList.push_back({17, 1, false});
  }});
  auto failure = TryScript(game, "expect start 2");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message,
            "unlike the chapter 2 start: switch 450 is off; switch 736 is on; variable 5 is 37, not 38; "
            "item 17: 1 owned, not 0");
  failure = TryScript(game, "expect start 2 except 736,450");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "unlike the chapter 2 start: variable 5 is 37, not 38; item 17: 1 owned, not 0");
}

// The stand-in reports from its own thread: the reward must have reached the
// game when watch-ad returns, and watch-ad with nothing asked for fails.
TEST(PlayScriptWatchAd, SitsThroughTheSponsoredBreakUntilTheRewardArrives) {
  GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }});
  SponsoredBreakConfig config;
  config.loadSeconds = 0.01f;
  config.countdownSeconds = 2;
  ADManager::Instance().ConfigureStandIns(game.GetEngine(), AdSettings{}, config);
  ADManager::Instance().LoadRewardAd();

  auto failure = TryScript(game, "watch-ad 1");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "no sponsored break showed within 1 s");

  int rewards = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ADManager::Instance().ShowRewardAd([&rewards] { ++rewards; });
    EXPECT_FALSE(RunScript(game, "watch-ad\nexpect hidden SponsoredBreak"));
    EXPECT_EQ(rewards, round + 1) << "watch-ad returned before the reward";
  }
  ADManager::Instance().Shutdown();
}

// More items than the bar shows: a slot laid out half outside the bar's
// window cannot be touched, so `select` swipes on until it can.
TEST(PlayScriptSelect, EveryOwnedItemIsTakenInHandHoweverFarAlongTheBar) {
  const int items[] = {124, 111, 121, 122, 116, 114, 115, 113, 10};
  GameHarness game({.fixture = std::string(YOUHE_SOURCE_DIR) + "/assets/data", .setup = [&](SaveData& s) {
                      s.mapIndex = 1003;
                      for (int i : items) s.itemList.push_back({i, 1, false});
                    }});
  for (int i : items) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(RunScript(game, "select " + std::to_string(i)));
    EXPECT_EQ(game.Stage()->SelectItemIndex, i);
  }
}

}  // namespace
}  // namespace yh::test
