// Loading the ten data files through the registry against a bare JSON parse
// of the same bytes. The files are generated at about ten times the size the
// shipped game has (thousands of events and lines), with packed fields of
// realistic length. Goal: the full load within 1.5 x the bare parse.
#include <benchmark/benchmark.h>

#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "content/ResManager.h"
#include "engine/log/Log.h"

namespace {

using nlohmann::ordered_json;

// These counts set how many records each table gets. lines, groups, mapEvents and autoEvents are
// also the upper bounds of the random references to those tables, and since ids start at 1, such a
// reference names a record that exists.
struct Sizes {
  int mapEvents = 6000, autoEvents = 5000, phone = 400, panels = 300, maps = 1200;
  int lines = 20000, groups = 6000, items = 1500, tips = 1000, maze = 900;
};

// The separator goes only between parts, so an empty list gives an empty string. That is how a
// packed field with no entries is written.
std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) s += sep;
    s += parts[i];
  }
  return s;
}

// All values come from one random stream, so the order of calls is part of the data: an added,
// removed or moved draw changes the values that follow it.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}
  // Both bounds are inclusive, and lo must not exceed hi.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Values are drawn independently, so a list may repeat a number; with n = 0 the field is empty.
  std::string Numbers(int n, int lo, int hi, char sep = '|') {
    std::vector<std::string> p;
    for (int i = 0; i < n; ++i) p.push_back(std::to_string(Int(lo, hi)));
    return Join(p, sep);
  }
  // n distinct keys, each followed by `tail` extra comma parts.
  std::string Entries(int n, int parts) {
    std::vector<std::string> p;
    for (int i = 0; i < n; ++i) {
      // Each key stays in its own block of seven, 100 to 106 for the first entry and 107 to 113
      // for the second, so keys rise and can't collide whatever is drawn.
      std::string e = std::to_string(100 + i * 7 + Int(0, 6));
      // The key counts as the first part, so parts = 3 adds two numbers, as in "103,-20,45".
      for (int k = 1; k < parts; ++k) e += "," + std::to_string(Int(-50, 99));
      p.push_back(e);
    }
    return Join(p, '|');
  }
  // Each move is a step number counted from 1, a fixed 0.5 and two random numbers, for example
  // "1,0.5,-90,400|2,0.5,15,-32".
  std::string Moves(int n) {
    std::vector<std::string> p;
    for (int i = 0; i < n; ++i)
      p.push_back(std::to_string(i + 1) + ",0.5," + std::to_string(Int(-360, 360)) + "," +
                  std::to_string(Int(-800, 800)));
    return Join(p, '|');
  }
  std::string Line() {
    static const char* words[] = {"河", "雾", "灯笼", "门后", "有人", "在哭", "。", "，", "老宅", "井边"};
    std::string s;
    // The length is drawn once, as the loop's start value. The bound 9 is the last index of the
    // ten words and must change with the array.
    for (int i = Int(6, 20); i > 0; --i) s += words[Int(0, 9)];
    return s;
  }

 private:
  std::mt19937 rng_;
};

// The seed is fixed, so repeated runs of one build load the same data. The tables share the
// generator, so reordering the writes changes their contents.
std::map<std::string, std::string> Generate(const Sizes& n) {
  Generator g(7);
  std::map<std::string, std::string> files;
  // Records are keyed "1" to count, and record receives the same number. ordered_json keeps them
  // in insertion order; a sorted object would put "10" before "2".
  auto write = [&](const char* name, int count, auto record) {
    ordered_json top = ordered_json::object();
    for (int i = 1; i <= count; ++i) top[std::to_string(i)] = record(i);
    // An indent of 1 puts each member on its own line. This white space is part of the text that
    // both benchmarks parse and count.
    files[name] = top.dump(1);
  };
  write("MapEvent", n.mapEvents, [&](int) {
    // True for about one record in five. It is drawn once and used twice, so that the start and
    // end positions are filled together.
    bool flight = g.Int(0, 4) == 0;
    ordered_json r = {{"showSwitch", g.Numbers(g.Int(0, 3), 1, 900)},
                      {"showVar", g.Entries(g.Int(0, 2), 3)},
                      {"isMoveEvent", g.Int(0, 1)},
                      {"useItem", g.Int(0, 1)},
                      {"fadeShow", 1},
                      {"fadeHide", 0},
                      {"showRotate", 0},
                      {"showPos", std::to_string(g.Int(-360, 360)) + "," + std::to_string(g.Int(-800, 800))},
                      {"normalText", g.Int(1, n.groups)},
                      {"activationText", g.Int(1, n.groups)},
                      {"showEventPanel", -1},
                      {"targetMapIndex", -1},
                      {"isCloseEye", 1},
                      {"getItem", g.Entries(g.Int(0, 1), 2)},
                      {"lostItem", g.Entries(g.Int(0, 1), 2)},
                      {"activationSwitch", g.Entries(g.Int(0, 4), 2)},
                      {"activationVariable", g.Entries(g.Int(0, 2), 3)},
                      {"eventDotweenList", g.Moves(g.Int(0, 2))},
                      {"finishTipsIndex", g.Int(0, 3) ? "" : "7|1"},
                      {"itemStartPos", flight ? "10,20" : ""},
                      {"showSpecialPanel", -1}};
    // Without a flight the start position is an empty string, but this key is absent altogether,
    // so the load meets both forms of "no value".
    if (flight) r["itemEndPos"] = "300,-400";
    return r;
  });
  write("AutoEvent", n.autoEvents, [&](int) {
    return ordered_json{{"isEmpty", 0},
                        {"dialogGroupIndex", g.Int(1, n.groups)},
                        {"showPhoneImage", -1},
                        {"showMask", g.Int(0, 1)},
                        {"isOpenEye", 1},
                        {"showImage", -1},
                        {"targetMapIndex", -1},
                        {"waitTime", "0.5"},
                        {"playBgm", ""},
                        {"showSwitch", g.Numbers(g.Int(1, 3), 1, 900)},
                        {"showVar", g.Entries(g.Int(1, 2), 3)},
                        {"getItem", ""},
                        {"lostItem", ""},
                        {"activationSwitch", g.Entries(g.Int(1, 5), 2)},
                        {"activationVariable", g.Entries(1, 3)},
                        {"eventDotweenList", ""},
                        {"showPanel", -1}};
  });
  // The image number follows the record number, 1001 for the first record, so no two records share
  // one.
  write("PhoneEvent", n.phone, [&](int i) {
    return ordered_json{{"IsSelf", g.Int(0, 1)},    {"IsEmpty", 0},
                        {"ShowImg", 1000 + i},     {"showPanel", -1},
                        {"showSwitch", g.Numbers(1, 1, 900)}, {"showVar", g.Entries(1, 3)},
                        {"activationSwitch", g.Entries(1, 2)}, {"activationVariable", ""}};
  });
  write("EventPanelData", n.panels, [&](int) {
    return ordered_json{{"autoEvent", g.Numbers(g.Int(0, 3), 1, n.autoEvents)},
                        {"normalEvent", g.Numbers(g.Int(2, 8), 1, n.mapEvents)},
                        {"exitAutoEvent", g.Numbers(g.Int(0, 1), 1, n.autoEvents)}};
  });
  // useTwincle and twincleValue are drawn separately, so a record may have the switch on with an
  // empty value, or the reverse.
  write("MapData", n.maps, [&](int) {
    return ordered_json{{"autoEvent", g.Numbers(g.Int(1, 6), 1, n.autoEvents)},
                        {"normalEvent", g.Numbers(g.Int(3, 12), 1, n.mapEvents)},
                        {"cameraShowSwitch", ""},
                        {"cameraShowVar", ""},
                        {"cameraActivationSwitch", ""},
                        {"cameraActivationVariable", ""},
                        {"lightImg", g.Int(-1, 5)},
                        {"useTwincle", g.Int(0, 1)},
                        {"twincleValue", g.Int(0, 1) ? "2|0.1|1|0.5|1|0.5|2" : ""},
                        {"showShadow", 0}};
  });
  write("DialogData", n.lines, [&](int) {
    return ordered_json{{"talkName", g.Int(0, 1) ? "阿青" : ""}, {"dialogText", g.Line()}, {"personImage", g.Int(0, 4)},
                        {"showPos", g.Int(0, 1)},                {"hasDubbing", g.Int(0, 1)}, {"canSkip", 1}};
  });
  // Any non-zero draw leaves playSe empty, so about one group in six names a sound.
  write("DialogGroup", n.groups, [&](int) {
    return ordered_json{{"dialogList", g.Numbers(g.Int(1, 6), 1, n.lines)}, {"playSe", g.Int(0, 5) ? "" : "开门"}};
  });
  write("Item", n.items, [&](int) {
    return ordered_json{{"name", "铜钥匙"}, {"description", g.Line()}, {"tips", g.Line()},
                        {"targetIndex", g.Numbers(g.Int(1, 3), 1, n.mapEvents)}};
  });
  // showSwitch holds key and value pairs here, where the event tables have plain numbers, and
  // tipsList is split by commas instead of bars.
  write("Tips", n.tips, [&](int) {
    return ordered_json{{"showSwitch", g.Entries(g.Int(0, 2), 2)}, {"showVar", g.Entries(g.Int(0, 2), 3)},
                        {"tipsList", g.Numbers(g.Int(0, 4), 1, 3000, ',')}, {"title", "门|锁|钥匙"},
                        {"isGamePanel", g.Int(0, 1)}};
  });
  // Positions fill rows of 30 without repeats: record 1 is at "1,0", record 30 at "0,1" and record
  // 900 at "0,30".
  write("MazeData", n.maze, [&](int i) {
    return ordered_json{{"pos", std::to_string(i % 30) + "," + std::to_string(i / 30)},
                        {"spriteIndex", g.Int(0, 3) ? g.Numbers(4, 0, 40) : ""}};
  });
  return files;
}

// The data is generated on the first call and kept until exit. Both benchmarks call this before
// their timed loops, so generation is not measured and both read the same bytes.
const std::map<std::string, std::string>& Files() {
  static const auto files = Generate(Sizes{});
  return files;
}

size_t TotalBytes() {
  size_t n = 0;
  for (const auto& [name, text] : Files()) n += text.size();
  return n;
}

// The registry's whole load, as at start-up (minus the waits), with the
// engine log in place but printing only errors.
void BM_ContentLoadAll(benchmark::State& state) {
  yh::Log::SetStderrLevel(yh::LogLevel::Error);
  const auto& files = Files();
  for (auto _ : state) {
    // A new registry for each iteration makes every load start from nothing; its construction and
    // destruction are inside the timed part too.
    yh::ResManager rm;
    // The returned optional holds a copy of the text, and a name that was not generated gives
    // nullopt. The map is captured by reference, which holds because it is static.
    rm.SetTextSource([&](const std::string& name) -> std::optional<std::string> {
      auto it = files.find(name);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
    if (!rm.LoadAll()) state.SkipWithError(rm.LastError()->Message().c_str());
    benchmark::DoNotOptimize(rm.mapDataList.data());
  }
  // Both benchmarks count the same bytes, so their throughputs compare directly: a load at 1.5
  // times the bare parse's time shows two thirds of its bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ContentLoadAll)->Unit(benchmark::kMillisecond);

// The floor: nlohmann building its tree of the same bytes (copied the same
// way the text source copies them), converting nothing.
void BM_ContentBareParse(benchmark::State& state) {
  const auto& files = Files();
  for (auto _ : state) {
    for (const auto& [name, text] : files) {
      std::string copy = text;
      // The tree is freed at the end of each pass, so its destruction is timed here, as the
      // registry's is above.
      auto doc = nlohmann::json::parse(copy);
      benchmark::DoNotOptimize(doc.size());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ContentBareParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
