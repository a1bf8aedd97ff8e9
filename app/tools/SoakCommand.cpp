// youhe-tool soak: plays the whole game headless like a reckless player for
// a number of taps (see src/startup/Soak.h) and prints one JSON summary:
// what was reached, what never was, and every finding with the seed and the
// tap log that replay it. Exit codes: 0 clean, 1 a finding, 2 bad arguments.
//   soak --seed S --taps N [--chapter C] [--data DIR] [--assets ROOT] [--all] [--tap-log K]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Commands.h"
#include "engine/log/Log.h"
#include "startup/Soak.h"

namespace yh::tool {

namespace {

int Usage() {
  std::fputs(
      "usage: youhe-tool soak --seed S --taps N [--chapter C] [--data DATA_DIR] [--assets ASSET_ROOT] [--all] [--tap-log K]\n"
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

}  // namespace

int RunSoak(int argc, char** argv) {
  SoakOptions o;
  bool haveSeed = false, haveTaps = false;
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
      ++i;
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
  if (!haveSeed || !haveTaps) return Usage();
  // The summary is the output; the game's own log would drown it (the
  // soak keeps every error line it did not expect in its findings).
  // YOUHE_SOAK_LOG=1 shows the whole log on stderr instead (for a replay).
  const char* showLog = std::getenv("YOUHE_SOAK_LOG");
  if (!showLog || !*showLog || *showLog == '0') Log::ClearSinks();
  const SoakReport report = yh::RunSoak(o);
  std::printf("%s\n", report.ToJson().c_str());
  return report.findings.empty() ? 0 : 1;
}

}  // namespace yh::tool
