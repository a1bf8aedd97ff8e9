// youhe-tool prove: explores every story state a player can reach from a
// chapter's start (or a save) with the real game, headless, and reports the
// endings reached and every finding with the shortest play script to it
// (docs/prover.md). Exit codes: 0 proven, 1 findings, 2 bad command line or
// nothing to prove.
//   prove [--chapter N | --save STRING | --after SCRIPT[:LINE]] [--data DIR] [--assets ROOT] [--json]
//         [--jobs N] [--witness DIR] [--known FILE]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Commands.h"
#include "autoplay/PlayScript.h"
#include "autoplay/Prover.h"
#include "engine/log/Log.h"
#include "state/DataLoader.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs(
      "usage: youhe-tool prove [--chapter N | --save STRING | --after SCRIPT[:LINE]] [--data DATA_DIR]\n"
      "                        [--assets ASSET_ROOT] [--json] [--jobs N] [--witness DIR] [--known FILE]\n"
      "  --after F:L  play script F through its line L (all of it without :L) and prove what is\n"
      "               reachable from there; findings' scripts still start at the script's start\n"
      "  --known F    findings listed in F (one \"kind: message\" a line, # comments) do not fail\n",
      stderr);
  return 2;
}

bool Int(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || end == text || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// --after SCRIPT[:LINE]: the script's start as the proof's start and its
// lines through LINE as the way in.
bool After(const std::string& arg, ProveOptions& o) {
  std::string path = arg;
  int last = 0;
  if (auto colon = arg.rfind(':'); colon != std::string::npos && colon + 1 < arg.size()) {
    if (Int(arg.c_str() + colon + 1, last) && last >= 1) path = arg.substr(0, colon);
    else last = 0;
  }
  PlayScript script;
  if (!ReadPlayScript("prove", path, script)) return false;
  SaveData state;
  std::string error;
  if (!script.ApplySetup(state, error)) {
    std::fprintf(stderr, "youhe-tool prove: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  o.startSave = script.NewGame() ? DataLoader::ChapterStartString(1) : WriteSaveString(state, SaveLog::Quiet);
  for (const PlayStep& step : script.steps)
    if (!last || step.line <= last) o.prefix.push_back(step.source);
  o.startName = "--after " + arg;
  return true;
}

bool Known(const std::string& path, ProveOptions& o) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "youhe-tool prove: cannot read %s\n", path.c_str());
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') o.known.push_back(line);
  }
  return true;
}

}  // namespace

int RunProve(int argc, char** argv) {
  ProveOptions o;
  bool json = false;
  int starts = 0;  // --chapter, --save and --after exclude each other
  std::string witness, after, known;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--chapter" && more && Int(argv[i + 1], o.chapter)) {
      ++i;
      ++starts;
    } else if (a == "--save" && more) {
      o.startSave = argv[++i];
      ++starts;
    } else if (a == "--after" && more) {
      after = argv[++i];
      ++starts;
    } else if (a == "--known" && more) {
      known = argv[++i];
    } else if (a == "--data" && more) {
      o.dataDir = argv[++i];
    } else if (a == "--assets" && more) {
      o.assetsDir = argv[++i];
    } else if (a == "--jobs" && more && Int(argv[i + 1], o.jobs) && o.jobs >= 1) {
      ++i;
    } else if (a == "--witness" && more) {
      witness = argv[++i];
    } else if (a == "--json") {
      json = true;
    } else {
      return Usage();
    }
  }
  if (starts > 1) {
    std::fputs("youhe-tool prove: --chapter, --save and --after exclude each other\n", stderr);
    return 2;
  }
  if (!after.empty() && !After(after, o)) return 2;
  if (!known.empty() && !Known(known, o)) return 2;
  // The game's own log stays quiet; what matters is in the report.
  Log::SetStderrLevel(std::getenv("YOUHE_PROVE_DEBUG") ? LogLevel::Info : LogLevel::Error);
  if (!std::getenv("YOUHE_PROVE_DEBUG")) Log::ClearSinks();
  const ProveReport r = RunProve(o);
  std::fputs((json ? r.ToJson() + "\n" : r.ToText()).c_str(), stdout);
  // The shortest walkthrough to each ending, for `youhe-tool play`.
  if (!witness.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(witness, ec);
    for (const auto& run : r.runs)
      for (const auto& [ending, script] : run.endings) {
        const std::string path = witness + "/" + ending + (run.mode == "videos failing" ? "_novideo" : "") + ".play";
        std::ofstream out(path, std::ios::binary);
        out << "# The shortest way from " << r.start << " to " << ending << " (" << run.mode
            << "), found by youhe-tool prove.\n"
            << script;
        if (!out) {
          std::fprintf(stderr, "youhe-tool prove: cannot write %s\n", path.c_str());
          return 2;
        }
      }
  }
  if (!r.error.empty()) return 2;
  return r.Proven() ? 0 : 1;
}

}  // namespace yh::tool
