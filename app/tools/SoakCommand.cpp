// youhe-tool soak: plays the whole game headless like a reckless player for
// a number of taps (see src/autoplay/Soak.h) and prints one JSON summary:
// what was reached, what never was, and every finding with the seed and the
// tap log that replay it. Exit codes: 0 clean, 1 a finding, 2 bad arguments.
//   soak --seed S --taps N [--chapter C | --save STRING | --after SCRIPT[:LINE]]
//        [--data DIR] [--assets ROOT] [--all] [--tap-log K]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Commands.h"
#include "engine/log/Log.h"
#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "autoplay/Soak.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs(
      "usage: youhe-tool soak --seed S --taps N [--chapter C | --save STRING | --after SCRIPT[:LINE]]\n"
      "                       [--data DATA_DIR] [--assets ASSET_ROOT] [--all] [--tap-log K]\n"
      "  --chapter C  open on chapter C's start state (default 1)\n"
      "  --save S     open on the state of save string S\n"
      "  --after F:L  play script F through its line L (all of it without :L), then open on\n"
      "               the state it reached\n"
      "  --all        go on after a finding (up to 20) instead of stopping at the first\n"
      "  --tap-log K  keep the last K taps in a finding's log (default 200)\n",
      stderr);
  return 2;
}

bool Number(const char* text, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!end || *end || end == text || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Plays SCRIPT[:LINE] and leaves the state it reached in `save`; false with
// the reason on stderr.
bool StateAfter(const std::string& arg, const SoakOptions& o, std::string& save) {
  std::string path = arg;
  long long line = 0;
  if (auto colon = arg.rfind(':'); colon != std::string::npos && colon + 1 < arg.size()) {
    if (Number(arg.c_str() + colon + 1, 1, 100000000, line)) path = arg.substr(0, colon);
    else line = 0;
  }
  PlayScript script;
  if (!ReadPlayScript("soak", path, script)) return false;
  PlayGameOptions po;
  po.assetsDir = o.assetsDir;
  po.dataDir = o.dataDir;
  po.lastLine = static_cast<int>(line);
  const PlayGameResult r = PlayGame(script, po);
  if (r.launchError || r.failure) {
    std::fprintf(stderr, "youhe-tool soak: %s: %s\n", path.c_str(),
                 r.launchError ? r.launchError->c_str() : r.failure->Describe().c_str());
    return false;
  }
  save = r.saveString;
  return true;
}

}  // namespace

int RunSoak(int argc, char** argv) {
  SoakOptions o;
  bool haveSeed = false, haveTaps = false;
  std::string after;
  int starts = 0;  // --chapter, --save and --after exclude each other
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    long long v = 0;
    if (a == "--seed" && hasValue && Number(argv[i + 1], 0, 0x7fffffffffffffffLL, v)) {
      o.seed = static_cast<std::uint64_t>(v);
      haveSeed = true;
      ++i;
    } else if (a == "--taps" && hasValue && Number(argv[i + 1], 1, 1000000000, v)) {
      o.taps = static_cast<int>(v);
      haveTaps = true;
      ++i;
    } else if (a == "--chapter" && hasValue && Number(argv[i + 1], 1, 3, v)) {
      o.chapter = static_cast<int>(v);
      ++starts;
      ++i;
    } else if (a == "--save" && hasValue) {
      o.startSave = argv[++i];
      ++starts;
    } else if (a == "--after" && hasValue) {
      after = argv[++i];
      ++starts;
    } else if (a == "--data" && hasValue) {
      o.dataDir = argv[++i];
    } else if (a == "--assets" && hasValue) {
      o.assetsDir = argv[++i];
    } else if (a == "--tap-log" && hasValue && Number(argv[i + 1], 1, 10000000, v)) {
      o.tapLogLength = static_cast<int>(v);
      ++i;
    } else if (a == "--all") {
      o.stopAtFirst = false;
    } else {
      return Usage();
    }
  }
  if (!haveSeed || !haveTaps || starts > 1) return Usage();
  // The summary is the output; the game's own log would drown it (the
  // soak keeps every error line it did not expect in its findings).
  // YOUHE_SOAK_LOG=1 shows the whole log on stderr instead (for a replay).
  const char* showLog = std::getenv("YOUHE_SOAK_LOG");
  if (!showLog || !*showLog || *showLog == '0') Log::ClearSinks();
  if (!after.empty()) {
    if (!StateAfter(after, o, o.startSave)) return 2;
    o.startName = "--after " + after;
  }
  const SoakReport report = yh::RunSoak(o);
  std::printf("%s\n", report.ToJson().c_str());
  return report.findings.empty() ? 0 : 1;
}

}  // namespace yh::tool
