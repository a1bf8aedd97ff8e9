/*
 * Turns the game's data files into a report of located findings. CheckContent reads the files from
 * disk and hands their texts to CheckContentTexts, which parses them in the game's order into one
 * Content, works out which chapters and panels it must provide, and runs the rule families over
 * it. Findings reach the CheckReport through a Reporter, and FormatText or FormatJson renders the
 * result. The reading order matters, because some readers resolve their numbers against lists read
 * earlier.
 */
#include "content/check/Checker.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/check/CheckContext.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileRead.h"

namespace yh::check {

namespace {

namespace fs = std::filesystem;

const char* SeverityName(Severity s) {
  switch (s) {
    case Severity::Error:
      return "error";
    case Severity::Warning:
      return "warning";
    case Severity::Note:
      return "note";
  }
  // Reached only for a value outside the enumerators; it then counts as the gravest.
  return "error";
}

// What the readers recover from (a number in a resolved list that names no
// record) arrives as one located line, "File: record N: key "k": what".
// Split it back into its parts so it reads like every other diagnostic.
class ReaderDiagnostics : public ContentDiagnostics {
 public:
  explicit ReaderDiagnostics(Reporter& out) : out_(out) {}
  void Info(std::string_view) override {}
  void Error(std::string_view text) override { Add(Severity::Error, "E101", text); }
  void Warning(std::string_view text) override { Add(Severity::Warning, "W101", text); }

 private:
  // Cuts the located line from the left. "MapData: record 1001: key "events": no event 5" gives
  // file MapData, record 1001, key events, and the message "no event 5".
  void Add(Severity severity, const char* code, std::string_view text) {
    std::string file, record, key;
    std::string_view rest = text;
    // Returns the text before the separator and drops both from rest. When the separator is not
    // found it returns an empty string and leaves rest whole, so no text is lost.
    auto take = [&](std::string_view until) {
      auto at = rest.find(until);
      if (at == std::string_view::npos) return std::string();
      std::string part(rest.substr(0, at));
      rest.remove_prefix(at + until.size());
      return part;
    };
    file = take(": ");
    // Record and key are optional in the line, so each is taken only when its prefix is there;
    // otherwise the field stays empty and the text goes on to the message.
    if (rest.starts_with("record ")) {
      rest.remove_prefix(7);
      record = take(": ");
    }
    if (rest.starts_with("key \"")) {
      rest.remove_prefix(5);
      key = take("\": ");
    }
    out_.Add(severity, code, file, record, key, std::string(rest));
  }

  Reporter& out_;
};


template <class T>
void ReportDuplicates(const char* file, const RecordList<T>& list, Reporter& out) {
  // Counts start at zero through operator[]. Testing for exactly 2 reports a number once, at its
  // second use, even when it occurs three or more times.
  std::map<int, int> seen;
  for (const auto& r : list)
    if (++seen[r->index] == 2)
      out.Error("E004", file, r->index, "",
                "record number used twice; the game only ever finds the first record with it");
}

// Says which chapters the code's lists were applied for, and flags a panel of
// a present chapter that no event opens: the player could never play it.
void ReportScope(const Content& c, CheckReport& report, Reporter& out) {
  report.codeLists = true;
  for (int ch = 1; ch <= code::kChapterCount; ++ch) {
    // A chapter counts as present once one map of it was read. For an absent one the note gives
    // the map range, for example 2000-2999 for chapter 2.
    if (c.scope.chapters[ch]) {
      report.chapters.push_back(ch);
      continue;
    }
    out.Add(Severity::Note, "N002", "MapData", "", "",
            "no map of chapter " + std::to_string(ch) + " (" + std::to_string(ch * 1000) + "-" +
                std::to_string(ch * 1000 + 999) +
                ") yet: its panels and the code's numbers for it are not required");
  }
  for (const auto& p : code::Panels()) {
    bool present = c.scope.chapters[p.chapter];
    // An event can open a panel whose own chapter has no map. That panel is still needed, so it is
    // listed for the summary.
    if (!present && c.scope.opened[p.value]) report.otherPanels.push_back(p.value);
    // Warns only when MapEvent was read to its end, since an event after a fault might be the one
    // that opens the panel. Panels opened by code need no event.
    if (present && !c.scope.opened[p.value] && !p.openedByCode && c.Complete("MapEvent"))
      out.Add(Severity::Warning, "W117", "MapEvent", "", "showSpecialPanel",
              "no event opens panel " + std::to_string(p.value) + " (" + p.name + ") of chapter " +
                  std::to_string(p.chapter) + ": the player can never play it");
  }
}

// The game's reading order.
const char* const kFiles[] = {"MazeData",   "Item",        "MapEvent",   "AutoEvent",      "MapData",
                              "DialogData", "DialogGroup", "PhoneEvent", "EventPanelData", "Tips"};

}  // namespace

// Leaves out the empty parts, so a finding without a location is just its code and message. A full
// one reads like "E101 MapData: record 1001: key "events": no event 5".
std::string Diagnostic::Text() const {
  std::string s = code + " ";
  if (!file.empty()) s += file + ": ";
  if (!record.empty()) s += "record " + record + ": ";
  if (!key.empty()) s += "key \"" + key + "\": ";
  return s + message;
}

int CheckReport::Count(Severity severity) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& d : diagnostics) n += d.severity == severity;
  return n;
}

bool CheckReport::Has(const std::string& code) const {
  for (const auto& d : diagnostics)
    if (d.code == code) return true;
  return false;
}

// Gives, for example, "1 error, 0 warnings, 2 notes in 10 files (340 records)". The chapter part
// follows only when ReportScope has set codeLists, that is, when the code's names were checked
// too.
std::string CheckReport::Summary() const {
  auto plural = [](int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); };
  std::string s = plural(Count(Severity::Error), "error") + ", " +
                  plural(Count(Severity::Warning), "warning") + ", " + plural(Count(Severity::Note), "note") +
                  " in " + plural(files, "file") + " (" + plural(records, "record") + ")";
  if (!codeLists) return s;
  s += "; chapters checked: ";
  if (chapters.empty()) s += "none";
  for (size_t i = 0; i < chapters.size(); ++i) s += (i ? ", " : "") + std::to_string(chapters[i]);
  if (!otherPanels.empty()) {
    s += "; panels of other chapters: ";
    for (size_t i = 0; i < otherPanels.size(); ++i) {
      // The lookup can give null, in which case the number is shown with "?" for its name.
      const code::PanelInfo* p = code::FindPanel(otherPanels[i]);
      s += (i ? ", " : "") + std::to_string(otherPanels[i]) + " " + (p ? p->name : "?");
    }
  }
  return s;
}

// A valid panel number decides alone, whatever the chapter says. Otherwise the chapter decides,
// where 0 stands for every chapter. The range tests keep both array accesses in bounds, and a
// scope outside both ranges is not needed.
bool Scoping::Needs(code::Scope scope) const {
  if (scope.panel >= 1 && scope.panel <= code::kPanelCount) return panels[scope.panel];
  if (scope.chapter >= 0 && scope.chapter <= code::kChapterCount) return chapters[scope.chapter];
  return false;
}

Scoping ScopeOf(const Content& c) {
  Scoping s;
  for (const auto& m : c.maps) s.chapters[code::ChapterOfMap(m->index)] = true;  // outside every chapter: [0]
  // Set apart from the loop so that entries for every chapter are needed even when there are no
  // maps.
  s.chapters[0] = true;
  // The range test skips events that open no panel and protects the array from a wrong number in
  // the data.
  for (const auto& e : c.events)
    if (e->showGamePanel >= 1 && e->showGamePanel <= code::kPanelCount) s.opened[e->showGamePanel] = true;
  // Must come after both loops, as it joins their results: a panel is needed when its chapter is
  // present or an event opens it.
  for (const auto& p : code::Panels()) s.panels[p.value] = s.chapters[p.chapter] || s.opened[p.value];
  return s;
}

void Reporter::Add(Severity severity, const char* code, std::string file, std::string record, std::string key,
                   std::string message) {
  report_.diagnostics.push_back(
      {severity, code, std::move(file), std::move(record), std::move(key), std::move(message)});
}

CheckReport CheckContent(const CheckOptions& options) {
  CheckReport report;
  Reporter out(report);
  std::error_code ec;
  const fs::path dir(options.dataDir);
  if (!fs::is_directory(dir, ec)) {
    out.Add(Severity::Error, "E001", "", "", "", "no data folder at " + options.dataDir);
    return report;
  }

  // The same reading as the game's: a regular file within the size limit.
  DataTexts texts;
  std::vector<std::pair<std::string, std::string>> unreadable;
  for (const char* f : kFiles) {
    const fs::path path = dir / (std::string(f) + ".json");
    // A missing file is simply left out of the texts, and CheckContentTexts reports it. Other
    // failures, such as a file over the size limit, are kept aside with their reason.
    FileReadResult r = ReadRegularFile(path.string(), AssetLoader::kMaxDataFileBytes);
    if (r.bytes)
      texts.emplace(f, std::move(*r.bytes));
    else if (!r.missing)
      unreadable.emplace_back(f, path.string() + ": " + r.error);
  }
  CheckReport checked = CheckContentTexts(texts, options);
  // These go into the report that CheckContentTexts returned, hence a new Reporter: `out` still
  // writes to the local one, which is dropped here.
  for (auto& [f, why] : unreadable)
    Reporter(checked).Add(Severity::Error, "E005", f, "", "", "data file unreadable: " + why);
  return checked;
}

// Takes the texts from memory, so the data files need not be on disk. The data folder's name is
// used only in a message and to find the default asset root.
CheckReport CheckContentTexts(const DataTexts& texts, const CheckOptions& options) {
  CheckReport report;
  Reporter out(report);
  std::error_code ec;
  const fs::path dir(options.dataDir);
  // A set with no texts at all gives one note instead of an error for each file.
  if (texts.empty()) {
    out.Add(Severity::Note, "N001", "", "", "",
            "no data files in " + options.dataDir + " yet; nothing to check");
    return report;
  }
  for (const char* f : kFiles)
    if (!texts.count(f))
      out.Add(Severity::Error, "E002", f, "", "", "data file missing: the game stops loading at it");

  Content c;
  ReaderDiagnostics diag(out);
  // Reads one file in the game's order; a fault keeps the records before it.
  auto read = [&](const char* file, auto& list, auto reader) {
    auto it = texts.find(file);
    // A missing file was reported above. Its list stays empty and it is not marked complete, so
    // references into it are not judged.
    if (it == texts.end()) return;
    auto result = reader(it->second);
    // Taken over even after a fault, so the records before it are still counted, searched for
    // duplicates and seen by the later rules.
    list = std::move(result.records);
    ++report.files;
    report.records += static_cast<int>(list.size());
    if (result.error) {
      const ContentError& e = *result.error;
      out.Add(Severity::Error, "E003", e.file, e.record, e.key, e.what + " (the game stops loading here)");
    } else {
      // Only a file without a fault is marked; the rules ask this through Complete before judging
      // what might lie after a fault.
      c.complete.insert(file);
    }
    ReportDuplicates(file, list, out);
  };
  read("MazeData", c.maze, [&](const std::string& t) { return ReadMazeData(t, diag); });
  read("Item", c.items, [&](const std::string& t) { return ReadItem(t, diag); });
  read("MapEvent", c.events, [&](const std::string& t) { return ReadMapEvent(t, diag); });
  read("AutoEvent", c.autoEvents, [&](const std::string& t) { return ReadAutoEvent(t, diag); });
  // The reader is given the events of both kinds, so MapEvent and AutoEvent must be read before
  // it. DialogGroup depends on DialogData in the same way, and EventPanelData on both event files.
  read("MapData", c.maps, [&](const std::string& t) { return ReadMapData(t, c.autoEvents, c.events, diag); });
  read("DialogData", c.lines, [&](const std::string& t) { return ReadDialogData(t, diag); });
  read("DialogGroup", c.groups, [&](const std::string& t) { return ReadDialogGroup(t, c.lines, diag); });
  read("PhoneEvent", c.phones, [&](const std::string& t) { return ReadPhoneEvent(t, diag); });
  read("EventPanelData", c.panels,
       [&](const std::string& t) { return ReadEventPanelData(t, c.autoEvents, c.events, diag); });
  read("Tips", c.tips, [&](const std::string& t) { return ReadTips(t, diag); });

  // Needs the maps and events, and must be set before ReportScope and the asset rules, which read
  // it.
  c.scope = ScopeOf(c);
  if (options.codeNames) ReportScope(c, report, out);

  CheckOptions opts = options;
  // Without a given root, the parent of the data folder is used: "/game/data" leads to "/game".
  // The options are const, hence the copy.
  if (opts.assetRoot.empty()) opts.assetRoot = (fs::absolute(dir, ec) / "..").lexically_normal().string();
  CheckReferences(c, opts, out);
  CheckAssets(c, opts, out);
  CheckMaze(c, opts, out);
  CheckFlow(c, opts, out);
  return report;
}

std::string FormatText(const CheckReport& report) {
  std::string s;
  for (const auto& d : report.diagnostics) s += d.Text() + "\n";
  s += "youhe-tool check: " + report.Summary() + "\n";
  return s;
}

std::string FormatJson(const CheckReport& report) {
  // Made an array explicitly, so a report without findings gives [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& d : report.diagnostics)
    list.push_back({{"severity", SeverityName(d.severity)},
                    {"code", d.code},
                    {"file", d.file},
                    {"record", d.record},
                    {"key", d.key},
                    {"message", d.message}});
  nlohmann::ordered_json j = {{"diagnostics", list},
                              {"errors", report.Count(Severity::Error)},
                              {"warnings", report.Count(Severity::Warning)},
                              {"notes", report.Count(Severity::Note)},
                              {"files", report.files},
                              {"records", report.records}};
  // Indents by two spaces and leaves non-ASCII text unescaped. The replace handler swaps invalid
  // UTF-8, which a damaged data file can bring into a message, for a replacement character; the
  // default handler would throw.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace yh::check
