/*
 * Turns the text of each data file into typed records, one shared loop doing the scanning and a
 * small converter per file doing the fields. Trouble leaves by two ways: a fault ends the read and
 * comes back in the result beside the records finished before it, while something a reader can
 * work around goes to the diagnostics and reading goes on. Maps, small maps and dialogue groups
 * hold pointers to other records, so AutoEvent and MapEvent must be read before the first two, and
 * DialogData before the last. Nothing but those passed-in lists carries over from one reader to
 * the next.
 */
#include "content/ContentReaders.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "content/RecordScanner.h"
#include "engine/log/Log.h"

namespace yh {

using content::Fields;
using content::RawRecord;

std::string ContentError::Message() const {
  // Empty parts are left out with their separators, so a fault of the whole file reads as just the
  // file name, a colon and the reason.
  std::string s = file;
  if (!record.empty()) s += ": record " + record;
  if (!key.empty()) s += ": key " + content::Quoted(key);
  s += ": ";
  s += what;
  return s;
}

void LogDiagnostics::Info(std::string_view text) { Log::Info(text); }
void LogDiagnostics::Error(std::string_view text) { Log::Error(text); }
void LogDiagnostics::Warning(std::string_view text) { Log::Warning(text); }

namespace {

// Runs `convert(fields, record)` for every record of the file and collects
// the records. Repeated record numbers are kept (lookups find the first) and
// reported.
template <class T, class Convert>
ReadResult<T> ReadFile(std::string_view text, const char* file, ContentDiagnostics& diag, Convert convert) {
  ReadResult<T> result;
  // Shared by the field readers and the scanner, so whichever finds the fault fills the same
  // object.
  ContentError error;
  std::unordered_set<int> seen;
  auto onRecord = [&](const RawRecord& raw) {
    Fields f(file, raw, &error);
    auto rec = std::make_shared<T>();
    // The number is read before the converter runs because converters use it: for messages, as the
    // default hint page and as the owner of a maze cell. On failure the half-filled record is
    // dropped, since it joins the list only further down.
    if (!f.RecordNumber(rec->index) || !convert(f, *rec)) return false;
    // Only a fully converted record is counted as seen. The repeat is reported but still falls
    // through to the push, so the list can be longer than the set of numbers.
    if (!seen.insert(rec->index).second)
      diag.Error(std::string(file) + ": record " + raw.name + ": the number appears again; lookups find the first");
    result.records.push_back(std::move(rec));
    return true;
  };
  // Only the error is set here; the records collected before the fault stay in the result for the
  // caller.
  if (!content::ScanRecords(text, file, onRecord, &error)) result.error = std::move(error);
  return result;
}

// Index of a record list by number, first record winning.
template <class T>
class Index {
 public:
  explicit Index(const RecordList<T>& list) {
    byNumber_.reserve(list.size());
    // emplace leaves an existing key alone, which is what makes the first record win: assigning
    // through operator[] would let the last one win.
    for (const auto& r : list) byNumber_.emplace(r->index, r);
  }
  // Resolves numbers; a number without a record is reported and skipped.
  void Resolve(const std::vector<int>& numbers, RecordList<T>& out, const char* file, const std::string& record,
               std::string_view key, const char* target, ContentDiagnostics& diag) const {
    // The output follows the order of the numbers and keeps repeats. With {3, 99, 3} and no record
    // 99, it ends up as two pointers to the one record 3, plus one error line.
    out.clear();
    out.reserve(numbers.size());
    for (int n : numbers) {
      auto it = byNumber_.find(n);
      if (it != byNumber_.end()) {
        out.push_back(it->second);
      } else {
        diag.Error(std::string(file) + ": record " + record + ": key " + content::Quoted(key) + ": no " + target +
                   " record " + std::to_string(n) + "; left out");
      }
    }
  }

 private:
  std::unordered_map<int, std::shared_ptr<const T>> byNumber_;
};

// Converters name a record by its parsed number, while the repeat message in ReadFile uses the
// name as written in the file.
std::string RecordName(int index) { return std::to_string(index); }

}  // namespace

ReadResult<NormalEventData> ReadMapEvent(std::string_view text, ContentDiagnostics& diag) {
  return ReadFile<NormalEventData>(text, "MapEvent", diag, [](Fields& f, NormalEventData& r) {
    // The && chain stops at the first field that fails, so later keys of that record are not
    // looked at. The other readers work the same way.
    if (!(f.NumberList("showSwitch", r.showSwitch) && f.Variables("showVar", r.showVariable) &&
          f.Flag("isMoveEvent", r.isMoveEvent, true) && f.Flag("useItem", r.useItem, true) &&
          f.Flag("fadeShow", r.fadeShow, true) && f.Flag("fadeHide", r.fadeHide, true) &&
          f.Real("showRotate", r.showRotate) && f.Point("showPos", r.showPos) &&
          f.Int("normalText", r.normalText) && f.Int("activationText", r.activationText) &&
          f.Int("showEventPanel", r.showEventPanel) && f.Int("targetMapIndex", r.targetMapIndex) &&
          f.Flag("isCloseEye", r.isCloseEye, false) && f.Counts("getItem", r.getItemIndex) &&
          f.Counts("lostItem", r.lostItemIndex) && f.Switches("activationSwitch", r.activationSwitch) &&
          f.Variables("activationVariable", r.activationVariable) &&
          f.Moves("eventDotweenList", r.eventDotweenDic) && f.TipsPointer("finishTipsIndex", r.finishTipsIndex)))
      return false;
    // The start position is fetched as raw text first because empty text is allowed and means no
    // positions. In that case itemEndPos is not read at all and both points keep their defaults;
    // with a start given, the end must be readable too.
    const std::string* start = f.Required("itemStartPos");
    if (!start) return false;
    if (!start->empty()) {
      if (!f.PointText("itemStartPos", *start, r.startPos) || !f.Point("itemEndPos", r.endPos)) return false;
    }
    return f.Int("showSpecialPanel", r.showGamePanel);
  });
}

ReadResult<AutoEventData> ReadAutoEvent(std::string_view text, ContentDiagnostics& diag) {
  return ReadFile<AutoEventData>(text, "AutoEvent", diag, [&diag](Fields& f, AutoEventData& r) {
    if (!(f.Flag("isEmpty", r.isEmpty, true) && f.Int("dialogGroupIndex", r.showText) &&
          f.Int("showPhoneImage", r.showPhoneImg) && f.Flag("showMask", r.showMask, false) &&
          f.Flag("isOpenEye", r.isOpenEye, false) && f.Int("showImage", r.showImage) &&
          f.Int("targetMapIndex", r.targetMapIndex) && f.Seconds("waitTime", r.waitTimer) &&
          f.Text("playBgm", r.playBgm) && f.NumberList("showSwitch", r.showSwitch)))
      return false;
    // Logged before the value is parsed, so a showVar that then fails still has its text in the
    // log. A record that failed on an earlier field does not get this far.
    if (const std::string* raw = f.Optional("showVar"))
      diag.Info("AutoEvent: record " + RecordName(r.index) + ": showVar " + content::Quoted(*raw));
    MoveMap moves;
    if (!(f.Variables("showVar", r.showVariable) && f.Counts("getItem", r.getItemIndex) &&
          f.Counts("lostItem", r.lostItemIndex) && f.Switches("activationSwitch", r.activationSwitch) &&
          f.Variables("activationVariable", r.activationVariable) && f.Moves("eventDotweenList", moves) &&
          f.Int("showPanel", r.showGamePanel) && f.TipsPointer("finishTipsIndex", r.finishTipsIndex)))
      return false;
    // The moves are handed over only once the remaining fields have been read without a fault.
    r.eventDotweenDic = std::move(moves);
    return true;
  });
}

ReadResult<PhoneEventData> ReadPhoneEvent(std::string_view text, ContentDiagnostics& diag) {
  auto result = ReadFile<PhoneEventData>(text, "PhoneEvent", diag, [](Fields& f, PhoneEventData& r) {
    // No key of this file is read into the target map, so each phone event gets -1.
    r.targetMapIndex = -1;
    return f.Flag("IsSelf", r.isSelf, false) && f.Flag("IsEmpty", r.isEmpty, true) &&
           f.Int("ShowImg", r.showPhoneImg) && f.Int("showPanel", r.showGamePanel) &&
           f.NumberList("showSwitch", r.showSwitch) && f.Variables("showVar", r.showVariable) &&
           f.Switches("activationSwitch", r.activationSwitch) &&
           f.Variables("activationVariable", r.activationVariable);
  });
  // Sorted only once the whole file is read; equal numbers keep file order.
  if (result.Ok())
    std::stable_sort(result.records.begin(), result.records.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
  // After a fault the sort is skipped, and the records before it are returned in file order.
  return result;
}

ReadResult<SmallMapPanelData> ReadEventPanelData(std::string_view text, const RecordList<AutoEventData>& autoEvents,
                                                 const RecordList<NormalEventData>& events,
                                                 ContentDiagnostics& diag) {
  const char* file = "EventPanelData";
  Index<AutoEventData> autoIndex(autoEvents);
  Index<NormalEventData> eventIndex(events);
  // These buffers outlive a single record, so the converter relies on NumberList replacing their
  // contents rather than adding to them.
  std::vector<int> a, n, x;
  return ReadFile<SmallMapPanelData>(text, file, diag, [&](Fields& f, SmallMapPanelData& r) {
    if (!(f.NumberList("autoEvent", a) && f.NumberList("normalEvent", n) && f.NumberList("exitAutoEvent", x)))
      return false;
    std::string name = RecordName(r.index);
    // Resolving waits until the fields have been read, so a record that fails adds no
    // missing-number lines. A number without a record does not fail this one; its list is just
    // shorter.
    autoIndex.Resolve(a, r.autoEvents, file, name, "autoEvent", "AutoEvent", diag);
    eventIndex.Resolve(n, r.events, file, name, "normalEvent", "MapEvent", diag);
    // Exit events are AutoEvent records too, so they go through the same index as the entry ones.
    autoIndex.Resolve(x, r.exitEvents, file, name, "exitAutoEvent", "AutoEvent", diag);
    return true;
  });
}

ReadResult<MapData> ReadMapData(std::string_view text, const RecordList<AutoEventData>& autoEvents,
                                const RecordList<NormalEventData>& events, ContentDiagnostics& diag) {
  const char* file = "MapData";
  Index<AutoEventData> autoIndex(autoEvents);
  Index<NormalEventData> eventIndex(events);
  std::vector<int> a, n;
  std::vector<std::string_view> parts;
  return ReadFile<MapData>(text, file, diag, [&](Fields& f, MapData& r) {
    if (!(f.NumberList("autoEvent", a) && f.NumberList("normalEvent", n) &&
          f.NumberList("cameraShowSwitch", r.cameraShowSwitch) &&
          f.Variables("cameraShowVar", r.cameraShowVariable) &&
          f.Switches("cameraActivationSwitch", r.cameraActivationSwitch) &&
          f.Variables("cameraActivationVariable", r.cameraActivationVariable) && f.Int("lightImg", r.lightImg) &&
          f.Flag("useTwincle", r.isTwincle, true)))
      return false;
    const std::string* twinkle = f.Required("twincleValue");
    if (!twinkle) return false;
    // Empty text is accepted and leaves the seven twinkle fields at their defaults.
    if (!twinkle->empty()) {
      content::Split(*twinkle, '|', parts);
      // Only too few parts are a fault; an eighth part and beyond are ignored.
      if (parts.size() < 7)
        return f.Fail("twincleValue", content::Quoted(*twinkle) + " has " + std::to_string(parts.size()) +
                                          (parts.size() == 1 ? " part" : " parts") + ", needs 7");
      if (!content::ParseInt(parts[0], r.twincleCount))
        return f.Fail("twincleValue", "part 1 " + content::Quoted(parts[0]) + " is not an integer");
      // The order here is the order of parts 2 to 7 in the text. For "3|0.5|1|2|0.1|4|0.2" the
      // count is 3, twincleTime 0.5, twincleWaitingTime 1, lightUpSpeed 2, lightUpTime 0.1,
      // lightOutSpeed 4 and lightOutTime 0.2.
      float* reals[6] = {&r.twincleTime,   &r.twincleWaitingTime, &r.lightUpSpeed,
                         &r.lightUpTime,   &r.lightOutSpeed,      &r.lightOutTime};
      // parts[0] is the count, so real i sits at parts[i + 1]. Messages count from 1, hence i + 2:
      // i = 0 reads parts[1] and is reported as part 2.
      for (int i = 0; i < 6; ++i)
        if (!content::ParseReal(parts[i + 1], *reals[i]))
          return f.Fail("twincleValue", "part " + std::to_string(i + 2) + " " + content::Quoted(parts[i + 1]) +
                                            " is not a number");
      // The range check runs after all six have parsed, so an unreadable part 7 is reported ahead
      // of an out-of-range part 2. The two speeds are held to the same limits as the times.
      for (int i = 0; i < 6; ++i)
        if (std::string why = content::SecondsOutOfRange(*reals[i]); !why.empty())
          return f.Fail("twincleValue", "part " + std::to_string(i + 2) + ": " + why);
    }
    if (!f.Flag("showShadow", r.showShadow, true)) return false;
    std::string name = RecordName(r.index);
    autoIndex.Resolve(a, r.autoEvents, file, name, "autoEvent", "AutoEvent", diag);
    eventIndex.Resolve(n, r.events, file, name, "normalEvent", "MapEvent", diag);
    return true;
  });
}

ReadResult<SingleDialogData> ReadDialogData(std::string_view text, ContentDiagnostics& diag) {
  return ReadFile<SingleDialogData>(text, "DialogData", diag, [&diag](Fields& f, SingleDialogData& r) {
    int pos = 0;
    if (!(f.Text("talkName", r.talkName) && f.Text("dialogText", r.dialogTxt) &&
          f.Int("personImage", r.personImage) && f.Int("showPos", pos)))
      return false;
    // The box position is only an integer in the file: anything but the
    // middle (0) is the other position, said once so the author can fix it,
    // and the rest of the file still loads.
    if (pos != 0 && pos != 1)
      diag.Warning("DialogData: record " + RecordName(r.index) + ": key \"showPos\": " + std::to_string(pos) +
                   " is neither 0 (middle) nor 1 (bottom); read as 1 (bottom)");
    r.showPos = pos == 0 ? DialogPos::Middle : DialogPos::Bottom;
    // A position warning may already have been given when one of these flags fails the record.
    return f.Flag("hasDubbing", r.hasDubbing, true) && f.Flag("canSkip", r.canSkip, true);
  });
}

ReadResult<DialogGroupData> ReadDialogGroup(std::string_view text, const RecordList<SingleDialogData>& lines,
                                            ContentDiagnostics& diag) {
  const char* file = "DialogGroup";
  Index<SingleDialogData> lineIndex(lines);
  std::vector<int> numbers;
  return ReadFile<DialogGroupData>(text, file, diag, [&](Fields& f, DialogGroupData& r) {
    if (!(f.NumberList("dialogList", numbers) && f.Text("playSe", r.playSe))) return false;
    // Lines keep the order of dialogList; a missing line closes the gap instead of leaving a null
    // entry.
    lineIndex.Resolve(numbers, r.dialogList, file, RecordName(r.index), "dialogList", "DialogData", diag);
    return true;
  });
}

ReadResult<ItemData> ReadItem(std::string_view text, ContentDiagnostics& diag) {
  return ReadFile<ItemData>(text, "Item", diag, [](Fields& f, ItemData& r) {
    return f.Text("name", r.itemName) && f.Text("description", r.itemDesc) && f.Text("tips", r.itemTips) &&
           f.NumberList("targetIndex", r.targetEventIndex, '|', false);
  });
}

ReadResult<TipsData> ReadTips(std::string_view text, ContentDiagnostics& diag) {
  std::vector<std::string_view> titles;
  return ReadFile<TipsData>(text, "Tips", diag, [&](Fields& f, TipsData& r) {
    if (!(f.Switches("showSwitch", r.showSwitch) && f.Variables("showVar", r.showVariable) &&
          f.NumberList("tipsList", r.tipsList, ',')))
      return false;
    // A record without a list stands for itself: record 12 with empty text gets {12}. The list
    // therefore has at least one entry from here on.
    if (r.tipsList.empty()) r.tipsList.push_back(r.index);
    const std::string* title = f.Required("title");
    if (!title) return false;
    content::Split(*title, '|', titles);  // empty text: one empty title
    // The pieces in titles only view the field's text and are overwritten by the next record, so
    // the record builds its own titles from them. Their number is not compared with that of
    // tipsList.
    r.tipsTitle.assign(titles.begin(), titles.end());
    return f.Flag("isGamePanel", r.isGameTips, true);
  });
}

ReadResult<MazeObj> ReadMazeData(std::string_view text, ContentDiagnostics& diag) {
  std::unordered_map<long long, int> byPos;  // position -> first record number
  return ReadFile<MazeObj>(text, "MazeData", diag, [&](Fields& f, MazeObj& r) {
    std::vector<int> sprites;
    if (!(f.Point("pos", r.pos) && f.NumberList("spriteIndex", sprites))) return false;
    // Exact positions: the bit patterns of both coordinates (0 and -0 alike).
    auto bits = [](float v) {
      // -0 equals 0 but has a different bit pattern; this assignment gives both the pattern of 0.
      if (v == 0) v = 0;
      unsigned u;
      static_assert(sizeof u == sizeof v);
      std::memcpy(&u, &v, sizeof u);
      return static_cast<long long>(u);
    };
    // x fills the upper 32 bits and y the lower, so (1, 2) and (2, 1) differ. Cell (4, 10) gives
    // 0x40800000 and 0x41200000, joined as 0x4080000041200000. Going through unsigned in bits
    // keeps a negative y from spreading its sign over the x half.
    long long key = (bits(r.pos.x) << 32) | bits(r.pos.y);
    // When the position is taken, emplace changes nothing and returns the earlier entry, whose
    // record number goes into the message. Unlike a repeated record number, this ends the read.
    auto [it, fresh] = byPos.emplace(key, r.index);
    if (!fresh)
      return f.Fail("pos", "cell (" + content::FormatReal(r.pos.x) + ", " + content::FormatReal(r.pos.y) +
                               ") is already record " + std::to_string(it->second));
    // With empty text the record keeps its default sprite list instead of taking the parsed one.
    if (!f.Optional("spriteIndex")->empty()) r.mapSpriteIndex = std::move(sprites);
    return true;
  });
}

}  // namespace yh
