// Kills the game while it saves, over and over, and checks after each kill
// that the store is intact and holds a save string that reads back, from the
// last frame whose save was confirmed or from the frame under way: every
// save goes through the stage's saver, one write at the end of a frame.
// YOUHE_DURABILITY_KILLS sets the number of kills, YOUHE_DURABILITY_SEED
// replays one sequence of moments.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "KillChild.h"
#include "engine/prefs/SqlitePrefs.h"
#include "harness/GameHarness.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/StageAccess.h"

namespace yh::test {
namespace {

namespace fs = std::filesystem;

// Two variables no content uses carry the frame's number (values are two
// digits in the save string).
constexpr int kLowVariable = 4321;
constexpr int kHighVariable = 4322;

// The child: the headless game on the stage fixture, saving into the store
// at `path`. Each frame changes the state, asks for a save from three places
// (the saver writes once, at the end of the frame) and, once the frame has
// run, reports its number.
[[noreturn]] void RunGame(const std::string& path, int reportFd) {
  GameOptions o;
  o.setup = [](SaveData& s) { s.mapIndex = 2006; };
  o.settleSeconds = 0.2f;
  GameHarness game(o);
  SqlitePrefs prefs(path);
  GameManager::SetPrefs(&prefs);
  for (int64_t frame = 0;; ++frame) {
    GameManager::playerInfo.variableList.Set(kLowVariable, static_cast<int>(frame % 100));
    GameManager::playerInfo.variableList.Set(kHighVariable, static_cast<int>(frame / 100 % 100));
    stage_access::RequestSave("main panel");
    stage_access::RequestSave("item details");
    stage_access::RequestSave("doll");
    game.GetEngine().Frame(1.0f / 60.0f);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

// The frame a stored save string comes from; nullopt for a string without
// the frame's variables (saved before the first frame), an error for one
// that does not read back.
struct Stored {
  bool present = false;
  bool readable = true;
  std::string error;
  std::optional<int64_t> frame;
};

Stored ReadStored(const Prefs& prefs) {
  Stored s;
  if (!prefs.HasKey(kPrefTempData)) return s;
  s.present = true;
  SaveData data;
  if (!ReadSaveString(prefs.GetString(kPrefTempData), data, s.error, SaveLog::Quiet)) {
    s.readable = false;
    return s;
  }
  const int* low = data.variableList.Find(kLowVariable);
  const int* high = data.variableList.Find(kHighVariable);
  if (low && high) s.frame = *high * 100 + *low;
  return s;
}

// Starts the game, waits for its first confirmed frame, lets it run for
// `delay` more, kills it; the last frame it confirmed (-1: none).
int64_t KillGameAt(const std::string& path, std::chrono::microseconds delay) {
  return KillChildAt([&](int fd) { RunGame(path, fd); }, delay, true, std::chrono::seconds(30));
}

TEST(SaverDurability, EveryKillLeavesTheSaveOfTheLastConfirmedFrameOrOfTheFrameUnderWay) {
  const int kills = EnvInt("YOUHE_DURABILITY_KILLS", 40);
  const unsigned seed = static_cast<unsigned>(EnvInt("YOUHE_DURABILITY_SEED", static_cast<int>(std::random_device{}())));
  SCOPED_TRACE("YOUHE_DURABILITY_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);

  std::string dir = (fs::temp_directory_path() / "yh-saver-durability-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.sqlite";

  int killsMidGame = 0;
  for (int run = 0; run < kills; ++run) {
    // Each run starts from a fresh store: what a run may leave is then the
    // save of its last confirmed frame or of the next one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::uniform_int_distribution<int> micros(0, 20000);
    const int64_t last = KillGameAt(path, std::chrono::microseconds(micros(rng)));
    ASSERT_GE(last, 0) << "run " << run << ": the game never confirmed a frame";
    if (last > 0) ++killsMidGame;

    ASSERT_EQ(IntegrityCheck(path), "ok") << "after kill " << run;
    SqlitePrefs prefs(path);
    ASSERT_TRUE(prefs.OnDisk()) << "after kill " << run;
    ASSERT_TRUE(prefs.MovedAsidePath().empty()) << "after kill " << run << ": the store was found broken";
    const Stored s = ReadStored(prefs);
    ASSERT_TRUE(s.present) << "after kill " << run << ": frame " << last << " was confirmed, yet nothing is stored";
    ASSERT_TRUE(s.readable) << "after kill " << run << ": the stored save does not read back: " << s.error;
    ASSERT_TRUE(s.frame) << "after kill " << run << ": the stored save is older than every confirmed frame";
    EXPECT_TRUE(*s.frame == last || *s.frame == last + 1)
        << "after kill " << run << ": the store holds frame " << *s.frame << ", the last confirmed is " << last;
  }
  fs::remove_all(dir);
  EXPECT_GE(killsMidGame, kills / 2) << "the kills must catch the game saving";
}

}  // namespace
}  // namespace yh::test
