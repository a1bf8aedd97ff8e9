// Kills the game while it saves, over and over, and checks after each kill
// that the store is intact and holds a save string that reads back, from the
// last frame whose save was confirmed or from the frame under way: every
// save goes through the stage's saver, one write at the end of a frame.
// YOUHE_DURABILITY_KILLS sets the number of kills, YOUHE_DURABILITY_SEED
// replays one sequence of moments.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

std::string IntegrityCheck(const std::string& path) {
  if (!fs::exists(path)) return "ok";  // killed before the store was created
  sqlite3* db = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    verdict = std::string("cannot open: ") + sqlite3_errmsg(db);
  } else {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        verdict += t ? reinterpret_cast<const char*>(t) : "";
      }
    } else {
      verdict = std::string("cannot check: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  return verdict;
}

int EnvInt(const char* name, int def) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : def;
}

// Starts the game, waits for its first confirmed frame, lets it run for
// `delay` more, kills it; the last frame it confirmed (-1: none).
int64_t KillGameAt(const std::string& path, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    RunGame(path, fds[1]);
  }
  close(fds[1]);
  int64_t last = -1;
  std::vector<char> pending;
  auto drain = [&](int timeoutMs) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[4096];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) return false;
    pending.insert(pending.end(), buf, buf + n);
    while (pending.size() >= sizeof(int64_t)) {
      std::memcpy(&last, pending.data(), sizeof last);
      pending.erase(pending.begin(), pending.begin() + sizeof last);
    }
    return true;
  };
  if (pid > 0) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (last < 0 && std::chrono::steady_clock::now() < giveUp) drain(100);
    auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (!drain(static_cast<int>(left.count())) && left.count() == 0) std::this_thread::sleep_until(until);
    }
    kill(pid, SIGKILL);
    while (drain(1000)) {
    }
    waitpid(pid, nullptr, 0);
  }
  close(fds[0]);
  return last;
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
