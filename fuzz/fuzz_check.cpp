// Feeds arbitrary text to the content checker as one of the ten data files,
// the other nine being the stage fixture's. The checker must report, never
// crash, hang or throw, and every diagnostic must carry a code, a known
// severity and a message; an error count of zero must mean Ok().
//
// The first byte picks the file and whether the code's own lists apply; the
// rest is the file's text. YOUHE_SOURCE (default ".") is the repository the
// fixture and assets are taken from.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/check/Checker.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"MapEvent", "AutoEvent", "PhoneEvent", "EventPanelData", "MapData",
                              "DialogGroup", "DialogData", "Item", "Tips", "MazeData"};
constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

struct Work {
  std::string source;
  std::string dir;  // a private copy of the fixture, one file rewritten per run

  Work() {
    const char* s = std::getenv("YOUHE_SOURCE");
    source = s && *s ? s : ".";
    char tmpl[] = "/tmp/fuzz_check_XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir = tmpl;
    Restore();
  }
  ~Work() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Restore(const char* only = nullptr) {
    for (const char* f : kFiles) {
      if (only && std::string(only) != f) continue;
      std::error_code ec;
      fs::copy_file(source + "/tests/fixtures/stage/" + f + ".json", dir + "/" + f + ".json",
                    fs::copy_options::overwrite_existing, ec);
    }
  }
};

Work& TheWork() {
  static Work w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Work& w = TheWork();
  const char* file = kFiles[data[0] % kFileCount];
  const std::string path = w.dir + "/" + file + ".json";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  yh::check::CheckOptions options;
  options.dataDir = w.dir;
  options.assetRoot = w.source + "/assets";
  options.codeNames = (data[0] / kFileCount) % 2 == 1;
  const yh::check::CheckReport report = yh::check::CheckContent(options);
  for (const auto& d : report.diagnostics) {
    if (d.code.empty() || d.message.empty() || d.Text().empty()) {
      std::fprintf(stderr, "diagnostic without code or message: %s\n", d.Text().c_str());
      std::abort();
    }
    if (d.severity != yh::check::Severity::Error && d.severity != yh::check::Severity::Warning &&
        d.severity != yh::check::Severity::Note)
      std::abort();
  }
  if (report.Ok() != (report.Count(yh::check::Severity::Error) == 0)) std::abort();
  (void)yh::check::FormatJson(report);
  (void)yh::check::FormatText(report);
  w.Restore(file);
  return 0;
}
