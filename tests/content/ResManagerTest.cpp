// The content registry over the small fixture set: load order, lookups,
// failure stopping the load, the start-up routine's bar and waits, and the
// asset lookups by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/ResManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(YOUHE_SOURCE_DIR) / "tests/fixtures/content/small";

// The fixture set, with single files replaceable per test.
struct FixtureSource {
  // Keyed by the name a loader asks for, without ".json". Only a missing key falls through to the
  // folder, so an empty string here stands for a file that is present but empty.
  std::map<std::string, std::string> replaced;
  ContentTextSource folder = FolderTextSource(kFixture.string());
  // The returned function holds this object's address and looks in the map again at each call. A
  // test can therefore change replacements between loads without setting the source again, but the
  // object must stay in place and outlive every load made through it.
  ContentTextSource Source() {
    return [this](const std::string& name) -> std::optional<std::string> {
      if (auto it = replaced.find(name); it != replaced.end()) return it->second;
      return folder(name);
    };
  }
};

// A folder source reads only "<dir>/<name>.json": a name that could leave
// the folder is refused with a log line, a missing file is simply absent.
TEST(FolderTextSource, ReadsNamedFilesAndRefusesNamesOutsideTheFolder) {
  // The process id keeps two test processes running at once from sharing this directory.
  const fs::path dir = fs::temp_directory_path() / ("youhe-folder-source-" + std::to_string(::getpid()));
  fs::create_directories(dir / "inner");
  std::ofstream(dir / "Item.json") << "[1]";
  std::ofstream(dir / "inner" / "Item.json") << "[2]";
  // This file and the one in "inner" really exist, so getting nothing for them shows that the name
  // was refused, not that the file was absent.
  std::ofstream(dir.parent_path() / "Outside.json") << "[3]";
  ContentTextSource source = FolderTextSource(dir.string());
  struct Case {
    const char* name;
    std::optional<std::string> text;
    bool logged;
  };
  const Case cases[] = {
      {"Item", "[1]", false},
      {"Tips", std::nullopt, false},
      {"../Outside", std::nullopt, true},
      {"inner/Item", std::nullopt, true},
      {"/etc/passwd", std::nullopt, true},
      {"", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLogCapture log;
    EXPECT_EQ(source(c.name), c.text);
    // Compared both ways: "Tips" is a legal name with no file and must stay silent, while the four
    // refused names must each leave the error line.
    EXPECT_EQ(log->Contains(LogLevel::Error, "数据文件名不合法"), c.logged);
  }
  std::error_code ec;
  // The error_code overloads keep a failed clean-up from throwing out of the test.
  fs::remove(dir.parent_path() / "Outside.json", ec);
  fs::remove_all(dir, ec);
}

TEST(ResManager, LoadsTheFixtureAndLooksRecordsUp) {
  ScopedLogCapture log;
  ResManager rm;
  FixtureSource files;
  rm.SetTextSource(files.Source());
  ASSERT_TRUE(rm.LoadAll()) << rm.LastError()->Message();

  EXPECT_EQ(rm.normalEventDataList.size(), 3u);
  // Two records numbered 2: the first in file order is the one found.
  ASSERT_TRUE(rm.GetNormalEventByIndex(2));
  EXPECT_EQ(rm.GetNormalEventByIndex(2)->normalText, 100);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "MapEvent: record 2"));
  EXPECT_EQ(rm.GetNormalEventByIndex(3), nullptr);

  auto map = rm.GetMapDataByIndex(1000);
  ASSERT_TRUE(map);
  ASSERT_EQ(map->events.size(), 2u);
  // Compares pointers, not contents: the map must refer to the very record the registry hands out,
  // so a separate copy with equal fields would fail here.
  EXPECT_EQ(map->events[1], rm.GetNormalEventByIndex(2));
  ASSERT_EQ(map->autoEvents.size(), 2u);
  EXPECT_EQ(map->autoEvents[0], rm.GetAutoEventByIndex(1203));

  auto panel = rm.GetSmallMapDataByIndex(3);
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->events.size(), 1u);  // 77 names no event: reported and left out
  EXPECT_TRUE(log->Contains(LogLevel::Error, "EventPanelData: record 3: key \"normalEvent\": no MapEvent record 77"));
  EXPECT_EQ(panel->autoEvents[0], rm.GetAutoEventByIndex(1204));

  auto group = rm.GetDialogGroupDataByIndex(100);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->dialogList.size(), 2u);
  EXPECT_EQ(group->dialogList[1], rm.GetSingleDialogDataByIndex(2));
  EXPECT_EQ(group->dialogList[1]->talkName, "阿青");

  ASSERT_EQ(rm.phoneDataList.size(), 3u);
  EXPECT_EQ(rm.phoneDataList[0]->index, 1002);
  EXPECT_EQ(rm.phoneDataList[2]->index, 1010);

  EXPECT_EQ(rm.GetItemDataByIndex(8)->targetEventIndex, (std::vector<int>{2, 5}));
  EXPECT_EQ(rm.GetTipsDataByIndex(31)->tipsList, std::vector<int>{31});
  EXPECT_EQ(rm.GetItemDataByIndex(9), nullptr);

  // Cells are found by exact position only; anything else is a wall.
  ASSERT_TRUE(rm.GetMazeObj({0, 0}));
  EXPECT_EQ(rm.GetMazeObj({0, 0})->index, 1);
  EXPECT_EQ(rm.GetMazeObj({1, 0})->index, 2);
  EXPECT_EQ(rm.GetMazeObj({2, 0}), nullptr);
  // Half a cell off gives nothing, so a lookup neither rounds nor picks the nearest cell.
  EXPECT_EQ(rm.GetMazeObj({0.5f, 0}), nullptr);
  EXPECT_EQ(rm.MazeCellOrder(), (std::vector<Vec2>{{0, 0}, {1, 0}}));
}

TEST(ResManager, ReloadingReplacesEveryContainer) {
  ResManager rm;
  FixtureSource files;
  rm.SetTextSource(files.Source());
  ASSERT_TRUE(rm.LoadAll());
  // The second load runs over a filled registry. If loaders appended without clearing first, the
  // event and phone lists would hold 6 entries instead of 3.
  ASSERT_TRUE(rm.LoadAll());
  EXPECT_EQ(rm.normalEventDataList.size(), 3u);
  EXPECT_EQ(rm.phoneDataList.size(), 3u);
  EXPECT_EQ(rm.mazeData.size(), 2u);
  EXPECT_EQ(rm.MazeCellOrder().size(), 2u);
}

TEST(ResManager, AFailingFileStopsTheLoadWithItsLocation) {
  ScopedLogCapture log;
  ResManager rm;
  FixtureSource files;
  // The list is split at "|": 1203 parses and "x" does not, so the expected message names the
  // file, the record, the key and the single bad entry.
  files.replaced["MapData"] = R"({"1000": {"autoEvent": "1203|x"}})";
  rm.SetTextSource(files.Source());
  EXPECT_FALSE(rm.LoadAll());
  ASSERT_TRUE(rm.LastError());
  EXPECT_EQ(rm.LastError()->Message(), "MapData: record 1000: key \"autoEvent\": entry \"x\" is not an integer");
  EXPECT_TRUE(log->Contains(LogLevel::Error, rm.LastError()->Message()));
  EXPECT_FALSE(rm.autoEventDataList.empty()) << "files before the failing one stay loaded";
  EXPECT_TRUE(rm.singleDialogDataList.empty()) << "files after the failing one are not read";

  // Assigning the whole map also drops the MapData replacement, so this load gets past the earlier
  // failure and stops at Tips. It also shows that a new load replaces the previous error.
  files.replaced = {{"Tips", ""}};  // present but empty
  EXPECT_FALSE(rm.LoadAll());
  EXPECT_EQ(rm.LastError()->file, "Tips");

  ResManager missing;
  // With every file absent, the error names the first one the load asks for, which fixes MazeData
  // at the head of the order.
  missing.SetTextSource([](const std::string&) { return std::nullopt; });
  EXPECT_FALSE(missing.LoadAll());
  EXPECT_EQ(missing.LastError()->Message(), "MazeData: the data file is missing");
}

TEST(ResManager, InstanceCanBePointedAtAFreshRegistry) {
  ResManager& builtIn = ResManager::Instance();
  {
    // The inner scope destroys this registry while it is still the instance, which is the case the
    // last check needs.
    ResManager mine;
    ResManager::SetInstance(&mine);
    EXPECT_EQ(&ResManager::Instance(), &mine);
  }
  // A destroyed registry never stays the instance.
  EXPECT_EQ(&ResManager::Instance(), &builtIn);
}

// ---------------------------------------------------------------- routine

struct BarCall {
  double time;
  float value;
};

// Drives the loading routine on a hand-stepped scheduler and notes the scheduler time of each hook
// call, so no real time passes. The hooks capture this object, so it must not move or die while
// the routine can still run.
struct RoutineRun {
  Scheduler scheduler;
  Lifetime life;
  std::vector<BarCall> bar;
  std::vector<double> ends;

  void Start(ResManager& rm) {
    ResLoadHooks hooks;
    hooks.setLoadingValue = [this](float v) { bar.push_back({scheduler.Time(), v}); };
    hooks.loadEndEvent = [this] { ends.push_back(scheduler.Time()); };
    scheduler.StartRoutine(this, life.Ref(), rm.LoadResData(std::move(hooks)));
  }
  void RunFor(double seconds, float step = 0.05f) {
    // The small slack keeps a rounding error in the summed time from adding an extra step. With
    // the default step, 2.1 seconds makes 42 updates.
    for (double t = 0; t < seconds - 1e-9; t += step) scheduler.Update(step);
  }
};

TEST(ResManager, LoadingRoutineMovesTheBarBetweenElevenWaits) {
  ResManager rm;
  FixtureSource files;
  rm.SetTextSource(files.Source());
  RoutineRun run;
  run.Start(rm);
  EXPECT_TRUE(rm.mazeData.empty()) << "nothing is read before the first wait";

  run.RunFor(2.1);
  EXPECT_TRUE(run.ends.empty()) << "eleven waits of 0.2 s take 2.2 s";
  // Together with the run before it this reaches about 2.3 s, just past the end of the eleventh
  // wait.
  run.RunFor(0.2);
  ASSERT_EQ(run.ends.size(), 1u);
  // A wait can only end on an update, so the time may be late by one 0.05 s step; the extra 0.001
  // absorbs rounding.
  EXPECT_NEAR(run.ends[0], 2.2, 0.051);

  const float expected[] = {0.45f, 0.65f, 0.70f, 0.72f, 0.76f, 0.82f, 0.87f, 0.89f, 0.90f, 0.92f};
  ASSERT_EQ(run.bar.size(), std::size(expected));
  for (size_t i = 0; i < run.bar.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(run.bar[i].value, expected[i]);
    // Step i+1 reads after i+2 waits; the last value follows the eleventh.
    double due = i + 1 < run.bar.size() ? 0.2 * (i + 2) : 2.2;
    // For i = 0 the value is due at 0.4 s, for i = 8 at 2.0 s and for i = 9 at 2.2 s. Nothing is
    // due at 0.2 s: the first wait ends without moving the bar.
    EXPECT_NEAR(run.bar[i].time, due, 0.051);
  }
  EXPECT_EQ(rm.tipsData.size(), 2u);
  EXPECT_EQ(run.scheduler.RunningRoutines(), 0);
}

TEST(ResManager, LoadingRoutineStopsAtAFailedFile) {
  ScopedLogCapture log;
  ResManager rm;
  FixtureSource files;
  // An unclosed brace is not valid JSON, so the file is found but fails to parse.
  files.replaced["DialogGroup"] = "{";
  rm.SetTextSource(files.Source());
  RoutineRun run;
  run.Start(rm);
  // Well beyond the 2.2 s of a full load, so a missing end call means the routine stopped and is
  // not merely still waiting.
  run.RunFor(4);
  EXPECT_TRUE(run.ends.empty());
  ASSERT_FALSE(run.bar.empty());
  // This is the sixth of the ten values in a full run; the failing step must not report the
  // seventh, 0.87.
  EXPECT_FLOAT_EQ(run.bar.back().value, 0.82f) << "the bar stays where it was";
  EXPECT_EQ(rm.LastError()->file, "DialogGroup");
  EXPECT_TRUE(rm.phoneDataList.empty());
  // A failure must finish the routine, not leave it parked in the scheduler.
  EXPECT_EQ(run.scheduler.RunningRoutines(), 0);
}

// ---------------------------------------------------------------- assets

TEST(ResManager, AssetsByName) {
  fs::path root = fs::temp_directory_path() / ("yh_content_assets_" + std::to_string(::getpid()));
  fs::create_directories(root / "sprites/ItemIcon");
  fs::create_directories(root / "data");
  fs::create_directories(root / "audio");
  std::ofstream(root / "sprites/ItemIcon/7.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64"></svg>)";
  std::ofstream(root / "data/Item.json") << R"({"7": {"name": "a", "description": "", "tips": "", "targetIndex": "1"}})";

  ScopedLogCapture log;
  AssetLoader loader(root.string());
  ResManager rm;
  // Has to come before SetAssets, as it checks the registry with no loader attached.
  EXPECT_EQ(rm.GetAudio("开门_audio"), nullptr) << "no loader: nothing, not a crash";
  rm.SetAssets(&loader);

  auto sprite = rm.GetSprite("ItemIcon", "7");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width, 96);
  EXPECT_EQ(rm.GetSprite("ItemIcon", "8"), nullptr);
  EXPECT_EQ(rm.GetAudio("开门_audio"), nullptr);  // the caller plays nothing
  EXPECT_EQ(rm.GetAudio("../data/Item"), nullptr);

  // By default the loaders read the data files through the asset loader.
  EXPECT_TRUE(rm.LoadItemData());
  EXPECT_EQ(rm.itemList.size(), 1u);
  // No Tips.json was written under this root, so a file absent from the asset loader gives the
  // same error as one absent from a text source.
  EXPECT_FALSE(rm.LoadTipsData());
  EXPECT_EQ(rm.LastError()->Message(), "Tips: the data file is missing");
  fs::remove_all(root);
}

}  // namespace
}  // namespace yh
