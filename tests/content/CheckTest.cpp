// The content checker over a small, clean content set (tests/fixtures/check/
// good) with one mistake put in per case, over a maze built per case, with
// the code's own lists, and over the shipped content.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/check/Checker.h"

namespace yh::check {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Root of the read-only fixture: record files sit in its data folder and pictures in sprites. No
// case writes here; each one edits its own ContentCopy, so a fault put in by one test can't reach
// another.
const fs::path kGood = fs::path(YOUHE_SOURCE_DIR) / "tests/fixtures/check/good";

// Joins the diagnostics in report order, one per line. Tests use the text as a failure message,
// search it for fragments such as "E111 DialogGroup: no record 1077", and compare it whole, so
// both wording and order matter.
std::string Codes(const CheckReport& r) {
  std::string s;
  for (const auto& d : r.diagnostics) s += d.Text() + "\n";
  return s;
}

// A new folder of its own under the temporary directory, named after the
// running test: every worktree's tests may run at once on one machine.
fs::path UniqueTempDir() {
  // current_test_info() is null when no test is running, so this function may only be called from
  // inside a test body.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Parameterised tests have a slash in their names, such as "Fixture/CheckMistake", which would
  // be taken as a folder separator. The cast is needed because isalnum is undefined for negative
  // char values.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  // mkdtemp wants the six X characters at the very end and overwrites them in place, so the
  // pattern has to be a writable string and nothing may be appended after them.
  std::string pattern = (fs::temp_directory_path() / ("youhe_check_" + name + "_XXXXXX")).string();
  // After success `pattern` itself holds the path of the folder just made, which is why it is what
  // gets returned.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  return pattern;
}

// A private copy of the good set that a case may change before checking.
class ContentCopy {
 public:
  // The target folder already exists, so the children of the good set land directly in it:
  // data/MapEvent.json becomes root_/data/MapEvent.json, which is where Data() looks.
  ContentCopy() : root_(UniqueTempDir()) { fs::copy(kGood, root_, fs::copy_options::recursive); }
  // Taking an error_code keeps remove_all from throwing out of a destructor. A folder that can't
  // be removed is left behind and does not fail the test.
  ~ContentCopy() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Takes the bare file name that diagnostics use too: "Tips" gives root_/data/Tips.json.
  fs::path Data(const std::string& file) const { return root_ / "data" / (file + ".json"); }
  // Malformed text makes parse throw and ends the case, so a file broken with WriteText can't be
  // edited with Set afterwards. Json is the ordered kind, so records keep their file order through
  // a read and a write.
  Json Read(const std::string& file) const {
    std::ifstream in(Data(file));
    return Json::parse(in);
  }
  void Write(const std::string& file, const Json& j) const { WriteText(file, j.dump(1)); }
  // Replaces the whole file with the text as given. This is the way to write what a Json value
  // can't hold, such as two records with the same number.
  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(Data(file)) << text;
  }
  // Reads the file, changes one field and writes it all back, so several calls on one copy add up.
  // The [] operators create what is missing: a mistyped record or key adds a new one instead of
  // failing, and the case then tests something else.
  void Set(const std::string& file, const std::string& record, const std::string& key,
           const Json& value) const {
    Json j = Read(file);
    j[record][key] = value;
    Write(file, j);
  }

  // With codeNames false the content is judged alone; with true, the numbers and names the game's
  // code uses are required as well. The small fixture lacks many of those, so only the cases about
  // them pass true.
  CheckReport Check(bool codeNames = false) const {
    return CheckWith([codeNames](CheckOptions& o) { o.codeNames = codeNames; });
  }
  // The callback runs after dataDir is set, so it can build on it, as the cases that set assetRoot
  // to dataDir + "/.." do. It could also replace dataDir.
  CheckReport CheckWith(const std::function<void(CheckOptions&)>& more) const {
    CheckOptions o;
    o.dataDir = (root_ / "data").string();
    more(o);
    return CheckContent(o);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// The baseline for the other cases: since the untouched set reports nothing, what a case sees
// comes from its own edit. Adding a file or a record to the fixture means updating the counts
// here.
TEST(Check, TheCleanFixtureHasNothingToSay) {
  ContentCopy c;
  CheckReport r = c.Check();
  EXPECT_TRUE(r.diagnostics.empty()) << Codes(r);
  EXPECT_EQ(r.files, 10);
  EXPECT_EQ(r.records, 9);
  EXPECT_EQ(r.Summary(), "0 errors, 0 warnings, 0 notes in 10 files (9 records)");
}

// The four arguments of ContentCopy::Set held as data, so a table row can list more than one
// change.
struct Edit {
  const char* file;
  const char* record;
  const char* key;
  Json value;
};

// One content mistake per row: where it is put and what must be said.
struct Mistake {
  // Shown only in the failure message; it is not part of the test's name.
  const char* what;
  // The next four fields are the edit itself and go to ContentCopy::Set as they are.
  const char* file;
  const char* record;
  const char* key;
  Json value;
  // The first letter is the severity, and the test relies on it: a row whose code starts with E
  // must make the check fail, and a row with any other letter must leave it passing.
  const char* code;
  const char* atFile;  // where the diagnostic points
  const char* atRecord;
  const char* atKey;
  std::vector<Edit> also = {};  // further edits the mistake needs
};

// The place edited and the place reported can differ. Emptying getItem of MapEvent 10 is reported
// at Item 50 with an empty key, since the item is what nobody gives any more, and an endless loop
// is reported at activationSwitch even when activationVariable or showVar was changed.
const Mistake kMistakes[] = {
    {"dangling event on a map", "MapData", "1001", "normalEvent", "10|11|99", "E101", "MapData", "1001",
     "normalEvent"},
    {"dialogue group missing", "MapEvent", "10", "activationText", 404, "E102", "MapEvent", "10",
     "activationText"},
    {"plain outcome of an item event missing", "MapEvent", "11", "normalText", 405, "E102", "MapEvent", "11",
     "normalText"},
    {"automatic event's group missing", "AutoEvent", "1", "dialogGroupIndex", 406, "E102", "AutoEvent", "1",
     "dialogGroupIndex"},
    {"map missing", "MapEvent", "10", "targetMapIndex", 4040, "E103", "MapEvent", "10", "targetMapIndex"},
    {"small map missing", "MapEvent", "10", "showEventPanel", 7, "E104", "MapEvent", "10", "showEventPanel"},
    {"item given missing", "MapEvent", "10", "getItem", "50,1|77,1", "E105", "MapEvent", "10", "getItem"},
    {"hint page out of range", "MapEvent", "10", "finishTipsIndex", "1|1", "E106", "MapEvent", "10",
     "finishTipsIndex"},
    {"hint record missing", "AutoEvent", "2", "finishTipsIndex", "9|0", "E106", "AutoEvent", "2",
     "finishTipsIndex"},
    {"panel out of range", "MapEvent", "10", "showSpecialPanel", 44, "E107", "MapEvent", "10",
     "showSpecialPanel"},
    {"moved object missing", "AutoEvent", "1", "eventDotweenList", "99,0.5,1,1", "E108", "AutoEvent", "1",
     "eventDotweenList"},
    {"item used on no event", "Item", "50", "targetIndex", "11|12", "E109", "Item", "50", "targetIndex"},
    {"item with no target", "Item", "50", "targetIndex", "", "E003", "Item", "50", "targetIndex"},
    {"malformed point", "MapEvent", "11", "showPos", "100", "E003", "MapEvent", "11", "showPos"},
    {"variable add that would overflow", "MapEvent", "10", "activationVariable", "5,2147483647,1", "E003", "MapEvent",
     "10", "activationVariable"},
    {"wait that never ends", "AutoEvent", "1", "waitTime", 3e38, "E003", "AutoEvent", "1", "waitTime"},
    {"item aimed at an event that ignores items", "Item", "50", "targetIndex", "10|11", "W110", "Item", "50",
     "targetIndex"},
    {"arrow picture missing", "MapEvent", "10", "isMoveEvent", 1, "E201", "MapEvent", "10", "isMoveEvent"},
    {"atlas missing", "AutoEvent", "1", "showImage", 3, "E201", "AutoEvent", "1", "showImage"},
    {"voice missing", "DialogData", "1000", "hasDubbing", 1, "E202", "DialogData", "1000", "hasDubbing"},
    {"box position neither middle nor bottom", "DialogData", "1000", "showPos", 3, "W101", "DialogData", "1000",
     "showPos"},
    {"music missing", "AutoEvent", "1", "playBgm", "7", "E202", "AutoEvent", "1", "playBgm"},
    {"sound name leaves its folder", "DialogGroup", "100", "playSe", "../../secret", "E205", "DialogGroup",
     "100", "playSe"},
    {"runs for ever: its switch stays on", "AutoEvent", "2", "activationSwitch", "", "E501", "AutoEvent", "2",
     "activationSwitch"},
    {"runs for ever: sets the value it waits for", "AutoEvent", "1", "activationVariable", "5,0,0", "E501",
     "AutoEvent", "1", "activationSwitch"},
    {"runs for ever: adds towards its condition", "AutoEvent", "1", "showVar", "5,0,3", "E501", "AutoEvent",
     "1", "activationSwitch"},
    {"runs for ever: moves to its own map",
     "AutoEvent",
     "1",
     "activationVariable",
     "",
     "E501",
     "AutoEvent",
     "1",
     "activationSwitch",
     {{"AutoEvent", "1", "showVar", ""}, {"AutoEvent", "1", "targetMapIndex", 1001}}},
    {"switch written, never read", "MapEvent", "10", "activationSwitch", "20,0|30,0", "W502", "MapEvent",
     "10", "activationSwitch"},
    {"switch read, never written", "MapEvent", "11", "showSwitch", "20|31", "W503", "MapEvent", "11",
     "showSwitch"},
    {"never due: switch never on", "AutoEvent", "2", "showSwitch", "20|32", "W504", "AutoEvent", "2",
     "showSwitch"},
    {"never due: variable never reaches", "AutoEvent", "1", "showVar", "5,9,0", "W504", "AutoEvent", "1",
     "showVar"},
    {"item never given", "MapEvent", "10", "getItem", "", "W505", "Item", "50", ""},
    {"item never used",
     "MapEvent",
     "11",
     "lostItem",
     "",
     "W506",
     "Item",
     "50",
     "targetIndex",
     {{"MapEvent", "11", "useItem", 0}}},
    {"titles do not match pages", "Tips", "1", "title", "一|二", "W115", "Tips", "1", "title"},
    {"event on no map", "MapData", "1001", "normalEvent", "11", "W116", "MapEvent", "10", ""},
};

// Adds nothing to the base class; it exists so that TEST_P has a suite whose parameter is one row
// of kMistakes.
class CheckMistake : public ::testing::TestWithParam<Mistake> {};

// Applies one row to a fresh copy and looks for a diagnostic that matches in code, file, record
// and key together. Further diagnostics are allowed, because one edit may have several
// consequences, but a warning row must cause no error at all.
TEST_P(CheckMistake, IsReportedWhereItIs) {
  const Mistake& m = GetParam();
  ContentCopy c;
  c.Set(m.file, m.record, m.key, m.value);
  // Some mistakes show only once the fixture's own way out is gone. The row that moves to its own
  // map also empties showVar, for instance. These edits come second, so they win if they touch the
  // same field.
  for (const auto& e : m.also) c.Set(e.file, e.record, e.key, e.value);
  CheckReport r = c.Check();
  bool found = false;
  for (const auto& d : r.diagnostics)
    found |= d.code == m.code && d.file == m.atFile && d.record == m.atRecord && d.key == m.atKey;
  EXPECT_TRUE(found) << m.what << ": wanted " << m.code << " at " << m.atFile << " " << m.atRecord << " "
                     << m.atKey << ", got:\n"
                     << Codes(r);
  // Only errors fail the check; a warning alone leaves it passing.
  EXPECT_EQ(r.Ok(), m.code[0] != 'E') << Codes(r);
}

// Turns each row of the table into a test of its own, so one failing row does not hide the others
// and can be run alone.
INSTANTIATE_TEST_SUITE_P(Fixture, CheckMistake, ::testing::ValuesIn(kMistakes),
                         [](const ::testing::TestParamInfo<Mistake>& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores. Several rows share a code, so the index comes first: the
                           // first row is "0_E101". The text in `what` has spaces and can't serve.
                           std::string n = std::to_string(info.index) + "_" + info.param.code;
                           return n;
                         });

// The counterpart of the E501 rows in kMistakes: activations that look similar but end their own
// condition. It guards against a loop rule that reports too much.
TEST(Check, ActivationsThatEndBeingDueAreAccepted) {
  // Each of these runs a bounded number of times, so none is an endless loop.
  struct Case {
    // The condition on variable 5 that makes AutoEvent 1 due, paired below with what running the
    // event does to that variable.
    const char* showVar;
    const char* activation;
  } cases[] = {{"5,0,0", "5,1,1"}, {"5,3,4", "5,1,1"}, {"5,0,3", "5,-1,1"}, {"5,0,0", "5,2,0"}};
  // In the first pair the event waits for variable 5 to be 0 and adds 1, so one run ends it. In
  // the last it sets the variable to 2, with the same effect. The middle pairs step away from a
  // bound, upwards by 1 and downwards by 1.
  for (const auto& k : cases) {
    ContentCopy c;
    c.Set("AutoEvent", "1", "showVar", k.showVar);
    c.Set("AutoEvent", "1", "activationVariable", k.activation);
    EXPECT_FALSE(c.Check().Has("E501")) << k.showVar << " / " << k.activation;
  }
  ContentCopy moving;  // leaving for a map that does not list it
  // Emptying activationSwitch alone gives E501, as a row of kMistakes shows. The target map on the
  // next line is therefore what makes the difference here.
  moving.Set("AutoEvent", "2", "activationSwitch", "");
  moving.Set("AutoEvent", "2", "targetMapIndex", 1002);
  EXPECT_FALSE(moving.Check().Has("E501"));
  ContentCopy c;  // a terminator never loops
  c.Set("AutoEvent", "2", "activationSwitch", "");
  c.Set("AutoEvent", "2", "isEmpty", 1);
  EXPECT_FALSE(c.Check().Has("E501"));
}

// What the chapter's own design asks for is no warning: a switch written
// for the next chapter's start state, an item handed to the panel its target
// opens, the record an item used only in a panel names, a voice heard and
// not seen (portrait 0).
TEST(Check, HandOversPanelItemsAndVoicesAreNotWarned) {
  struct Case {
    const char* what;
    const char* code;
    std::vector<Edit> edits;
    // Does nothing by default, so a row that needs no special options can leave it out and
    // CheckWith still has something to call.
    std::function<void(CheckOptions&)> options = [](CheckOptions&) {};
  };
  // Several rows stand close to a row of kMistakes that does warn. Writing switch 30 gives W502
  // there, and here a start state lists 30; aiming item 50 at events 10 and 11 gives W110 there,
  // and here event 10 opens a panel.
  const Case cases[] = {
      {"switch the next chapter's start lists", "W502", {{"MapEvent", "10", "activationSwitch", "20,0|30,0"}},
       [](CheckOptions& o) { o.startStates.push_back({"next", {}, {}, {30}}); }},
      {"item aimed at a panel's opener", "W110",
       {{"Item", "50", "targetIndex", "10|11"}, {"MapEvent", "10", "showEventPanel", 1}}},
      {"the record an item names, on no map", "W116", {{"MapData", "1001", "normalEvent", "10"}}},
      {"a voice without a portrait", "W201",
       {{"DialogData", "1000", "talkName", "童声"}, {"DialogData", "1000", "personImage", 0}},
       [](CheckOptions& o) { o.assetRoot = o.dataDir + "/.."; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ContentCopy c;
    for (const auto& e : k.edits) c.Set(e.file, e.record, e.key, e.value);
    // Only the named code must be absent. The check in the message runs again only when the
    // expectation fails, because gtest evaluates the streamed part on failure alone.
    EXPECT_FALSE(c.CheckWith(k.options).Has(k.code)) << Codes(c.CheckWith(k.options));
  }
  // The same voice with a portrait number asks for a sprite that is missing.
  ContentCopy c;
  // Shows that the portrait row above passes because of portrait 0 and not because sprites went
  // unchecked: with the same assetRoot and speaker, portrait 1 does give W201.
  c.Set("DialogData", "1000", "talkName", "童声");
  c.Set("DialogData", "1000", "personImage", 1);
  EXPECT_TRUE(c.CheckWith([](CheckOptions& o) { o.assetRoot = o.dataDir + "/.."; }).Has("W201"));
}

TEST(Check, ADuplicateRecordNumberIsAnError) {
  ContentCopy c;
  // Written as raw text because a Json object keeps one member per name, so Set or Write could not
  // produce the second record 100.
  c.WriteText("DialogGroup",
              R"({"100": {"dialogList": "1000", "playSe": ""}, "100": {"dialogList": "", "playSe": ""}})");
  CheckReport r = c.Check();
  ASSERT_TRUE(r.Has("E004")) << Codes(r);
  EXPECT_FALSE(r.Ok());
}

TEST(Check, AMissingFileIsNamedAndAMalformedOneStopsOnlyItsOwnReferences) {
  ContentCopy c;
  // Two different faults in one check: a file that is absent gives E002, while the file written
  // next is present but breaks off at record 101 and gives E003.
  fs::remove(c.Data("PhoneEvent"));
  c.WriteText("DialogGroup", R"({"100": {"dialogList": "1000", "playSe": ""}, "101": {"dialogList": "x"}})");
  CheckReport r = c.Check();
  EXPECT_TRUE(r.Has("E002")) << Codes(r);
  EXPECT_TRUE(r.Has("E003")) << Codes(r);
  // Group 100 was read before the fault; references to groups are not judged
  // against a file that stopped early, so no cascade of E102.
  EXPECT_FALSE(r.Has("E102")) << Codes(r);
}

// A data file that is a folder or a link to an endless device is named with
// why it cannot be read, and the check finishes.
TEST(Check, AnUnreadableFileIsNamedWithTheReason) {
  ContentCopy c;
  // The old file has to go first, since neither a folder nor a link can be created under a name
  // that is taken. The name exists again afterwards, so this is E005, unreadable, and not E002,
  // missing.
  fs::remove(c.Data("PhoneEvent"));
  fs::create_directories(c.Data("PhoneEvent"));
  fs::remove(c.Data("Tips"));
  // Reading /dev/zero never reaches an end. The check can only finish if it looks at what the link
  // leads to before reading, hence the "not a regular file" wording expected below.
  fs::create_symlink("/dev/zero", c.Data("Tips"));
  CheckReport r = c.Check();
  EXPECT_TRUE(r.Has("E005")) << Codes(r);
  std::string all;
  for (const auto& d : r.diagnostics) all += d.file + ": " + d.message + "\n";
  EXPECT_NE(all.find("PhoneEvent: data file unreadable: "), std::string::npos) << all;
  EXPECT_NE(all.find("PhoneEvent.json: not a regular file"), std::string::npos) << all;
  EXPECT_NE(all.find("Tips.json: not a regular file"), std::string::npos) << all;
}

TEST(Check, EmptyAndMissingFolders) {
  // Made by hand because ContentCopy would fill it. The folder is removed further down, inside the
  // test.
  fs::path empty = UniqueTempDir();
  CheckOptions o;
  o.dataDir = empty.string();
  CheckReport r = CheckContent(o);
  // An empty folder passes with a note, while a folder that does not exist, checked below, is an
  // error. Callers that look only at Ok() can tell the two apart.
  EXPECT_TRUE(r.Ok());
  EXPECT_TRUE(r.Has("N001")) << Codes(r);
  fs::remove_all(empty);

  // The parent was removed just above, so this path can't exist.
  o.dataDir = (empty / "nowhere").string();
  r = CheckContent(o);
  EXPECT_FALSE(r.Ok());
  EXPECT_TRUE(r.Has("E001"));
}

// Texts handed over in memory are judged exactly as the same files on disk.
TEST(Check, TextsInMemoryReadLikeTheFolder) {
  ContentCopy c;
  c.Set("MapEvent", "11", "normalText", 999);  // one fault, so there is something to compare
  CheckOptions o;
  o.dataDir = (c.Root() / "data").string();
  // Set here because this test builds its options itself and does not go through
  // ContentCopy::Check.
  o.codeNames = false;
  const CheckReport fromDisk = CheckContent(o);
  // Stops the test if the planted fault is not found: two empty reports would be equal and the
  // comparison below would prove nothing.
  ASSERT_TRUE(fromDisk.Has("E102")) << Codes(fromDisk);

  DataTexts texts;
  for (const auto& e : fs::directory_iterator(c.Root() / "data")) {
    // Read as binary so that the bytes handed over are the file's own, with no newline translation
    // on any platform.
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The key is the file name without its extension, so MapEvent.json is handed over as
    // "MapEvent", the same name diagnostics use.
    texts.emplace(e.path().stem().string(), ss.str());
  }
  const CheckReport inMemory = CheckContentTexts(texts, o);
  EXPECT_EQ(Codes(inMemory), Codes(fromDisk));
  EXPECT_EQ(inMemory.Summary(), fromDisk.Summary());

  texts.erase("Tips");
  // Absence works as it does on disk: one text left out is a missing file, and no texts at all
  // count as an empty folder.
  EXPECT_TRUE(CheckContentTexts(texts, o).Has("E002"));
  EXPECT_TRUE(CheckContentTexts({}, o).Has("N001"));
}

TEST(Check, StartStatesCountAsWriters) {
  ContentCopy c;
  // Nothing in the content turns switch 31 on, so W503 is expected first. The next edit makes
  // AutoEvent 1 wait for variable 5 to be 38, a value only the start state below supplies.
  c.Set("MapEvent", "11", "showSwitch", "20|31");
  c.Set("AutoEvent", "1", "showVar", "5,38,0");
  CheckOptions o;
  o.dataDir = (c.Root() / "data").string();
  o.codeNames = false;
  EXPECT_TRUE(CheckContent(o).Has("W503"));
  // The second member lists switches and the third variable values a chapter starts with, and both
  // count as written. The fourth, empty here, is the one that counted as a reader for switch 30 in
  // the hand-over case.
  o.startStates.push_back({"chapter two", {31}, {{5, 38}}, {}});
  CheckReport r = CheckContent(o);
  EXPECT_FALSE(r.Has("W503")) << Codes(r);
  EXPECT_FALSE(r.Has("W504")) << Codes(r);
}

// The maze: start (4, 10), goal (5, 0). `cells` are "x,y" texts; every cell
// gets four view pictures unless listed in `bare`.
Json Maze(const std::vector<std::string>& cells, const std::vector<std::string>& bare = {}) {
  // An explicit object, so that an empty cell list is written as {} and not as null.
  Json j = Json::object();
  int n = 1;
  for (const auto& pos : cells) {
    bool noViews = std::find(bare.begin(), bare.end(), pos) != bare.end();
    // Records are numbered from 1 in the order of `cells`. A bare cell still has its spriteIndex
    // key, but empty, which keeps the file well formed and leaves only the missing views to
    // report.
    j[std::to_string(n++)] = {{"pos", pos}, {"spriteIndex", noViews ? "" : "0|1|2|3"}};
  }
  return j;
}

// Twelve cells: (4, 10) down to (4, 0), then (5, 0). The order matters to the maze cases, which
// remove the start as the first element, the goal as the last, and a middle cell by its index.
std::vector<std::string> Corridor() {
  std::vector<std::string> cells;
  for (int y = 10; y >= 0; --y) cells.push_back("4," + std::to_string(y));
  cells.push_back("5,0");
  return cells;
}

TEST(Check, TheMaze) {
  struct Case {
    const char* what;
    std::function<Json()> maze;
    const char* code;  // nullptr: clean
  } cases[] = {
      {"a corridor to the goal", [] { return Maze(Corridor()); }, nullptr},
      {"no start",
       [] {
         auto c = Corridor();
         c.erase(c.begin());
         return Maze(c);
       },
       "E401"},
      {"no goal",
       [] {
         auto c = Corridor();
         c.pop_back();
         return Maze(c);
       },
       "E402"},
      {"a gap in the corridor",
       [] {
         // Index 5 is cell "4,5", since the y values count down from 10. Start and goal both
         // remain but no longer connect.
         auto c = Corridor();
         c.erase(c.begin() + 5);
         return Maze(c);
       },
       "E403"},
      {"a nook behind the goal",
       [] {
         // Cell (6, 0) touches the corridor only at the goal (5, 0), so a player would have to
         // walk through the goal to get there.
         auto c = Corridor();
         c.push_back("6,0");
         return Maze(c);
       },
       "E404"},
      {"a cell without views", [] { return Maze(Corridor(), {"4,5"}); }, "E405"},
  };
  // The clean case demands an empty report; the others ask only for their own code, because one
  // change to the maze may be reported in more than one way.
  for (const auto& k : cases) {
    ContentCopy c;
    c.Write("MazeData", k.maze());
    CheckReport r = c.Check();
    if (!k.code)
      EXPECT_TRUE(r.diagnostics.empty()) << k.what << "\n" << Codes(r);
    else
      EXPECT_TRUE(r.Has(k.code)) << k.what << "\n" << Codes(r);
  }
  // Without cells the maze is only required once an event opens it.
  ContentCopy c;
  // Panel 19 opens the maze. The fixture has no cells and passes untouched, so this one edit is
  // what makes the missing start an error.
  c.Set("MapEvent", "10", "showSpecialPanel", 19);
  EXPECT_TRUE(c.Check().Has("E401"));
}

TEST(Check, TheCodesOwnNumbersAndNamesMustBeProvided) {
  ContentCopy c;
  // Replaces the whole Tips file with two records whose isGamePanel values disagree with the
  // code's lists: 0 on record 16 is an error, 1 on record 1 a warning. Everything else the code
  // wants from Tips, such as record 21, is now absent.
  c.WriteText("Tips",
              R"({"16": {"showSwitch": "", "showVar": "", "tipsList": "", "title": "", "isGamePanel": 0},
                          "1": {"showSwitch": "", "showVar": "", "tipsList": "", "title": "", "isGamePanel": 1}})");
  // Record 16 has an empty tipsList, which the reader takes as the single page 16, so that page
  // gets a picture here.
  std::ofstream(c.Root() / "sprites/TipsImage/16.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
  CheckReport r = c.Check(true);
  // Stricter than Has(), which looks at the code alone: all four parts must belong to the same
  // diagnostic.
  auto at = [&](const char* code, const char* file, const char* record, const char* key) {
    for (const auto& d : r.diagnostics)
      if (d.code == code && d.file == file && d.record == record && d.key == key) return true;
    return false;
  };
  EXPECT_TRUE(at("E114", "Tips", "16", "isGamePanel")) << Codes(r);
  EXPECT_TRUE(at("W114", "Tips", "1", "isGamePanel")) << Codes(r);
  std::string all = Codes(r);
  EXPECT_NE(all.find("E111 DialogGroup: no record 1077"), std::string::npos) << all;
  EXPECT_NE(all.find("E112 Item: no record 2:"), std::string::npos) << all;
  EXPECT_NE(all.find("E113 Tips: no record 21:"), std::string::npos) << all;
  EXPECT_NE(all.find("E202 <code>: audio clip 翻页声_audio not found"), std::string::npos) << all;
  EXPECT_NE(all.find("E203 <code>: template SkipObj not found"), std::string::npos) << all;
  // The code's switches are its own business: switch 2059 read by content
  // alone is not "never written" once the code's lists apply.
  c.Set("MapEvent", "11", "showSwitch", "20|2059");
  EXPECT_FALSE(c.Check(true).Has("W503"));
  // The counterpart without the code's lists: the same content does warn, so the line above is not
  // passing by accident.
  EXPECT_TRUE(c.Check(false).Has("W503"));
}

// The code's entries are required by chapter and by panel: a chapter's once
// one of its maps exists, a panel's once its chapter exists or an event opens
// it, the ones of every chapter always. Each row gives the content's maps, an
// optional panel opened by event 10 and an optional Tips record 40, then what
// must and must not be reported.
TEST(Check, TheCodesEntriesAreRequiredByChapterAndPanel) {
  struct Case {
    const char* what;
    // Chapters are recognised by map number: 1001 counts for chapter 1, 2021 for 2, 3000 for 3,
    // and 5000 for none.
    std::vector<int> maps;
    int openPanel;     // -1: none
    const char* tips;  // tipsList of an added record 40; nullptr: none
    // Fragments of report lines. The closing colon or space is part of the match: "opens panel 1 "
    // must not be found in "opens panel 19 ".
    std::vector<std::string> wanted, unwanted;
    const char* summaryTail;
  } cases[] = {
      {"chapter one only",
       {1001},
       -1,
       nullptr,
       {"E111 DialogGroup: no record -1:", "E111 DialogGroup: no record 1077:",
        "E111 DialogGroup: no record 1010:", "E203 <code>: template WaterTankObj not found",
        "E203 <code>: template SkipObj not found",
        "W117 MapEvent: key \"showSpecialPanel\": no event opens panel 2 (WaterPipe)",
        "N002 MapData: no map of chapter 2"},
       {"no record 1107:", "no record 1187:", "Item: no record 242:", "Tips: no record 58:", "MazeObj",
        "chapter03Bgm", "no record 1258:", "E401", "opens panel 1 ", "opens panel 19 "},
       "; chapters checked: 1"},
      {"chapter two only",
       {2021},
       -1,
       nullptr,
       {"E111 DialogGroup: no record 1107:", "E111 DialogGroup: no record 1187:", "E112 Item: no record 242:",
        "E113 Tips: no record 58:", "E203 <code>: template MazeObj not found",
        "E203 <code>: template TelevisionGame not found", "E202 <code>: audio clip mazeBgm not found",
        "E401 MazeData", "E111 DialogGroup: no record -1:"},
       {"no record 1077:", "no record 1010:", "WaterTankObj", "chapter03Bgm",
        "no record 1258:", "N002 MapData: no map of chapter 2"},
       "; chapters checked: 2"},
      {"chapter one opening the maze of chapter two",
       {1001},
       19,
       nullptr,
       {"E111 DialogGroup: no record 1107:", "E112 Item: no record 242:", "E112 Item: no record 236:",
        "E113 Tips: no record 58:", "E203 <code>: template MazeObj not found", "E401 MazeData",
        "E202 <code>: audio clip mazeBgm not found", "E111 DialogGroup: no record 1010:"},
       {"no record 1187:", "no record 1115:", "Tips: no record 59:", "TelevisionGame", "opens panel 19 "},
       "; chapters checked: 1; panels of other chapters: 19 Maze"},
      {"chapters one and three",
       {1001, 3000},
       -1,
       nullptr,
       {"E111 DialogGroup: no record 1258:", "E202 <code>: audio clip chapter03Bgm not found",
        "E203 <code>: template ToadDoorObj not found", "E111 DialogGroup: no record 1077:"},
       {"no record 1187:", "no record 1107:", "N002 MapData: no map of chapter 3"},
       "; chapters checked: 1, 3"},
      {"no chapter at all: only what every chapter needs",
       {5000},
       -1,
       nullptr,
       {"E111 DialogGroup: no record -1:", "E203 <code>: template Game not found",
        "E202 <code>: audio clip titleBgm not found"},
       {"no record 1077:", "no record 1010:", "PrologueObj", "W117"},
       "; chapters checked: none"},
      // A record several panels take pages of needs the most any present one takes.
      {"the chicken head takes page 2 of record 40",
       {1001},
       28,
       "400,401,402",
       {},
       {"E113 Tips: no record 40:", "E113 Tips: record 40:"},
       "; panels of other chapters: 28 ChickenHeadGame"},
      {"the vases take page 3 of record 40",
       {1001},
       25,
       "400,401,402",
       {"E113 Tips: record 40: key \"tipsList\": 3 page(s); the game's code unlocks page position 3"},
       {},
       "; panels of other chapters: 25 VasesGame"},
  };
  for (const auto& k : cases) {
    ContentCopy c;
    Json maps = Json::object();
    // Each listed map is a copy of fixture map 1001, so events 10 and 11 stay placed whichever
    // chapter is built and only the map number decides what is required.
    Json map = c.Read("MapData")["1001"];
    for (int m : k.maps) maps[std::to_string(m)] = map;
    c.Write("MapData", maps);
    if (k.openPanel != -1) c.Set("MapEvent", "10", "showSpecialPanel", k.openPanel);
    // Page positions count from 0. "400,401,402" has positions 0 to 2, so position 2 for panel 28
    // is there, while position 3 for panel 25 is not and gives E113.
    if (k.tips) {
      Json tips = c.Read("Tips");
      tips["40"] = {
          {"showSwitch", ""}, {"showVar", ""}, {"tipsList", k.tips}, {"title", ""}, {"isGamePanel", 0}};
      c.Write("Tips", tips);
    }
    CheckReport r = c.Check(true);
    std::string all = Codes(r);
    for (const auto& w : k.wanted)
      EXPECT_NE(all.find(w), std::string::npos) << k.what << ": wanted " << w << "\n" << all;
    for (const auto& u : k.unwanted)
      EXPECT_EQ(all.find(u), std::string::npos) << k.what << ": unwanted " << u << "\n" << all;
    std::string summary = r.Summary();
    EXPECT_NE(summary.find(k.summaryTail), std::string::npos) << k.what << ": " << summary;
  }
}

TEST(Check, JsonOutputCarriesEveryField) {
  ContentCopy c;
  c.Set("MapEvent", "10", "activationText", 404);
  CheckReport r = c.Check();
  Json j = Json::parse(FormatJson(r));
  // Must hold before the first diagnostic is read below; with an empty list there would be no
  // fields to compare.
  ASSERT_EQ(j["errors"], 1);
  EXPECT_EQ(j["warnings"], 0);
  const Json& d = j["diagnostics"][0];
  EXPECT_EQ(d["severity"], "error");
  EXPECT_EQ(d["code"], "E102");
  EXPECT_EQ(d["file"], "MapEvent");
  EXPECT_EQ(d["record"], "10");
  EXPECT_EQ(d["key"], "activationText");
  // The same report in the text format, so both outputs are held to the same fault.
  std::string text = FormatText(r);
  EXPECT_NE(text.find("E102 MapEvent: record 10: key \"activationText\": no DialogGroup record 404"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("youhe-tool check: 1 error, 0 warnings"), std::string::npos) << text;
}

TEST(Check, TheShippedContentHasNoErrors) {
  CheckOptions o;
  // Read in place, without a copy, because nothing is changed. Only errors fail this test;
  // warnings and notes in the shipped data are allowed.
  o.dataDir = (fs::path(YOUHE_SOURCE_DIR) / "assets/data").string();
  CheckReport r = CheckContent(o);
  EXPECT_TRUE(r.Ok()) << FormatText(r);
}

}  // namespace
}  // namespace yh::check
