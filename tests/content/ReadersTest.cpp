// The data-file readers: shapes, defaults and flag polarity of every field
// kind, located faults, and numbers that name no record.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/ContentReaders.h"
#include "engine/log/Log.h"

namespace yh {
namespace {

using nlohmann::ordered_json;

// A well-formed record of each file; a case changes only what it is about.
ordered_json BaseRecord(const std::string& file) {
  // Two keys are left out on purpose: finishTipsIndex is optional, and itemEndPos is needed only
  // when itemStartPos is set. isCloseEye is 1 because that flag is reversed: 0 means yes.
  if (file == "MapEvent")
    return {{"showSwitch", ""},       {"showVar", ""},         {"isMoveEvent", 0},     {"useItem", 0},
            {"fadeShow", 0},          {"fadeHide", 0},         {"showRotate", 0},      {"showPos", "0,0"},
            {"normalText", 0},        {"activationText", 0},   {"showEventPanel", -1}, {"targetMapIndex", -1},
            {"isCloseEye", 1},        {"getItem", ""},         {"lostItem", ""},       {"activationSwitch", ""},
            {"activationVariable", ""}, {"eventDotweenList", ""}, {"itemStartPos", ""}, {"showSpecialPanel", -1}};
  // showMask and isOpenEye are reversed flags as well, so 1 leaves them off here, while 0 leaves
  // isEmpty off.
  if (file == "AutoEvent")
    return {{"isEmpty", 0},        {"dialogGroupIndex", 0}, {"showPhoneImage", -1}, {"showMask", 1},
            {"isOpenEye", 1},      {"showImage", -1},       {"targetMapIndex", -1}, {"waitTime", 0},
            {"playBgm", ""},       {"showSwitch", ""},      {"showVar", ""},        {"getItem", ""},
            {"lostItem", ""},      {"activationSwitch", ""}, {"activationVariable", ""},
            {"eventDotweenList", ""}, {"showPanel", -1}};
  // The capitals in IsSelf, IsEmpty and ShowImg belong to the file format. IsSelf is 1 for no, but
  // IsEmpty is 0 for no.
  if (file == "PhoneEvent")
    return {{"IsSelf", 1},     {"IsEmpty", 0}, {"ShowImg", 1001},        {"showPanel", -1},
            {"showSwitch", ""}, {"showVar", ""}, {"activationSwitch", ""}, {"activationVariable", ""}};
  // Both event lists are empty so that the record reads without a fault or a report even when the
  // caller passes no events to resolve against.
  if (file == "MapData")
    return {{"autoEvent", ""},          {"normalEvent", ""},   {"cameraShowSwitch", ""},
            {"cameraShowVar", ""},      {"cameraActivationSwitch", ""}, {"cameraActivationVariable", ""},
            {"lightImg", -1},           {"useTwincle", 0},     {"twincleValue", ""},
            {"showShadow", 0}};
  if (file == "DialogData")
    return {{"talkName", ""}, {"dialogText", "……"}, {"personImage", 0},
            {"showPos", 0},   {"hasDubbing", 0},     {"canSkip", 0}};
  if (file == "DialogGroup") return {{"dialogList", ""}, {"playSe", ""}};
  // targetIndex can't be empty like most other lists: an item without a target is a fault, so the
  // base record names event 1.
  if (file == "Item") return {{"name", "绳子"}, {"description", ""}, {"tips", ""}, {"targetIndex", "1"}};
  if (file == "Tips")
    return {{"showSwitch", ""}, {"showVar", ""}, {"tipsList", ""}, {"title", ""}, {"isGamePanel", 0}};
  // Two unchanged base cells in one file would clash, since a position may be used only once.
  if (file == "MazeData") return {{"pos", "0,0"}, {"spriteIndex", ""}};
  if (file == "EventPanelData") return {{"autoEvent", ""}, {"normalEvent", ""}, {"exitAutoEvent", ""}};
  // ADD_FAILURE marks the test failed but lets it go on, so a mistyped file name shows up here and
  // not only as a puzzling missing key from the reader.
  ADD_FAILURE() << "no base record for " << file;
  return ordered_json::object();
}

// One record `index` of `file`: the base record with `changes` merged in
// (a null change removes the key).
std::string OneRecord(const std::string& file, const std::string& index, const ordered_json& changes,
                      const std::vector<std::string>& removed = {}) {
  ordered_json rec = BaseRecord(file);
  // A change replaces a field or adds one the base record lacks. A null is stored as a JSON null,
  // which the readers treat as an empty value; use `removed` to make a key absent.
  for (auto it = changes.begin(); it != changes.end(); ++it) rec[it.key()] = it.value();
  // Runs after the merge, so a key in both lists ends up absent. Erasing a key that is not there
  // does nothing, which lets a case name finishTipsIndex although the base record has none.
  for (const auto& k : removed) rec.erase(k);
  ordered_json top = ordered_json::object();
  // The record number is a member name, so it is text here. That also lets a case pass "door" to
  // test a name that is not a number.
  top[index] = rec;
  return top.dump();
}

// ---------------------------------------------------------------- shapes

TEST(ContentReaders, EventFieldShapesAndFlags) {
  NullDiagnostics diag;
  struct Case {
    const char* what;
    // Only the fields a case is about; BaseRecord supplies the others, so a check may rely on
    // their neutral values.
    ordered_json changes;
    std::vector<std::string> removed;
    std::function<void(const NormalEventData&)> check;
  };
  // Packed lists separate entries with "|" and parts with ",". In a switch map the second part 0
  // means on, so "5,0|6,1" reads as 5 true and 6 false. A move entry is number, seconds, x, y, but
  // is stored with the point first: "3,0.5,120,-40" becomes 3 with (120, -40) and 0.5.
  const Case cases[] = {
      {"empty switch list", {{"showSwitch", ""}}, {}, [](auto& e) { EXPECT_TRUE(e.showSwitch.empty()); }},
      {"one switch", {{"showSwitch", "12"}}, {}, [](auto& e) { EXPECT_EQ(e.showSwitch, std::vector<int>{12}); }},
      {"switch list as a JSON number", {{"showSwitch", 12}}, {},
       [](auto& e) { EXPECT_EQ(e.showSwitch, std::vector<int>{12}); }},
      {"switch list in text order", {{"showSwitch", "41|12|40"}}, {},
       [](auto& e) { EXPECT_EQ(e.showSwitch, (std::vector<int>{41, 12, 40})); }},
      {"switch map: 0 is on", {{"activationSwitch", "5,0|6,1"}}, {},
       [](auto& e) { EXPECT_EQ(e.activationSwitch, (SwitchMap{{5, true}, {6, false}})); }},
      {"condition map", {{"showVar", "5,3,3|6,-2,0"}}, {},
       [](auto& e) { EXPECT_EQ(e.showVariable, (VariableMap{{5, {3, 3}}, {6, {-2, 0}}})); }},
      {"count maps", {{"getItem", "7,2"}, {"lostItem", "8,-1"}}, {},
       [](auto& e) {
         // Negative counts are kept as written, here -1 for a lost item; the reader does not turn
         // them into positive ones.
         EXPECT_EQ(e.getItemIndex, (CountMap{{7, 2}}));
         EXPECT_EQ(e.lostItemIndex, (CountMap{{8, -1}}));
       }},
      {"move map", {{"eventDotweenList", "3,0.5,120,-40"}}, {},
       [](auto& e) { EXPECT_EQ(e.eventDotweenDic, (MoveMap{{3, {{120, -40}, 0.5f}}})); }},
      {"isCloseEye 0 is yes", {{"isCloseEye", 0}}, {}, [](auto& e) { EXPECT_TRUE(e.isCloseEye); }},
      {"isCloseEye 1 is no", {{"isCloseEye", 1}}, {}, [](auto& e) { EXPECT_FALSE(e.isCloseEye); }},
      {"useItem 0 is no", {{"useItem", 0}}, {}, [](auto& e) { EXPECT_FALSE(e.useItem); }},
      {"useItem 1 is yes, 2 is no", {{"useItem", 1}, {"fadeShow", 2}}, {},
       [](auto& e) {
         // Only 1 means yes for these flags. A 2 is not a fault, but it reads as no.
         EXPECT_TRUE(e.useItem);
         EXPECT_FALSE(e.fadeShow);
       }},
      {"numbers as strings", {{"normalText", "12"}, {"showRotate", "-7.5"}, {"targetMapIndex", "1004"}}, {},
       [](auto& e) {
         // The files hold numbers both bare and in quotes. The reader takes either form, for
         // integers and for fractions.
         EXPECT_EQ(e.normalText, 12);
         EXPECT_FLOAT_EQ(e.showRotate, -7.5f);
         EXPECT_EQ(e.targetMapIndex, 1004);
       }},
      {"point", {{"showPos", "120.5,-40"}}, {}, [](auto& e) { EXPECT_EQ(e.showPos, Vec2(120.5f, -40)); }},
      {"hint pointer absent", {}, {"finishTipsIndex"}, [](auto& e) { EXPECT_FALSE(e.finishTipsIndex); }},
      {"hint pointer null", {{"finishTipsIndex", nullptr}}, {}, [](auto& e) { EXPECT_FALSE(e.finishTipsIndex); }},
      {"hint pointer empty", {{"finishTipsIndex", ""}}, {}, [](auto& e) { EXPECT_FALSE(e.finishTipsIndex); }},
      {"hint pointer", {{"finishTipsIndex", "7|2"}}, {},
       [](auto& e) { EXPECT_EQ(e.finishTipsIndex, (TargetTipsData{7, 2})); }},
      {"no item flight: end point not needed", {{"itemStartPos", ""}}, {"itemEndPos"},
       [](auto& e) {
         // Without a start point there is no flight, so both points stay at zero and the absent
         // itemEndPos is no fault. With a start point the same absence is an error, as the fault
         // table further down shows.
         EXPECT_EQ(e.startPos, Vec2());
         EXPECT_EQ(e.endPos, Vec2());
       }},
      {"item flight", {{"itemStartPos", "10,20"}, {"itemEndPos", "30,40"}}, {},
       [](auto& e) {
         EXPECT_EQ(e.startPos, Vec2(10, 20));
         EXPECT_EQ(e.endPos, Vec2(30, 40));
       }},
      {"panel numbers", {{"showSpecialPanel", 4}, {"showEventPanel", 3}}, {},
       [](auto& e) {
         // The member is not named after its key: showSpecialPanel in the file fills
         // showGamePanel, while showEventPanel keeps its name.
         EXPECT_EQ(e.showGamePanel, 4);
         EXPECT_EQ(e.showEventPanel, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = ReadMapEvent(OneRecord("MapEvent", "1203", c.changes, c.removed), diag);
    // Stops the case before records[0] is touched. The error is read only when this fails, and
    // then there is one.
    ASSERT_TRUE(r.Ok()) << r.error->Message();
    ASSERT_EQ(r.records.size(), 1u);
    // The index comes from the record's name in the file, not from a field inside it.
    EXPECT_EQ(r.records[0]->index, 1203);
    c.check(*r.records[0]);
  }
}

TEST(ContentReaders, AutoAndPhoneEventFields) {
  NullDiagnostics diag;
  // Sets each flag to the value opposite to, or easily confused with, its neighbour's, so that a
  // reader with one polarity for all flags would fail.
  auto a = ReadAutoEvent(OneRecord("AutoEvent", "9", {{"showMask", 0}, {"isOpenEye", 1}, {"isEmpty", 1},
                                                      {"waitTime", "1.5"}, {"playBgm", "03"},
                                                      {"eventDotweenList", ""}, {"dialogGroupIndex", 100}}),
                         diag);
  ASSERT_TRUE(a.Ok()) << a.error->Message();
  const AutoEventData& e = *a.records[0];
  EXPECT_TRUE(e.showMask);     // 0 = yes
  EXPECT_FALSE(e.isOpenEye);   // 1 = no
  EXPECT_TRUE(e.isEmpty);      // 1 = yes
  EXPECT_FLOAT_EQ(e.waitTimer, 1.5f);
  EXPECT_EQ(e.playBgm, "03");  // kept as written, leading zero included
  EXPECT_EQ(e.showText, 100);
  ASSERT_TRUE(e.eventDotweenDic.has_value());  // present, empty: an event moves nothing
  EXPECT_TRUE(e.eventDotweenDic->empty());

  auto p = ReadPhoneEvent(OneRecord("PhoneEvent", "1002", {{"IsSelf", 0}, {"IsEmpty", 1}, {"ShowImg", "1002"}}),
                          diag);
  ASSERT_TRUE(p.Ok()) << p.error->Message();
  const PhoneEventData& m = *p.records[0];
  EXPECT_TRUE(m.isSelf);  // 0 = yes
  EXPECT_TRUE(m.isEmpty);
  // Quoted in the file but read as a number, as in the other event files.
  EXPECT_EQ(m.showPhoneImg, 1002);
  // This and the next checks cover members the phone file has no keys for. They get a neutral
  // value: -1 for no map, empty for lists and text, and no value at all for the moves, unlike an
  // AutoEvent, whose empty list gives a present, empty map.
  EXPECT_EQ(m.targetMapIndex, -1);
  EXPECT_FALSE(m.eventDotweenDic.has_value());
  EXPECT_FALSE(m.finishTipsIndex.has_value());
  EXPECT_TRUE(m.getItemIndex.empty());
  EXPECT_TRUE(m.playBgm.empty());
}

TEST(ContentReaders, AutoEventLogsRawShowVarThroughDiagnostics) {
  // Keeps only the info lines, because the test is about where the raw showVar text goes; errors
  // and warnings are dropped.
  struct Recorder : ContentDiagnostics {
    std::vector<std::string> info;
    void Info(std::string_view t) override { info.emplace_back(t); }
    void Error(std::string_view) override {}
    void Warning(std::string_view) override {}
  } diag;
  // Must exist before the read so that anything the reader wrote straight to the log would be
  // caught and fail the last check.
  ScopedLogCapture log;
  auto r = ReadAutoEvent(OneRecord("AutoEvent", "12", {{"showVar", "5,3,0"}}), diag);
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(diag.info.size(), 1u);
  // The text is expected in quotes and as it stands in the file, "5,3,0", not rebuilt from the
  // parsed condition.
  EXPECT_NE(diag.info[0].find("\"5,3,0\""), std::string::npos) << diag.info[0];
  EXPECT_TRUE(log->Lines().empty()) << "readers must speak only through their diagnostics";
}

TEST(ContentReaders, PhoneListSortedByNumberOnlyAfterTheWholeFile) {
  NullDiagnostics diag;
  // Ordered, so the file really lists 1005 before 1002. With a sorting JSON type the input would
  // already be in order and the test would prove nothing.
  ordered_json top;
  for (const char* n : {"1005", "1002", "1010"}) top[n] = BaseRecord("PhoneEvent");
  auto r = ReadPhoneEvent(top.dump(), diag);
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.records[0]->index, 1002);
  EXPECT_EQ(r.records[1]->index, 1005);
  EXPECT_EQ(r.records[2]->index, 1010);
}

TEST(ContentReaders, MapDialogueItemTipsAndMazeShapes) {
  NullDiagnostics diag;
  {
    // The seven parts are count, time, waiting time, then speed and time for lighting up, then
    // speed and time for going out. Some values repeat, so a mix-up between equal parts would not
    // be seen here.
    auto r = ReadMapData(OneRecord("MapData", "1000", {{"twincleValue", "2|0.1|1|0.5|1|0.5|2"}, {"useTwincle", 1},
                                                       {"lightImg", 3}, {"cameraActivationSwitch", "31,0"}}),
                         {}, {}, diag);
    ASSERT_TRUE(r.Ok()) << r.error->Message();
    const MapData& m = *r.records[0];
    EXPECT_TRUE(m.isTwincle);
    EXPECT_EQ(m.twincleCount, 2);
    EXPECT_FLOAT_EQ(m.twincleTime, 0.1f);
    EXPECT_FLOAT_EQ(m.twincleWaitingTime, 1);
    EXPECT_FLOAT_EQ(m.lightUpSpeed, 0.5f);
    EXPECT_FLOAT_EQ(m.lightUpTime, 1);
    EXPECT_FLOAT_EQ(m.lightOutSpeed, 0.5f);
    EXPECT_FLOAT_EQ(m.lightOutTime, 2);
    EXPECT_EQ(m.lightImg, 3);
    EXPECT_EQ(m.cameraActivationSwitch, (SwitchMap{{31, true}}));
  }
  {
    // An empty twincleValue is allowed and leaves the numbers at zero. Once there is text, all
    // seven parts are required; "2|0.1" is a fault.
    auto r = ReadMapData(OneRecord("MapData", "1001", {{"twincleValue", ""}}), {}, {}, diag);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.records[0]->twincleCount, 0);
    EXPECT_EQ(r.records[0]->lightOutTime, 0);
  }
  {
    // Both flags here mean yes at 1 and no at 0, and box position 1 is the bottom.
    auto r = ReadDialogData(OneRecord("DialogData", "5", {{"showPos", 1}, {"hasDubbing", 1}, {"canSkip", 0},
                                                          {"talkName", "阿青"}}),
                            diag);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.records[0]->showPos, DialogPos::Bottom);
    EXPECT_TRUE(r.records[0]->hasDubbing);
    EXPECT_FALSE(r.records[0]->canSkip);
    EXPECT_EQ(r.records[0]->talkName, "阿青");
  }
  {
    // Item targets are a plain list of event numbers, kept in the order written.
    auto r = ReadItem(OneRecord("Item", "7", {{"targetIndex", "12|13"}}), diag);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.records[0]->targetEventIndex, (std::vector<int>{12, 13}));
  }
  {
    // Empty page list: the record's own number is its one page, with one empty title.
    auto r = ReadTips(OneRecord("Tips", "31", {{"tipsList", ""}, {"title", ""}, {"showSwitch", "40,1"}}), diag);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.records[0]->tipsList, std::vector<int>{31});
    EXPECT_EQ(r.records[0]->tipsTitle, std::vector<std::string>{""});
    EXPECT_EQ(r.records[0]->showSwitch, (SwitchMap{{40, false}}));  // required off
  }
  {
    // Pages are separated by ",", titles by "|".
    auto r = ReadTips(OneRecord("Tips", "8", {{"tipsList", "80,81"}, {"title", "门|锁"}, {"isGamePanel", 1}}), diag);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.records[0]->tipsList, (std::vector<int>{80, 81}));
    EXPECT_EQ(r.records[0]->tipsTitle, (std::vector<std::string>{"门", "锁"}));
    EXPECT_TRUE(r.records[0]->isGameTips);
  }
  {
    ordered_json top;
    // Both cells are written out in full because they need different positions.
    top["1"] = {{"pos", "0,0"}, {"spriteIndex", ""}};
    top["2"] = {{"pos", "1,-2"}, {"spriteIndex", "4|5|6|7"}};
    auto r = ReadMazeData(top.dump(), diag);
    ASSERT_TRUE(r.Ok());
    // No pictures reads as no value, not as an empty list, so callers have to test for it before
    // using the list.
    EXPECT_FALSE(r.records[0]->mapSpriteIndex.has_value());
    EXPECT_EQ(r.records[1]->pos, Vec2(1, -2));
    EXPECT_EQ(r.records[1]->mapSpriteIndex, (std::vector<int>{4, 5, 6, 7}));
  }
}

// ---------------------------------------------------------------- faults

struct CollectingDiagnostics : ContentDiagnostics {
  // Errors and warnings are kept apart so that a test can require one and exclude the other; info
  // lines are dropped. The texts are copied because the argument is only a view.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  void Info(std::string_view) override {}
  void Error(std::string_view t) override { errors.emplace_back(t); }
  void Warning(std::string_view t) override { warnings.emplace_back(t); }
};


TEST(ContentReaders, FaultsAreLocatedByFileRecordAndKey) {
  NullDiagnostics diag;
  using Reader = std::function<std::optional<ContentError>(const std::string&)>;
  // These lambdas give readers with different result types and arguments one common shape: text
  // in, optional error out. That is what lets a single table hold them all. The map reader gets
  // empty event lists, which is enough because its cases fail on the light values.
  auto mapEvent = [&](const std::string& t) { return ReadMapEvent(t, diag).error; };
  auto autoEvent = [&](const std::string& t) { return ReadAutoEvent(t, diag).error; };
  auto mapData = [&](const std::string& t) { return ReadMapData(t, {}, {}, diag).error; };
  auto item = [&](const std::string& t) { return ReadItem(t, diag).error; };
  auto maze = [&](const std::string& t) { return ReadMazeData(t, diag).error; };
  auto dialog = [&](const std::string& t) { return ReadDialogData(t, diag).error; };
  struct Case {
    const char* what;
    Reader read;
    std::string text;
    std::string message;  // exact, or a prefix when it ends in "..."
  };
  // A message names the place as far as the reader got: file, record and key for a bad field, file
  // and record when the record itself is wrong, the file alone when the top level is. These texts
  // are compared exactly, so changing a reader's wording means changing the table.
  const Case cases[] = {
      {"bad packed entry", autoEvent, OneRecord("AutoEvent", "1203", {{"showVar", "5,3"}}),
       "AutoEvent: record 1203: key \"showVar\": entry \"5,3\" has 2 parts, needs 3"},
      {"bad part in an entry", mapEvent, OneRecord("MapEvent", "4", {{"eventDotweenList", "3,fast,1,2"}}),
       "MapEvent: record 4: key \"eventDotweenList\": entry \"3,fast,1,2\": \"fast\" is not a number"},
      {"repeated key in a map", mapEvent, OneRecord("MapEvent", "4", {{"activationSwitch", "5,0|5,1"}}),
       "MapEvent: record 4: key \"activationSwitch\": entry \"5,1\": 5 appears twice"},
      {"missing key", mapEvent, OneRecord("MapEvent", "4", {}, {"showPos"}),
       "MapEvent: record 4: key \"showPos\": missing"},
      {"end point missing for an item flight", mapEvent, OneRecord("MapEvent", "4", {{"itemStartPos", "1,2"}}),
       "MapEvent: record 4: key \"itemEndPos\": missing"},
      {"text that is not an integer", mapEvent, OneRecord("MapEvent", "4", {{"normalText", "twelve"}}),
       "MapEvent: record 4: key \"normalText\": \"twelve\" is not an integer"},
      {"integer beyond 32 bits", mapEvent, OneRecord("MapEvent", "4", {{"normalText", 99999999999}}),
       "MapEvent: record 4: key \"normalText\": \"99999999999\" is not an integer"},
      {"empty integer", mapEvent, OneRecord("MapEvent", "4", {{"targetMapIndex", ""}}),
       "MapEvent: record 4: key \"targetMapIndex\": is empty, needs an integer"},
      {"null integer reads as empty", mapEvent, OneRecord("MapEvent", "4", {{"targetMapIndex", nullptr}}),
       "MapEvent: record 4: key \"targetMapIndex\": is empty, needs an integer"},
      {"point with one part", mapEvent, OneRecord("MapEvent", "4", {{"showPos", "5"}}),
       "MapEvent: record 4: key \"showPos\": \"5\" has 1 part, needs 2 (x,y)"},
      {"wrong JSON type for a field", mapEvent, OneRecord("MapEvent", "4", {{"showPos", {{"x", 1}}}}),
       "MapEvent: record 4: key \"showPos\": is an object, needs text or a number"},
      {"boolean flag", mapEvent, OneRecord("MapEvent", "4", {{"useItem", true}}),
       "MapEvent: record 4: key \"useItem\": is true, needs text or a number"},
      {"record that is not an object", mapEvent, R"({"4": 5})",
       "MapEvent: record 4: is a number, needs an object of fields"},
      {"top level that is not an object", mapEvent, R"([1, 2])",
       "MapEvent: the top level is an array, needs an object of records"},
      {"record name that is not a number", mapEvent, OneRecord("MapEvent", "door", {}),
       "MapEvent: record door: the record name is not a number"},
      {"not JSON at all", mapEvent, "this is not json", "MapEvent: not valid JSON: ..."},
      {"truncated file", mapEvent, OneRecord("MapEvent", "4", {}).substr(0, 40), "MapEvent: not valid JSON: ..."},
      {"empty file", mapEvent, "", "MapEvent: not valid JSON: ..."},
      {"too few light parts", mapData, OneRecord("MapData", "1000", {{"twincleValue", "2|0.1"}}),
       "MapData: record 1000: key \"twincleValue\": \"2|0.1\" has 2 parts, needs 7"},
      {"empty item targets", item, OneRecord("Item", "7", {{"targetIndex", ""}}),
       "Item: record 7: key \"targetIndex\": is empty, needs at least one number"},
      {"two maze cells at one position", maze, R"({"1": {"pos": "1,2", "spriteIndex": ""},
                                                  "2": {"pos": "1,2", "spriteIndex": "3"}})",
       "MazeData: record 2: key \"pos\": cell (1, 2) is already record 1"},
      {"variable add that would overflow", mapEvent,
       OneRecord("MapEvent", "4", {{"activationVariable", "5,2147483647,1"}}),
       "MapEvent: record 4: key \"activationVariable\": entry \"5,2147483647,1\": 2147483647 is outside -99..99 "
       "(the save holds two digits)"},
      {"item count beyond the save", mapEvent, OneRecord("MapEvent", "4", {{"getItem", "3,100"}}),
       "MapEvent: record 4: key \"getItem\": entry \"3,100\": 100 is outside -99..99 (the save holds two digits)"},
      {"wait that never ends", autoEvent, OneRecord("AutoEvent", "1203", {{"waitTime", 3e38}}),
       "AutoEvent: record 1203: key \"waitTime\": 3e+38 s is outside 0..3600 s"},
      {"negative wait", autoEvent, OneRecord("AutoEvent", "1203", {{"waitTime", "-2"}}),
       "AutoEvent: record 1203: key \"waitTime\": -2 s is outside 0..3600 s"},
      {"move that never ends", mapEvent, OneRecord("MapEvent", "4", {{"eventDotweenList", "3,1e30,1,2"}}),
       "MapEvent: record 4: key \"eventDotweenList\": entry \"3,1e30,1,2\": 1e+30 s is outside 0..3600 s"},
      {"endless light", mapData, OneRecord("MapData", "1000", {{"twincleValue", "2|0.1|1|0.5|1|99999|2"}}),
       "MapData: record 1000: key \"twincleValue\": part 6: 99999 s is outside 0..3600 s"},
      {"dialogue line of megabytes", dialog, OneRecord("DialogData", "3", {{"dialogText", std::string(20000, 'a')}}),
       "DialogData: record 3: key \"dialogText\": is 20000 bytes long, more than 16384"},
      {"key twice in one record", item, R"({"7": {"name": "a", "name": "b", "description": "", "tips": "",
                                                  "targetIndex": "1"}})",
       "Item: record 7: key \"name\": appears twice in the record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto error = c.read(c.text);
    // Has to stop the case here, since the next line reads the error.
    ASSERT_TRUE(error.has_value());
    std::string msg = error->Message();
    // Three dots stand for the JSON parser's own words, which are not fixed here. They are cut off
    // and the rest must match as a prefix: "MapEvent: not valid JSON: ".
    if (c.message.ends_with("...")) {
      EXPECT_TRUE(msg.starts_with(c.message.substr(0, c.message.size() - 3))) << msg;
      // The expected text still includes its three dots here, so the message must carry more than
      // three characters of its own after the prefix.
      EXPECT_GT(msg.size(), c.message.size()) << "the parser's own location is missing: " << msg;
    } else {
      EXPECT_EQ(msg, c.message);
    }
  }
}

// A box position is only an integer in the file: 0 is the middle, anything
// else the bottom, and a value other than 0 or 1 is a located warning, never a
// fault that stops the load.
TEST(ContentReaders, DialogueBoxPositionOutsideItsTwoValuesWarnsAndReadsAsBottom) {
  // Values on both sides of the valid pair are tried: -1 below it, 2 and 7 above. All three read
  // as the bottom, so the position stays usable whatever integer the file holds.
  const struct {
    int value;
    DialogPos pos;
    bool warns;
  } cases[] = {{0, DialogPos::Middle, false}, {1, DialogPos::Bottom, false}, {2, DialogPos::Bottom, true},
               {-1, DialogPos::Bottom, true}, {7, DialogPos::Bottom, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // New for each value, because the checks below count the warnings and must not see those of an
    // earlier value.
    CollectingDiagnostics diag;
    auto r = ReadDialogData(OneRecord("DialogData", "3", {{"showPos", c.value}}), diag);
    ASSERT_TRUE(r.Ok()) << r.error->Message();
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0]->showPos, c.pos);
    EXPECT_TRUE(diag.errors.empty());
    if (c.warns) {
      // Exactly one warning is required, and stopping here keeps the next line from reading an
      // empty list.
      ASSERT_EQ(diag.warnings.size(), 1u);
      EXPECT_EQ(diag.warnings[0], "DialogData: record 3: key \"showPos\": " + std::to_string(c.value) +
                                      " is neither 0 (middle) nor 1 (bottom); read as 1 (bottom)");
    } else {
      EXPECT_TRUE(diag.warnings.empty());
    }
  }
}

TEST(ContentReaders, RecordsBeforeAFaultAreKept) {
  NullDiagnostics diag;
  // The order of the records is what is tested, so the ordered type is needed: 1 and 2 come before
  // the fault and 4 after it.
  ordered_json top;
  top["1"] = BaseRecord("Item");
  top["2"] = BaseRecord("Item");
  top["3"] = BaseRecord("Item");
  // "x" is not a number, so record 3 can't be read. Record 4 is well formed but comes later, and
  // the reader has stopped by then.
  top["3"]["targetIndex"] = "x";
  top["4"] = BaseRecord("Item");
  auto r = ReadItem(top.dump(), diag);
  ASSERT_FALSE(r.Ok());
  // The error holds the record name as text, since a name need not be a number, whereas the
  // records themselves hold an integer index.
  EXPECT_EQ(r.error->record, "3");
  // Neither the faulty record nor the one after it is in the list. A caller may use what was read,
  // but must look at Ok() before taking it for the whole file.
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1]->index, 2);
}

// ---------------------------------------------------------------- numbers

TEST(ContentReaders, DanglingNumbersAreReportedAndLeftOut) {
  // The records to resolve against are loaded with a separate, silent object, so the list compared
  // at the end holds only what the later reads report.
  NullDiagnostics quiet;
  // Both events have the same fields, so only their index and identity tell them apart, and the
  // pointer comparisons below are what prove which one was found.
  auto events = ReadMapEvent(R"({"1": )" + BaseRecord("MapEvent").dump() + R"(, "2": )" +
                                 BaseRecord("MapEvent").dump() + "}",
                             quiet).records;
  auto autos = ReadAutoEvent(R"({"50": )" + BaseRecord("AutoEvent").dump() + "}", quiet).records;
  auto lines = ReadDialogData(R"({"1": )" + BaseRecord("DialogData").dump() + "}", quiet).records;

  CollectingDiagnostics diag;
  // Each list mixes known and unknown numbers. "2|99|1" keeps its written order without 99, so
  // event 2 comes first and event 1 second, although the events file has them the other way round.
  auto maps = ReadMapData(OneRecord("MapData", "1000", {{"autoEvent", "50|51"}, {"normalEvent", "2|99|1"}}), autos,
                          events, diag);
  // A number that names no record is reported but is not a fault: the read goes on and succeeds
  // with a shorter list.
  ASSERT_TRUE(maps.Ok());
  const MapData& m = *maps.records[0];
  ASSERT_EQ(m.events.size(), 2u);
  // events[1] is record 2 of the events file. Comparing the pointers shows that maps refer to the
  // same objects, so state kept on an event is seen from each place that lists it.
  EXPECT_EQ(m.events[0], events[1]) << "resolved records are the shared ones, not copies";
  EXPECT_EQ(m.events[1], events[0]);
  ASSERT_EQ(m.autoEvents.size(), 1u);

  // The missing number comes first in "77|50", so this also shows that an unknown entry does not
  // end the list.
  auto panels = ReadEventPanelData(
      OneRecord("EventPanelData", "3", {{"autoEvent", ""}, {"normalEvent", "1"}, {"exitAutoEvent", "77|50"}}), autos,
      events, diag);
  ASSERT_TRUE(panels.Ok());
  EXPECT_EQ(panels.records[0]->events[0], m.events[1]) << "the same record may sit on a map and in a panel";
  ASSERT_EQ(panels.records[0]->exitEvents.size(), 1u);

  auto groups = ReadDialogGroup(OneRecord("DialogGroup", "100", {{"dialogList", "1|2"}}), lines, diag);
  ASSERT_TRUE(groups.Ok());
  EXPECT_EQ(groups.records[0]->dialogList.size(), 1u);

  // Compares the whole list, so there may be no further error, and the order follows the reads:
  // the map's two keys, then the panel, then the group.
  EXPECT_EQ(diag.errors, (std::vector<std::string>{
                             "MapData: record 1000: key \"autoEvent\": no AutoEvent record 51; left out",
                             "MapData: record 1000: key \"normalEvent\": no MapEvent record 99; left out",
                             "EventPanelData: record 3: key \"exitAutoEvent\": no AutoEvent record 77; left out",
                             "DialogGroup: record 100: key \"dialogList\": no DialogData record 2; left out",
                         }));
}

TEST(ContentReaders, RepeatedRecordNumbersAreKeptInOrderAndReported) {
  CollectingDiagnostics diag;
  // A JSON object may repeat a member name; both records must survive.
  std::string text = R"({"7": {"name": "first", "description": "", "tips": "", "targetIndex": "1"},
                         "7": {"name": "second", "description": "", "tips": "", "targetIndex": "1"}})";
  auto r = ReadItem(text, diag);
  // A repeated record number does not stop the read; it goes to the diagnostics instead. A key
  // repeated inside one record is treated differently and is a fault.
  ASSERT_TRUE(r.Ok());
  ASSERT_EQ(r.records.size(), 2u);
  // The first of the two stays first, so code that takes the first match for number 7 gets it.
  EXPECT_EQ(r.records[0]->itemName, "first");
  ASSERT_EQ(diag.errors.size(), 1u);
  EXPECT_NE(diag.errors[0].find("Item: record 7"), std::string::npos);
}

}  // namespace
}  // namespace yh
