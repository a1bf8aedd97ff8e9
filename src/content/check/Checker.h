#pragma once
// The content checker: reads a content set with the game's own readers and
// holds it to every rule a player would otherwise find out about by getting
// stuck: numbers that name no record, assets that do not exist, a maze with
// no way out, an automatic event that would run forever. Suspicious but
// playable data (a switch nobody reads, an item nobody uses) is a warning.
//
// Every diagnostic has a stable code (E = error, W = warning, N = note) and
// a location (file, record, key) so tools and authors can act on it. The
// checker never throws and never stops at the first fault.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace yh::check {

enum class Severity { Error, Warning, Note };

struct Diagnostic {
  Severity severity = Severity::Error;
  std::string code;    // "E102"
  std::string file;    // "MapEvent"; empty: the content set as a whole
  std::string record;  // record number as written; empty: the whole file
  std::string key;     // empty: the record as a whole
  std::string message;
  // E102 MapEvent: record 12: key "normalText": no DialogGroup record 55
  std::string Text() const;
};

// A state the game can start from besides a new game (a chapter start):
// its switches count as written and its variables as reachable values.
struct StartState {
  std::string name;
  std::vector<int> switchesOn;
  std::vector<std::pair<int, int>> variables;
  // Every switch the state lists, on or off: what the chapter before hands
  // over. A switch written for the hand-over counts as read by it.
  std::vector<int> switchesListed;
};

struct CheckOptions {
  std::string dataDir;    // the ten data files, <name>.json
  std::string assetRoot;  // sprites/, audio/, templates/; empty: dataDir/..
  // Hold the content to the code's own lists (dialogue groups, items, hint
  // records, effects, templates). Off only for fixtures of one rule.
  bool codeNames = true;
  std::vector<StartState> startStates;
};

struct CheckReport {
  std::vector<Diagnostic> diagnostics;  // in the order found
  int files = 0;                        // data files read
  int records = 0;                      // records read
  // How the code's lists were applied (left empty when codeNames is off).
  bool codeLists = false;
  std::vector<int> chapters;     // chapters whose content exists, so whose entries were required
  std::vector<int> otherPanels;  // panels of other chapters that an event opens, required as well
  int Count(Severity severity) const;
  bool Ok() const { return Count(Severity::Error) == 0; }
  bool Has(const std::string& code) const;
  // "12 errors, 3 warnings, 0 notes in 10 files (1204 records)", then with
  // the code's lists "; chapters checked: 1, 2" and, when an event opens a
  // panel of a chapter not present, "; panels of other chapters: 19 Maze".
  std::string Summary() const;
};

CheckReport CheckContent(const CheckOptions& options);

// The data files' texts by name ("MapEvent"), as CheckContent reads them from
// options.dataDir (which then only names the folder in messages and places
// the default asset root); a name left out is a missing file.
using DataTexts = std::map<std::string, std::string, std::less<>>;
CheckReport CheckContentTexts(const DataTexts& texts, const CheckOptions& options);

// One diagnostic per line, then the summary line.
std::string FormatText(const CheckReport& report);
// {"diagnostics":[{"severity","code","file","record","key","message"}...],
//  "errors":N,"warnings":N,"notes":N,"files":N,"records":N}
std::string FormatJson(const CheckReport& report);

}  // namespace yh::check
