// What the game pays for asking the asset loader and the preference store by
// name over and over, and for one durable preference write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/prefs/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

struct TempTree {
  TempTree() {
    std::string pattern = (fs::temp_directory_path() / "yh-bench-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "/tmp";
    for (int i = 0; i < 200; ++i) {
      fs::create_directories(path + "/sprites/MapImage");
      std::ofstream(path + "/sprites/MapImage/" + std::to_string(1000 + i) + ".svg")
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600"/>)";
    }
  }
  ~TempTree() { fs::remove_all(path); }
  std::string path;
};

void BM_LoadSpriteCached(benchmark::State& state) {
  TempTree tree;
  yh::AssetLoader loader(tree.path);
  const std::string atlas = "MapImage", name = "1100";
  loader.LoadSprite(atlas, name);
  for (auto _ : state) benchmark::DoNotOptimize(loader.LoadSprite(atlas, name));
}
BENCHMARK(BM_LoadSpriteCached);

void BM_HasSpriteKnownMissing(benchmark::State& state) {
  TempTree tree;
  yh::AssetLoader loader(tree.path);
  const std::string atlas = "MapImage", name = "light";
  loader.HasSprite(atlas, name);
  for (auto _ : state) benchmark::DoNotOptimize(loader.HasSprite(atlas, name));
}
BENCHMARK(BM_HasSpriteKnownMissing);

void BM_PrefsGetInt(benchmark::State& state) {
  TempTree tree;
  yh::SqlitePrefs prefs(tree.path + "/prefs.sqlite");
  prefs.SetString("TempData", std::string(3700, '1'));
  for (int i = 0; i < 100; ++i) prefs.SetInt("TipsIndex" + std::to_string(i), 1);
  const std::string key = "TipsIndex42";
  for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt(key));
}
BENCHMARK(BM_PrefsGetInt);

// One durable transaction per iteration: the cost of a save.
void BM_PrefsSetSaveString(benchmark::State& state) {
  TempTree tree;
  yh::SqlitePrefs prefs(tree.path + "/prefs.sqlite");
  std::string save(3700, '0');
  int n = 0;
  for (auto _ : state) {
    save[n++ % save.size()] ^= 1;  // a new value each time, so it is written
    prefs.SetString("TempData", save);
  }
}
BENCHMARK(BM_PrefsSetSaveString)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
