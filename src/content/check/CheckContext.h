#pragma once
// Internal to the content checker: the content set as read, and the report
// the rules write into. Each rule family lives in its own source file.
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "content/CodeConstants.h"
#include "content/ContentReaders.h"
#include "content/check/Checker.h"

namespace yh::check {

// Which of the code's entries this content set must provide: a chapter's
// once a map of it exists, a panel's once its chapter exists or an event
// opens it, and those of every chapter always.
struct Scoping {
  std::array<bool, code::kChapterCount + 1> chapters{};  // [0]: every chapter, always on
  std::array<bool, code::kPanelCount + 1> opened{};      // an event names the panel
  std::array<bool, code::kPanelCount + 1> panels{};      // the panel is needed
  bool Needs(code::Scope scope) const;
};

struct Content {
  RecordList<MazeObj> maze;
  RecordList<ItemData> items;
  RecordList<NormalEventData> events;
  RecordList<AutoEventData> autoEvents;
  RecordList<MapData> maps;
  RecordList<SingleDialogData> lines;
  RecordList<DialogGroupData> groups;
  RecordList<PhoneEventData> phones;
  RecordList<SmallMapPanelData> panels;
  RecordList<TipsData> tips;
  // Files read to the end. A reference into a file that stopped early is not
  // judged: the missing record may simply be after the fault.
  std::set<std::string, std::less<>> complete;
  bool Complete(std::string_view file) const { return complete.count(file) != 0; }
  Scoping scope;
};

// Works out `content.scope` from the maps and the events' panel fields.
Scoping ScopeOf(const Content& content);

class Reporter {
 public:
  explicit Reporter(CheckReport& report) : report_(report) {}
  void Add(Severity severity, const char* code, std::string file, std::string record, std::string key,
           std::string message);
  void Error(const char* code, std::string file, int record, std::string key, std::string message) {
    Add(Severity::Error, code, std::move(file), std::to_string(record), std::move(key), std::move(message));
  }
  void Warning(const char* code, std::string file, int record, std::string key, std::string message) {
    Add(Severity::Warning, code, std::move(file), std::to_string(record), std::move(key), std::move(message));
  }

 private:
  CheckReport& report_;
};

// Numbers that name records, the code's own numbers, hint pages.
void CheckReferences(const Content& content, const CheckOptions& options, Reporter& out);
// Sprites, clips and templates the data or the code names.
void CheckAssets(const Content& content, const CheckOptions& options, Reporter& out);
// Switches, variables and items over the whole story; events that run forever
// or can never run.
void CheckFlow(const Content& content, const CheckOptions& options, Reporter& out);
// The maze's cells.
void CheckMaze(const Content& content, const CheckOptions& options, Reporter& out);

}  // namespace yh::check
