// youhe-tool prove: explores every story state a player can reach from a
// chapter's start (or a save) with the real game, headless, and reports the
// endings reached and every finding with the shortest play script to it
// (docs/prover.md). Exit codes: 0 proven, 1 findings, 2 bad command line or
// nothing to prove.
//   prove [--chapter N | --save STRING] [--data DIR] [--assets ROOT] [--json] [--jobs N] [--witness DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Commands.h"
#include "autoplay/Prover.h"
#include "engine/log/Log.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs(
      "usage: youhe-tool prove [--chapter N | --save STRING] [--data DATA_DIR] [--assets ASSET_ROOT] [--json] [--jobs N] [--witness DIR]\n",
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

}  // namespace

int RunProve(int argc, char** argv) {
  ProveOptions o;
  bool json = false, chapterGiven = false;
  std::string witness;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--chapter" && more && Int(argv[i + 1], o.chapter)) {
      ++i;
      chapterGiven = true;
    } else if (a == "--save" && more) {
      o.startSave = argv[++i];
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
  if (chapterGiven && !o.startSave.empty()) {
    std::fputs("youhe-tool prove: --chapter and --save exclude each other\n", stderr);
    return 2;
  }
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
