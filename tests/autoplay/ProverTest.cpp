// The prover over a one-room story: a hole with a coin, a lamp lit once the
// coin is taken, a door to the end that takes the coin. The mended story is
// proven; each fault put into it is found with the script that reaches it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "autoplay/Prover.h"
#include "support/Harness.h"

namespace yh {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Switch 20 on (the hole is open), step 1, map 1001.
const char* kStart = "000010002000000100005010001001051001";

json Event(json fields) {
  json e = {{"showSwitch", ""}, {"showVar", ""},      {"isMoveEvent", 0},      {"useItem", 0},
            {"fadeShow", 0},    {"fadeHide", 0},      {"showRotate", 0},       {"showPos", "0,200"},
            {"normalText", 0},  {"activationText", 200}, {"showEventPanel", -1}, {"targetMapIndex", -1},
            {"isCloseEye", 1},  {"getItem", ""},      {"lostItem", ""},        {"activationSwitch", ""},
            {"activationVariable", ""}, {"eventDotweenList", ""}, {"itemStartPos", ""}, {"showSpecialPanel", -1}};
  e.update(fields);
  return e;
}

// The fixture's data in a folder of its own, changed by `edit`.
std::string Story(const std::string& name, const std::function<void(json& events, json& tips)>& edit) {
  const fs::path from = fs::path(YOUHE_SOURCE_DIR) / "tests/fixtures/prove_small";
  const fs::path to = fs::temp_directory_path() / ("youhe_prove_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& f : fs::directory_iterator(from)) fs::copy_file(f.path(), to / f.path().filename());
  json events = json::parse(std::ifstream(to / "MapEvent.json"));
  json tips = json::parse(std::ifstream(to / "Tips.json"));
  edit(events, tips);
  std::ofstream(to / "MapEvent.json") << events.dump(1);
  // Every event on the one map.
  json maps = json::parse(std::ifstream(to / "MapData.json"));
  std::string list;
  for (const auto& [index, e] : events.items()) list += (list.empty() ? "" : "|") + index;
  maps["1001"]["normalEvent"] = list;
  std::ofstream(to / "MapData.json") << maps.dump(1);
  std::ofstream(to / "Tips.json") << tips.dump(1);
  return to.string();
}

ProveReport Prove(const std::string& data) {
  ProveOptions o;
  o.startSave = kStart;
  o.dataDir = data;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  ProveReport r = RunProve(o);
  fs::remove_all(data);
  return r;
}

const ProveFinding* FindingOf(const ProveReport& r, const std::string& kind, const std::string& text) {
  for (const auto& f : r.findings)
    if (f.kind == kind && f.message.find(text) != std::string::npos) return &f;
  return nullptr;
}

std::string Kinds(const ProveReport& r) {
  std::string s;
  for (const auto& f : r.findings) s += f.kind + ": " + f.message + "\n";
  return s;
}

TEST(Prover, ProvesTheMendedStoryAndGivesTheShortestWalkthrough) {
  const ProveReport r = Prove(Story("mended", [](json&, json&) {}));
  EXPECT_TRUE(r.Proven()) << r.ToText();
  ASSERT_EQ(r.runs.size(), 2u);
  for (const auto& run : r.runs) {
    ASSERT_EQ(run.endings.count("EndingObj"), 1u) << run.mode;
    const std::string& w = run.endings.at("EndingObj");
    EXPECT_EQ(w.rfind(std::string("start save ") + kStart + "\n", 0), 0u) << w;
    const size_t hole = w.find("event 1001"), lamp = w.find("event 1002"), door = w.find("event 1003");
    EXPECT_TRUE(hole < lamp && lamp < door && door != std::string::npos) << w;
    EXPECT_GE(run.states, 4);
  }
}

struct FaultCase {
  const char* name;
  std::function<void(json& events, json& tips)> edit;
  const char* kind;
  const char* message;
  const char* scriptHas;  // a line the finding's script must play
};

class ProverFinds : public testing::TestWithParam<FaultCase> {};

TEST_P(ProverFinds, TheFaultWithTheScriptThatReachesIt) {
  const FaultCase& c = GetParam();
  const ProveReport r = Prove(Story(c.name, c.edit));
  EXPECT_FALSE(r.Proven());
  const ProveFinding* f = FindingOf(r, c.kind, c.message);
  ASSERT_TRUE(f) << "no " << c.kind << " \"" << c.message << "\" among:\n" << Kinds(r);
  EXPECT_EQ(f->script.rfind(std::string("start save ") + kStart, 0), 0u) << f->script;
  EXPECT_NE(f->script.find(c.scriptHas), std::string::npos) << f->script;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProverFinds,
    testing::Values(
        // Lighting the lamp opens the hole again: it comes back and its coin
        // can be taken twice.
        FaultCase{"comes_back", [](json& e, json&) { e["1002"]["activationSwitch"] = "20,0"; }, "comes-back",
                  "event object 1001 comes back", "event 1002"},
        FaultCase{"repeat", [](json& e, json&) { e["1002"]["activationSwitch"] = "20,0"; }, "repeat",
                  "item 7 is collected a second time", "event 1001"},
        // A trapdoor beside the lamp leads to a step nothing follows.
        FaultCase{"soft_lock",
                  [](json& e, json&) {
                    e["1004"] = Event({{"showVar", "5,2,0"}, {"showPos", "0,-200"}, {"activationVariable", "5,9,0"}});
                  },
                  "soft-lock", "no ending can be reached from here", "event 1004"},
        FaultCase{"nothing_to_tap",
                  [](json& e, json&) {
                    e["1004"] = Event({{"showVar", "5,2,0"}, {"showPos", "0,-200"}, {"activationVariable", "5,9,0"}});
                  },
                  "nothing-to-tap", "nothing can be tapped", "event 1004"},
        // The door never shows: no ending at all, with or without videos.
        FaultCase{"no_ending", [](json& e, json&) { e["1003"]["showVar"] = "5,4,0"; }, "no-ending",
                  "no ending can be reached", "start save"},
        FaultCase{"paid_gate", [](json& e, json&) { e["1003"]["showVar"] = "5,4,0"; }, "paid-gate",
                  "without a rewarded video", "start save"},
        // The only hint is about the hole: after it the book offers nothing.
        FaultCase{"no_hint", [](json&, json& t) { t["1"]["showVar"] = "5,1,0"; }, "no-hint",
                  "the hint book offers nothing", "event 1001"},
        // The coin stays in the bag through the door.
        FaultCase{"items_at_end", [](json& e, json&) { e["1003"]["lostItem"] = ""; }, "items-at-end",
                  "item 7 is still owned", "event 1003"}),
    [](const testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

// A finding on the known list is listed apart and does not fail the proof;
// a known finding no longer found is named so that it comes off the list.
TEST(Prover, ListsKnownFindingsApartAndNamesThoseGone) {
  ProveOptions o;
  o.startSave = kStart;
  o.dataDir = Story("known", [](json& e, json&) { e["1003"]["lostItem"] = ""; });
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  o.known = {"items-at-end: item 7 is still owned at the chapter's end; chapter 2 starts without it",
             "soft-lock: no ending can be reached from here (map 1001; 1 locked states in all)"};
  const ProveReport r = RunProve(o);
  fs::remove_all(o.dataDir);
  EXPECT_TRUE(r.Proven()) << r.ToText();
  ASSERT_EQ(r.known.size(), 2u) << r.ToText();  // one in each run
  EXPECT_EQ(r.known[0].kind, "items-at-end");
  ASSERT_EQ(r.knownGone.size(), 1u);
  EXPECT_NE(r.knownGone[0].find("soft-lock"), std::string::npos);
  EXPECT_NE(r.ToText().find("take it off the list"), std::string::npos);
}

// Past the quiet riverside maps taps on nothing cost hearts: at every story
// step the prover dies and is revived, and nothing but the hearts changes.
TEST(Prover, DiesAndIsRevivedAtEveryStepWithNothingLost) {
  const std::string data = Story("revive", [](json&, json&) {});
  json maps = json::parse(std::ifstream(fs::path(data) / "MapData.json"));
  maps["1005"] = maps["1001"];
  maps.erase("1001");
  std::ofstream(fs::path(data) / "MapData.json") << maps.dump(1);
  std::string start = kStart;
  start.replace(start.size() - 10, 4, "1005");  // map, hearts, message
  ProveOptions o;
  o.startSave = start;
  o.dataDir = data;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  o.paidGates = false;
  const ProveReport r = RunProve(o);
  fs::remove_all(data);
  EXPECT_TRUE(r.Proven()) << r.ToText();
  EXPECT_GE(r.revives, 2) << r.ToText();  // steps 1 and 2 (3 is the ending)
}

TEST(Prover, SaysWhenAChapterHasNoContent) {
  ProveOptions o;
  o.chapter = 3;
  o.assetsDir = std::string(YOUHE_SOURCE_DIR) + "/assets";
  const ProveReport r = RunProve(o);
  EXPECT_NE(r.error.find("chapter 3 has no content yet"), std::string::npos) << r.error;
  EXPECT_FALSE(r.Proven());
}

}  // namespace
}  // namespace yh
