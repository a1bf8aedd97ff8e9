#pragma once
// Readers of the ten data files. Each takes the file's text and returns the
// records in file order, or the records read before the first fault together
// with that fault located by file, record and key. Readers never throw and
// never log directly: everything they have to say goes through one
// ContentDiagnostics, so the game (log) and the content checker (its own
// report) hear the same thing.
//
// Readers that resolve record numbers (maps, dialogue groups, small maps)
// take the records they point into; a number that names no record is
// reported as an error line and left out of the list, never a crash.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Records.h"

namespace yh {

// Where a data file went wrong. Message() reads like
//   AutoEvent: record 1203: key "showVar": entry "5,3" has 2 parts, needs 3
struct ContentError {
  std::string file;    // "MapEvent", ...
  std::string record;  // the member name as written; empty: the whole file
  std::string key;     // empty: the record as a whole
  std::string what;
  std::string Message() const;
};

class ContentDiagnostics {
 public:
  virtual ~ContentDiagnostics() = default;
  virtual void Info(std::string_view text) = 0;
  // A fault the reader recovered from (a dangling number, skipped).
  virtual void Error(std::string_view text) = 0;
  // A value the reader took a meaning for (a box position outside 0 and 1).
  virtual void Warning(std::string_view text) = 0;
};

// Sends diagnostics to the engine log.
class LogDiagnostics : public ContentDiagnostics {
 public:
  void Info(std::string_view text) override;
  void Error(std::string_view text) override;
  void Warning(std::string_view text) override;
};

// Drops everything (benchmarks, fuzzing).
class NullDiagnostics : public ContentDiagnostics {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view) override {}
  void Warning(std::string_view) override {}
};

template <class T>
struct ReadResult {
  std::vector<std::shared_ptr<const T>> records;  // file order; on a fault, those before it
  std::optional<ContentError> error;
  bool Ok() const { return !error.has_value(); }
};

template <class T>
using RecordList = std::vector<std::shared_ptr<const T>>;

ReadResult<NormalEventData> ReadMapEvent(std::string_view text, ContentDiagnostics& diag);
// Logs the raw "showVar" text of every record (Info).
ReadResult<AutoEventData> ReadAutoEvent(std::string_view text, ContentDiagnostics& diag);
// Sorted by index, ascending, once the whole file has been read.
ReadResult<PhoneEventData> ReadPhoneEvent(std::string_view text, ContentDiagnostics& diag);
ReadResult<SmallMapPanelData> ReadEventPanelData(std::string_view text, const RecordList<AutoEventData>& autoEvents,
                                                 const RecordList<NormalEventData>& events,
                                                 ContentDiagnostics& diag);
ReadResult<MapData> ReadMapData(std::string_view text, const RecordList<AutoEventData>& autoEvents,
                                const RecordList<NormalEventData>& events, ContentDiagnostics& diag);
ReadResult<SingleDialogData> ReadDialogData(std::string_view text, ContentDiagnostics& diag);
ReadResult<DialogGroupData> ReadDialogGroup(std::string_view text, const RecordList<SingleDialogData>& lines,
                                            ContentDiagnostics& diag);
ReadResult<ItemData> ReadItem(std::string_view text, ContentDiagnostics& diag);
ReadResult<TipsData> ReadTips(std::string_view text, ContentDiagnostics& diag);
// Cells in file order; two cells at one position are a fault.
ReadResult<MazeObj> ReadMazeData(std::string_view text, ContentDiagnostics& diag);

}  // namespace yh
