// Feeds arbitrary text to the content checker as one of the ten data files,
// the other nine being those of fuzz/check_base (a smaller, compact copy of
// the stage fixture: a map with an item use, a panel, a small map, a move
// event and fades, and something for every other file). The checker must
// report, never crash, hang or throw, and every diagnostic must carry a code,
// a known severity and a message; an error count of zero must mean Ok().
//
// The first byte picks the file and whether the code's own lists apply; the
// rest is the file's text. YOUHE_SOURCE (default ".") is the repository the
// base and assets are taken from.
//
// Kept cheap so that a campaign reaches millions of runs: the texts stay in
// memory; the base is small; only the diagnostics that can carry the input's
// own bytes (those of the fuzzed file and of the set as a whole) are
// formatted, since the base alone yields some two hundred unchanging ones;
// and the asset root is a small one made at start-up (every sprite cut to
// its header, a few clips and templates), since the code's own lists otherwise had every clip
// decoded and every template parsed on every run, the same work each time.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "content/check/Checker.h"

namespace {

const char* const kFiles[] = {"MapEvent", "AutoEvent", "PhoneEvent", "EventPanelData", "MapData",
                              "DialogGroup", "DialogData", "Item", "Tips", "MazeData"};
constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

namespace fs = std::filesystem;

// Clips and templates the small asset root keeps: one of each kind the data
// can name, so both the found and the missing paths stay reachable.
const char* const kClips[] = {"开锁_audio.ogg", "BGM01.ogg"};
const char* const kTemplates[] = {"SkipObj.json"};

struct Work {
  std::string source;
  std::string assets;  // the small asset root
  yh::check::DataTexts base;

  Work() {
    const char* s = std::getenv("YOUHE_SOURCE");
    source = s && *s ? s : ".";
    char tmpl[] = "/tmp/fuzz_check_XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    assets = tmpl;
    std::error_code ec;
    // Every sprite by name, each cut to what the checker reads of it (a
    // PNG's signature and size; an SVG whole, they are small): the checker
    // opens each named picture on every run, and 80 MB of art read afresh
    // each time held a campaign to a few dozen runs a second.
    const fs::path sprites = fs::absolute(source + "/assets/sprites");
    for (const auto& e : fs::recursive_directory_iterator(sprites, ec)) {
      const fs::path to = fs::path(assets + "/sprites") / fs::relative(e.path(), sprites, ec);
      if (e.is_directory(ec)) {
        fs::create_directories(to, ec);
      } else if (e.is_regular_file(ec)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes;
        if (e.path().extension() == ".png") {
          bytes.resize(33);
          in.read(bytes.data(), 33);
          bytes.resize(static_cast<size_t>(in.gcount()));
        } else {
          bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::ofstream(to, std::ios::binary) << bytes;
      }
    }
    fs::create_directories(assets + "/audio", ec);
    fs::create_directories(assets + "/templates", ec);
    for (const auto& e : fs::directory_iterator(source + "/tests/fixtures/stage/audio", ec))
      fs::copy_file(e.path(), assets + "/audio/" + e.path().filename().string(), ec);
    for (const char* c : kClips) fs::copy_file(source + "/assets/audio/" + c, assets + "/audio/" + c, ec);
    for (const char* t : kTemplates)
      fs::copy_file(source + "/assets/templates/" + t, assets + "/templates/" + t, ec);
    for (const char* f : kFiles) {
      std::ifstream in(source + "/fuzz/check_base/" + f + ".json", std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "no fuzz/check_base under %s (set YOUHE_SOURCE)\n", source.c_str());
        std::abort();
      }
      std::stringstream ss;
      ss << in.rdbuf();
      base.emplace(f, ss.str());
    }
  }
  ~Work() {
    std::error_code ec;
    fs::remove_all(assets, ec);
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
  std::string& text = w.base.find(file)->second;
  std::string kept(reinterpret_cast<const char*>(data + 1), size - 1);
  text.swap(kept);

  yh::check::CheckOptions options;
  options.dataDir = w.source + "/fuzz/check_base";
  options.assetRoot = w.assets;
  options.codeNames = (data[0] / kFileCount) % 2 == 1;
  const yh::check::CheckReport report = yh::check::CheckContentTexts(w.base, options);
  text.swap(kept);

  yh::check::CheckReport touched;
  touched.files = report.files;
  touched.records = report.records;
  for (const auto& d : report.diagnostics) {
    if (d.code.empty() || d.message.empty()) {
      std::fprintf(stderr, "diagnostic without code or message: %s\n", d.Text().c_str());
      std::abort();
    }
    if (d.severity != yh::check::Severity::Error && d.severity != yh::check::Severity::Warning &&
        d.severity != yh::check::Severity::Note)
      std::abort();
    if (d.file.empty() || d.file == file) touched.diagnostics.push_back(d);
  }
  if (report.Ok() != (report.Count(yh::check::Severity::Error) == 0)) std::abort();
  (void)report.Summary();
  (void)yh::check::FormatJson(touched);
  (void)yh::check::FormatText(touched);
  return 0;
}
