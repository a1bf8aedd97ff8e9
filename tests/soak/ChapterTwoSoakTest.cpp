// The random-tap soak over chapter two, with fixed seeds, as chapter one's:
// from the chapter's start (the title's chapter choice) and from points of
// its scripted playthrough (tests/play/chapter2.play), so that the night
// rooms, the graves, the machine room and the ending are soaked too. Any
// error line the game does not expect, soft-lock or save that does not read
// back fails the test with the finding and the taps that led to it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "autoplay/Soak.h"

namespace yh::test {

namespace {

constexpr int kTapsPerSeed = 8000;

SoakOptions ChapterTwo(std::uint64_t seed, int taps) {
  SoakOptions o;
  o.seed = seed;
  o.taps = taps;
  o.chapter = 2;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  o.stopAtFirst = false;
  o.maxFindings = 5;
  o.tapLogLength = 40;
  return o;
}

std::string FindingsOf(const SoakReport& r) {
  std::string out;
  for (const auto& f : r.findings) {
    out += "\n" + f.kind + " at tap " + std::to_string(f.tap) + ": " + f.message + "\n  last taps:";
    for (const auto& t : f.tapLog) out += "\n    " + t;
  }
  return out;
}

// The save a player holds at a section heading of the chapter's script (the
// script played up to the line before it).
std::string ChapterTwoStateAt(const char* heading) {
  const std::string path = std::string(YOUHE_SOURCE_DIR) + "/tests/play/chapter2.play";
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

}  // namespace

class ChapterTwoSoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ChapterTwoSoak, PlaysWithoutFindings) {
  const SoakReport r = RunSoak(ChapterTwo(GetParam(), kTapsPerSeed));
  EXPECT_GE(r.taps, kTapsPerSeed);  // a two-finger tap may end it one over
  EXPECT_TRUE(r.findings.empty()) << "seed " << GetParam() << ":" << FindingsOf(r);
  // Off the far bank, through the 福 door and into the court.
  EXPECT_GE(r.maps.size(), 3u);
  EXPECT_TRUE(r.panelsOpened.count("BlessingGameObj"));
  EXPECT_GT(r.saves, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterTwoSoak, ::testing::Values(201u, 202u, 203u, 204u));

struct ChapterTwoPoint {
  const char* heading;  // a comment line of tests/play/chapter2.play
  std::uint64_t seed;
  int lastMap;          // the room this point opens the later content from
  const char* panel;    // a panel of that content the soak must open (nullptr: none)
};

void PrintTo(const ChapterTwoPoint& p, std::ostream* os) { *os << p.heading; }

const ChapterTwoPoint kChapterTwoPoints[] = {
    {"# The hall of vases: the whole vase", 31, 2024, "VasesGameObj"},
    {"# Night: the paper figures", 32, 2032, "DistributionBoxObj"},
    {"# The grave maze", 33, 2033, nullptr},  // its gate wants the lamp in hand
    {"# The machine room", 34, 2034, nullptr},  // the keys open only by chance in 4,000 taps
    {"# The storm on the witch's altar", 35, 2035, "Ending2Obj"},
};

class ChapterTwoLaterSoak : public ::testing::TestWithParam<ChapterTwoPoint> {};

TEST_P(ChapterTwoLaterSoak, PlaysWithoutFindings) {
  const ChapterTwoPoint& p = GetParam();
  SoakOptions o = ChapterTwo(p.seed, kTapsPerSeed / 2);
  o.startSave = ChapterTwoStateAt(p.heading);
  ASSERT_FALSE(o.startSave.empty());
  o.startName = std::string("--after tests/play/chapter2.play (before \"") + p.heading + "\")";
  const SoakReport r = RunSoak(o);
  EXPECT_TRUE(r.findings.empty()) << p.heading << ", seed " << p.seed << ":" << FindingsOf(r);
  EXPECT_TRUE(r.maps.count(p.lastMap)) << "never reached map " << p.lastMap;
  if (p.panel) {
    EXPECT_TRUE(r.panelsOpened.count(p.panel)) << "never opened " << p.panel;
  }
}

INSTANTIATE_TEST_SUITE_P(Points, ChapterTwoLaterSoak, ::testing::ValuesIn(kChapterTwoPoints),
                         [](const ::testing::TestParamInfo<ChapterTwoPoint>& info) {
                           return "Map" + std::to_string(info.param.lastMap);
                         });

}  // namespace yh::test
