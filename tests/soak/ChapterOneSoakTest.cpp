// The random-tap soak over chapter one, with fixed seeds: a reckless player
// through the real input path, the simulated clock and the seeded ad double.
// Any error line the game does not expect, soft-lock or save that does not
// read back fails the test with the finding and the taps that led to it
// (replay them with the `replay` command line of the finding).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "autoplay/Soak.h"

namespace yh::test {

namespace {

// Taps per seed, in both builds: four seeds make 32,000 taps, and a seed
// takes about a minute and a half in the sanitizer build.
constexpr int kTapsPerSeed = 8000;

SoakOptions ChapterOne(std::uint64_t seed, int taps) {
  SoakOptions o;
  o.seed = seed;
  o.taps = taps;
  o.chapter = 1;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  o.stopAtFirst = false;
  o.maxFindings = 5;
  o.tapLogLength = 40;
  return o;
}

std::string Findings(const SoakReport& r) {
  std::string out;
  for (const auto& f : r.findings) {
    out += "\n" + f.kind + " at tap " + std::to_string(f.tap) + ": " + f.message + "\n  last taps:";
    for (const auto& t : f.tapLog) out += "\n    " + t;
  }
  return out;
}

}  // namespace

class ChapterOneSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ChapterOneSoak, PlaysWithoutFindings) {
  const SoakReport r = RunSoak(ChapterOne(GetParam(), kTapsPerSeed));
  EXPECT_EQ(r.taps, kTapsPerSeed);
  EXPECT_TRUE(r.findings.empty()) << "seed " << GetParam() << ":" << Findings(r);
  // The player got past the prologue into the house and met the ad double's
  // three answers; a soak that only ever sees the riverside tests little.
  EXPECT_GE(r.maps.size(), 5u);
  EXPECT_GT(r.panelsOpened.size(), 2u);
  EXPECT_GT(r.saves, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterOneSoak, ::testing::Values(1u, 2u, 3u, 4u));

// From a chapter's start the random player rarely gets past the dolls'
// room: the later rooms and puzzles are soaked from points of the scripted
// playthrough instead. Each point is a section heading of the script; the
// script is played up to the line before it and the soak starts from the
// state reached there, through the title like any stored save.
struct SoakPoint {
  const char* heading;  // a comment line of tests/play/chapter1.play
  std::uint64_t seed;
  int lastMap;          // the room this point opens the later content from
  const char* panel;    // a panel of that content the soak must open
};

void PrintTo(const SoakPoint& p, std::ostream* os) { *os << p.heading; }

const SoakPoint kPoints[] = {
    {"# The lane, the projector", 21, 1010, "ClockObj"},
    {"# The temple photo", 22, 1011, "TempleObj"},
    {"# On into chapter two", 23, 1012, nullptr},
};

std::string StateAt(const char* heading) {
  const std::string path = std::string(YOUHE_SOURCE_DIR) + "/tests/play/chapter1.play";
  std::ifstream in(path, std::ios::binary);
  std::string text, line;
  int number = 0, before = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!before && line.rfind(heading, 0) == 0) before = number - 1;
    text += line + "\n";
  }
  if (!before) {
    ADD_FAILURE() << "no heading \"" << heading << "\" in " << path;
    return {};
  }
  PlayScript script;
  std::string error;
  if (!PlayScript::Parse(text, script, error)) {
    ADD_FAILURE() << path << ": " << error;
    return {};
  }
  PlayGameOptions po;
  po.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  po.lastLine = before;
  const PlayGameResult r = PlayGame(script, po);
  if (!r.Ok()) {
    ADD_FAILURE() << path << " up to line " << before << ": "
                  << (r.launchError ? *r.launchError : r.failure->Describe());
    return {};
  }
  return r.saveString;
}

class LaterContentSoak : public ::testing::TestWithParam<SoakPoint> {};

TEST_P(LaterContentSoak, PlaysWithoutFindings) {
  const SoakPoint& p = GetParam();
  SoakOptions o = ChapterOne(p.seed, kTapsPerSeed / 2);
  o.startSave = StateAt(p.heading);
  ASSERT_FALSE(o.startSave.empty());
  o.startName = std::string("--after tests/play/chapter1.play (before \"") + p.heading + "\")";
  const SoakReport r = RunSoak(o);
  EXPECT_TRUE(r.findings.empty()) << p.heading << ", seed " << p.seed << ":" << Findings(r);
  EXPECT_EQ(r.StartArgument(), o.startName);
  EXPECT_TRUE(r.maps.count(p.lastMap)) << "never reached map " << p.lastMap;
  if (p.panel) {
    EXPECT_TRUE(r.panelsOpened.count(p.panel)) << "never opened " << p.panel;
  }
}

INSTANTIATE_TEST_SUITE_P(Points, LaterContentSoak, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<SoakPoint>& info) {
                           return "Map" + std::to_string(info.param.lastMap);
                         });

// A start save that does not read is a finding of its own, before any tap.
TEST(SoakStart, AnUnreadableStartSaveIsAFinding) {
  SoakOptions o = ChapterOne(1, 100);
  o.startSave = "12";
  const SoakReport r = RunSoak(o);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0].kind, "start");
  EXPECT_EQ(r.taps, 0);
  EXPECT_EQ(r.StartArgument(), "--save 12");
}

// The same seed plays the same game: a finding's seed and tap count are all
// it takes to replay it.
TEST(SoakReplay, TheSameSeedGivesTheSameRun) {
  const SoakReport a = RunSoak(ChapterOne(11, 600));
  const SoakReport b = RunSoak(ChapterOne(11, 600));
  EXPECT_EQ(a.ToJson(), b.ToJson());
  EXPECT_NE(RunSoak(ChapterOne(12, 600)).ToJson(), a.ToJson());
}

// The watch itself: an error line nobody expects is a finding, with the
// taps that led to it; the known diagnostics are not.
TEST(SoakWatch, AnUnexpectedErrorLineIsAFindingWithItsTaps) {
  // Enough taps that some activation is certain to log its line; the run
  // stops at the first finding.
  SoakOptions o = ChapterOne(5, 3000);
  o.expectedErrors = {"message = soak:"};  // "莫得" is no longer expected
  o.stopAtFirst = true;
  const SoakReport r = RunSoak(o);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0].kind, "error-log");
  EXPECT_NE(r.findings[0].message.find("莫得"), std::string::npos);
  EXPECT_FALSE(r.findings[0].tapLog.empty());
  EXPECT_LT(r.taps, 3000);
  EXPECT_NE(r.ToJson().find("\"replay\":\"youhe-tool soak --seed 5 --chapter 1 --taps"), std::string::npos);
}

TEST(SoakWatch, AGameHeldBusyIsASoftLock) {
  SoakOptions o = ChapterOne(6, 300);
  o.stuckSeconds = 0.5f;  // every mask fade now lasts too long
  o.stopAtFirst = true;
  const SoakReport r = RunSoak(o);
  ASSERT_FALSE(r.findings.empty());
  EXPECT_EQ(r.findings[0].kind, "soft-lock");
  EXPECT_NE(r.findings[0].message.find("busy (held by "), std::string::npos)
      << "the finding names who holds the game: " << r.findings[0].message;
}

// Content where an automatic event never stops being due: the runner plays
// it again and again, scripted play soft-locks there, and the soak used to
// report nothing because the screen kept changing.
TEST(SoakWatch, AnAutomaticEventThatNeverStopsBeingDueIsALoop) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("youhe-looping-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(std::string(YOUHE_SOURCE_DIR) + "/assets/data", dir);
  {
    std::ifstream in(dir / "AutoEvent.json");
    nlohmann::json events = nlohmann::json::parse(in);
    // The first room's opening event, due while switch 99 is on; its run no
    // longer turns the switch off.
    events["3"]["activationSwitch"] = "";
    std::ofstream(dir / "AutoEvent.json") << events.dump(1);
  }
  SoakOptions o = ChapterOne(3, 400);
  o.dataDir = dir.string();
  // Map 1001 with switch 99 on: one switch, no variables, no items, 5 hit
  // points, phone progress 1001.
  o.startSave = std::string("00001") + "000990" + "00000" + "000" + "1001" + "05" + "1001";
  o.stopAtFirst = true;
  const SoakReport r = RunSoak(o);
  fs::remove_all(dir);
  // Either the soak sees the event run again and again, or the runner's own
  // guard stops it and says so at error level: a finding both ways.
  ASSERT_FALSE(r.findings.empty());
  const SoakFinding& f = r.findings[0];
  const bool loop = f.kind == "loop" && f.message.find("automatic event 3 ran 10 times in a row") != std::string::npos;
  const bool guarded = f.kind == "error-log" && f.message.find("AutoEvent: record 3:") != std::string::npos;
  EXPECT_TRUE(loop || guarded) << Findings(r);
}

}  // namespace yh::test
