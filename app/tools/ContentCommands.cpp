// youhe-tool content dump DIR: reads the ten data files from DIR the way the
// game does (same readers, same order, same number resolution) and prints
// every record as JSON, so content authors can see exactly what the game
// understood. A file that fails prints its located fault and exits 1.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Commands.h"
#include "content/ResManager.h"
#include "engine/log/Log.h"

namespace yh::tool {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Errors the readers recovered from (dangling numbers) go to stderr; the
// routine information lines of a load are not wanted here.
class StderrDiagnostics : public ContentDiagnostics {
 public:
  void Info(std::string_view) override {}
  // Errors and warnings go to stderr because stdout carries the JSON object, and a stray line
  // there would stop it from parsing.
  void Error(std::string_view text) override { std::cerr << text << '\n'; }
  void Warning(std::string_view text) override { std::cerr << text << '\n'; }
};

// Floats as the file wrote them ("0.1", not 0.10000000149011612).
Json Real(float v) {
  // With no format given, to_chars writes the shortest decimal that reads back as the same float,
  // and 32 bytes are enough for that. The float nearest 0.1 becomes the text 0.1, and strtod turns
  // it into the double nearest 0.1, which dump() prints as 0.1. Widening the float directly would
  // carry its rounding error into the output.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return v;
  // to_chars adds no terminating null and strtod needs one, hence the string built from exactly
  // the characters written.
  return std::strtod(std::string(buf, end).c_str(), nullptr);
}

Json Point(Vec2 v) { return Json::array({Real(v.x), Real(v.y)}); }
Json Var(const VariableData& d) { return Json::array({d.value, d.type}); }
Json Move(const DotweenMoveData& d) { return Json::array({Real(d.targetPos.x), Real(d.targetPos.y), Real(d.moveTime)}); }

// Writes a map as an array of [key, value] pairs, since JSON object keys would have to be strings;
// the pairs keep the map's own iteration order. A count map holding 3 -> 2 comes out as [[3,2]].
// The caller's function turns each value into JSON.
template <class Map, class F>
Json Entries(const Map& map, F value) {
  Json a = Json::array();
  for (const auto& [k, v] : map) a.push_back(Json::array({k, value(v)}));
  return a;
}
Json Switches(const SwitchMap& m) { return Entries(m, [](bool v) { return Json(v); }); }
Json Counts(const CountMap& m) { return Entries(m, [](int v) { return Json(v); }); }
Json Vars(const VariableMap& m) { return Entries(m, Var); }
Json Moves(const MoveMap& m) { return Entries(m, Move); }
// An absent value prints as null, so it can be told apart from a real [0,0].
Json Tips(const std::optional<TargetTipsData>& t) {
  return t ? Json::array({t->tipsIndex, t->tipsListIndex}) : Json(nullptr);
}
// Records that hold other records print only their indices; a reader finds the full record under
// its own file's key. Entries are dereferenced unchecked, so the list must hold no null.
template <class T>
Json Indices(const RecordList<T>& list) {
  Json a = Json::array();
  for (const auto& r : list) a.push_back(r->index);
  return a;
}

// Each inner list is a name and a value, which makes nlohmann build an object from the whole; a
// single entry of another shape would turn it into an array. ordered_json keeps the fields in the
// order written here. imageSprite and selfEvent are constants, null whatever the record holds.
Json Dump(const NormalEventData& e) {
  return {{"index", e.index},
          {"showSwitch", e.showSwitch},
          {"showVariable", Vars(e.showVariable)},
          {"isMoveEvent", e.isMoveEvent},
          {"useItem", e.useItem},
          {"fadeShow", e.fadeShow},
          {"fadeHide", e.fadeHide},
          {"showRotate", Real(e.showRotate)},
          {"imageSprite", nullptr},
          {"selfEvent", nullptr},
          {"showPos", Point(e.showPos)},
          {"normalText", e.normalText},
          {"activationText", e.activationText},
          {"showEventPanel", e.showEventPanel},
          {"targetMapIndex", e.targetMapIndex},
          {"isCloseEye", e.isCloseEye},
          {"getItemIndex", Counts(e.getItemIndex)},
          {"lostItemIndex", Counts(e.lostItemIndex)},
          {"activationSwitch", Switches(e.activationSwitch)},
          {"activationVariable", Vars(e.activationVariable)},
          {"eventDotweenDic", Moves(e.eventDotweenDic)},
          {"finishTipsIndex", Tips(e.finishTipsIndex)},
          {"startPos", Point(e.startPos)},
          {"endPos", Point(e.endPos)},
          {"showGamePanel", e.showGamePanel}};
}

// Here eventDotweenDic may be absent, unlike in a normal event: null means absent, [] means
// present but with no moves. An empty playBgm also prints as null.
Json Dump(const AutoEventData& e) {
  return {{"isEmpty", e.isEmpty},
          {"index", e.index},
          {"showText", e.showText},
          {"showPhoneImg", e.showPhoneImg},
          {"showMask", e.showMask},
          {"isOpenEye", e.isOpenEye},
          {"showImage", e.showImage},
          {"targetMapIndex", e.targetMapIndex},
          {"waitTimer", Real(e.waitTimer)},
          {"playBgm", e.playBgm.empty() ? Json(nullptr) : Json(e.playBgm)},
          {"showSwitch", e.showSwitch},
          {"showVariable", Vars(e.showVariable)},
          {"getItemIndex", Counts(e.getItemIndex)},
          {"lostItemIndex", Counts(e.lostItemIndex)},
          {"activationSwitch", Switches(e.activationSwitch)},
          {"activationVariable", Vars(e.activationVariable)},
          {"eventDotweenDic", e.eventDotweenDic ? Moves(*e.eventDotweenDic) : Json(nullptr)},
          {"showGamePanel", e.showGamePanel},
          {"finishTipsIndex", Tips(e.finishTipsIndex)}};
}

Json Dump(const PhoneEventData& e) {
  // The cast selects the AutoEventData overload; without it this function would call itself
  // without end. The two phone fields are then appended after the shared ones.
  Json j = Dump(static_cast<const AutoEventData&>(e));
  j["messageText"] = e.messageText.empty() ? Json(nullptr) : Json(e.messageText);
  j["isSelf"] = e.isSelf;
  return j;
}

Json Dump(const SmallMapPanelData& p) {
  return {{"index", p.index},
          {"autoEvents", Indices(p.autoEvents)},
          {"events", Indices(p.events)},
          {"exitEvents", Indices(p.exitEvents)}};
}

Json Dump(const MapData& m) {
  return {{"index", m.index},
          {"autoEvents", Indices(m.autoEvents)},
          {"events", Indices(m.events)},
          {"cameraShowSwitch", m.cameraShowSwitch},
          {"cameraShowVariable", Vars(m.cameraShowVariable)},
          {"cameraActivationSwitch", Switches(m.cameraActivationSwitch)},
          {"cameraActivationVariable", Vars(m.cameraActivationVariable)},
          {"lightImg", m.lightImg},
          {"isTwincle", m.isTwincle},
          {"twincleTime", Real(m.twincleTime)},
          {"twincleCount", m.twincleCount},
          {"twincleWaitingTime", Real(m.twincleWaitingTime)},
          {"lightUpSpeed", Real(m.lightUpSpeed)},
          {"lightUpTime", Real(m.lightUpTime)},
          {"lightOutSpeed", Real(m.lightOutSpeed)},
          {"lightOutTime", Real(m.lightOutTime)},
          {"showShadow", m.showShadow}};
}

// Any showPos other than Bottom prints as "Middle", so a further DialogPos value would need its
// own case here.
Json Dump(const SingleDialogData& d) {
  return {{"index", d.index},
          {"talkName", d.talkName},
          {"dialogTxt", d.dialogTxt},
          {"personImage", d.personImage},
          {"showPos", d.showPos == DialogPos::Bottom ? "Bottom" : "Middle"},
          {"hasDubbing", d.hasDubbing},
          {"canSkip", d.canSkip}};
}

Json Dump(const DialogGroupData& g) {
  return {{"index", g.index},
          {"dialogList", Indices(g.dialogList)},
          {"playSe", g.playSe.empty() ? Json(nullptr) : Json(g.playSe)}};
}

Json Dump(const ItemData& i) {
  return {{"index", i.index},
          {"itemName", i.itemName},
          {"itemDesc", i.itemDesc},
          {"itemTips", i.itemTips},
          {"targetEventIndex", i.targetEventIndex}};
}

Json Dump(const TipsData& t) {
  return {{"index", t.index},
          {"showSwitch", Switches(t.showSwitch)},
          {"showVariable", Vars(t.showVariable)},
          {"tipsList", t.tipsList},
          {"tipsTitle", t.tipsTitle},
          {"isGameTips", t.isGameTips}};
}

// A missing mapSpriteIndex prints as null, which keeps it distinct from sprite index 0.
Json Dump(const MazeObj& m) {
  return {{"index", m.index},
          {"pos", Point(m.pos)},
          {"mapSpriteIndex", m.mapSpriteIndex ? Json(*m.mapSpriteIndex) : Json(nullptr)}};
}

// The static type of the record picks the Dump overload. Keep the overloads above this template,
// because ordinary lookup from a template sees only what is declared before it.
template <class T>
Json DumpList(const RecordList<T>& list) {
  Json a = Json::array();
  for (const auto& r : list) a.push_back(Dump(*r));
  return a;
}

// Returns nullopt only when the file cannot be opened. An empty file gives an empty string, which
// counts as found. Binary mode hands over the bytes without newline translation.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int Usage() {
  std::fputs("usage: youhe-tool content dump DIR\n"
             "  DIR holds the ten data files (<name>.json), directly or under data/\n",
             stderr);
  return 2;
}

// Returns 2 when the argument is not a directory, 1 when loading or writing fails, and 0
// otherwise.
int RunDump(const fs::path& dir) {
  if (!fs::is_directory(dir)) {
    std::fprintf(stderr, "content dump: \"%s\" is not a directory\n", dir.string().c_str());
    return 2;
  }
  Log::SetStderrLevel(LogLevel::Error);
  // The manager is given a pointer to this object, so it is declared first and therefore destroyed
  // after the manager.
  StderrDiagnostics diag;
  ResManager rm;
  rm.SetDiagnostics(&diag);
  // The names come from the registry's own fixed list, never from input.
  rm.SetTextSource([&dir](const std::string& name) {
    // The fallback is decided file by file: DIR/NAME.json wins, and DIR/data/NAME.json is tried
    // only if the first cannot be opened. One content set may therefore be split over both places.
    auto text = ReadText(dir / (name + ".json"));
    return text ? text : ReadText(dir / "data" / (name + ".json"));
  });
  if (!rm.LoadAll()) return 1;  // the located fault is already on stderr

  // Maze cells are looked up by position, so DumpList does not fit; MazeCellOrder fixes the order
  // of the output. Every position it lists must have a cell, as the result is dereferenced.
  Json maze = Json::array();
  for (const Vec2& pos : rm.MazeCellOrder()) maze.push_back(Dump(*rm.GetMazeObj(pos)));
  // The order of this table is the order of the output. All ten arrays are built before the first
  // byte is printed, and maze is moved from here and not used again.
  const std::pair<const char*, Json> files[] = {
      {"MapEvent", DumpList(rm.normalEventDataList)}, {"AutoEvent", DumpList(rm.autoEventDataList)},
      {"PhoneEvent", DumpList(rm.phoneDataList)},     {"EventPanelData", DumpList(rm.smallDataList)},
      {"MapData", DumpList(rm.mapDataList)},          {"DialogGroup", DumpList(rm.dialogGroupDataList)},
      {"DialogData", DumpList(rm.singleDialogDataList)}, {"Item", DumpList(rm.itemList)},
      {"Tips", DumpList(rm.tipsData)},                {"MazeData", std::move(maze)}};
  // One record per line: diffable, and still one JSON object.
  std::cout << "{";
  // Separators are written before an entry, never after it, so no trailing comma can appear: the
  // first file gets a bare newline, later ones a comma and a newline. Records follow the same rule
  // through i.
  bool firstFile = true;
  for (const auto& [name, records] : files) {
    std::cout << (firstFile ? "\n" : ",\n") << ' ' << Json(name).dump() << ": [";
    firstFile = false;
    for (size_t i = 0; i < records.size(); ++i) std::cout << (i ? ",\n  " : "\n  ") << records[i].dump();
    // An empty list closes on the same line as [], while a filled one closes on a line of its own.
    std::cout << (records.empty() ? "]" : "\n ]");
  }
  std::cout << "\n}\n";
  // Stream error bits stick, so this one check also catches a failure recorded at an earlier
  // write.
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int RunContent(int argc, char** argv) {
  // argv[0] is "content", so "content dump DIR" makes argc 3. The count is tested first, which
  // keeps argv[1] from being read when it is not there.
  if (argc != 3 || std::strcmp(argv[1], "dump") != 0) return Usage();
  return RunDump(argv[2]);
}

}  // namespace yh::tool
