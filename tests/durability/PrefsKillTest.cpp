// Kills a process that writes preferences at random moments, hundreds of
// times, and checks after each kill that the store opens, is intact, and
// holds for every key either its last confirmed value or the value whose
// write was under way. YOUHE_DURABILITY_KILLS sets the number of kills (for
// long runs), YOUHE_DURABILITY_SEED replays one sequence of moments.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "KillChild.h"
#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace yh {
namespace {

using test::EnvInt;
using test::IntegrityCheck;
using test::KillChildAt;

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Stored = std::optional<Value>;  // nullopt: the key is absent

// One write of the child's endless sequence, a pure function of the run and
// the step so the parent knows what every step wrote.
struct Op {
  std::string key;
  Stored value;      // nullopt: delete the key
  bool all = false;  // DeleteAll
};

const char* const kKeys[] = {"Counter", "TempData", "unlockChapter02", "Mixed", "TipsIndex1"};

// A save-like string of digits, 1,800 to 3,700 long, different for every v.
std::string SaveString(int v) {
  uint32_t x = static_cast<uint32_t>(v) * 2654435761u + 1;
  std::string s(1800 + static_cast<size_t>(v % 1900), '0');
  for (char& c : s) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>('0' + (x >> 24) % 10);
  }
  return s;
}

Op OpFor(int run, uint64_t step) {
  const int v = static_cast<int>((static_cast<int64_t>(run) * 100003 + static_cast<int64_t>(step)) % 2000000000);
  const uint64_t round = step / 5;
  switch (step % 5) {
    case 0: return {"Counter", Value(v)};
    case 1: return {"TempData", Value(SaveString(v))};
    case 2: return {"unlockChapter02", Value(v)};
    case 3:  // the same key changes kind from round to round
      return {"Mixed", round % 2 ? Value(std::to_string(v)) : Value(v)};
    default:
      if (round % 7 == 6) return {"", std::nullopt, true};
      if (round % 3 == 0) return {"TipsIndex1", std::nullopt};
      return {"TipsIndex1", Value(v)};
  }
}

// The child: write forever, reporting each step once its write returned.
[[noreturn]] void RunWriter(const std::string& path, int run, int reportFd) {
  SqlitePrefs prefs(path);
  for (uint64_t step = 0;; ++step) {
    Op op = OpFor(run, step);
    if (op.all) {
      prefs.DeleteAll();
    } else if (!op.value) {
      prefs.DeleteKey(op.key);
    } else if (const int* i = std::get_if<int>(&*op.value)) {
      prefs.SetInt(op.key, *i);
    } else {
      prefs.SetString(op.key, std::get<std::string>(*op.value));
    }
    // 8 bytes: one atomic pipe write.
    if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
  }
}

Stored Read(const Prefs& prefs, const std::string& key) {
  if (!prefs.HasKey(key)) return std::nullopt;
  const std::string none = "\x01<not a string>";
  std::string s = prefs.GetString(key, none);
  if (s != none) return Value(s);
  if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MAX)) return Value(prefs.GetInt(key));
  return std::nullopt;
}

std::string Describe(const Stored& v) {
  if (!v) return "(absent)";
  if (const int* i = std::get_if<int>(&*v)) return "int " + std::to_string(*i);
  const std::string& s = std::get<std::string>(*v);
  return "string of " + std::to_string(s.size()) + " chars \"" + s.substr(0, 16) + (s.size() > 16 ? "...\"" : "\"");
}

struct Kill {
  int64_t lastConfirmed = -1;  // -1: not one write confirmed
};

// Forks a writer, lets it run until `delay` has passed (after its first
// confirmed write when `afterFirstWrite`), kills it, and collects what it
// confirmed.
Kill KillWriterAt(const std::string& path, int run, std::chrono::microseconds delay, bool afterFirstWrite) {
  return {KillChildAt([&](int fd) { RunWriter(path, run, fd); }, delay, afterFirstWrite)};
}

TEST(PrefsDurability, EveryKillLeavesAnIntactStoreWithConfirmedValues) {
  const int kills = EnvInt("YOUHE_DURABILITY_KILLS", 300);
  const unsigned seed = static_cast<unsigned>(EnvInt("YOUHE_DURABILITY_SEED", static_cast<int>(std::random_device{}())));
  SCOPED_TRACE("YOUHE_DURABILITY_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);

  std::string dir = (fs::temp_directory_path() / "yh-durability-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.sqlite";

  std::map<std::string, Stored> known;  // what the store held after the last check
  for (const char* k : kKeys) known[k] = std::nullopt;
  int runsWithWrites = 0;
  int64_t confirmedWrites = 0;

  for (int run = 0; run < kills; ++run) {
    // Half the kills land anywhere, opening and recovery included; the other
    // half after the writer is known to be writing.
    const bool afterFirstWrite = run % 2 == 1;
    std::uniform_int_distribution<int> micros(0, afterFirstWrite ? 8000 : 15000);
    Kill k = KillWriterAt(path, run, std::chrono::microseconds(micros(rng)), afterFirstWrite);
    if (k.lastConfirmed >= 0) ++runsWithWrites;
    confirmedWrites += k.lastConfirmed + 1;

    // What each key may hold: the value of its last confirmed write (or what
    // it held before this run), or the value of the write under way. A
    // DeleteAll under way has happened for every key or for none.
    std::map<std::string, Stored> confirmed = known;
    for (int64_t step = 0; step <= k.lastConfirmed; ++step) {
      Op op = OpFor(run, static_cast<uint64_t>(step));
      if (op.all) {
        for (auto& [key, v] : confirmed) v = std::nullopt;
      } else {
        confirmed[op.key] = op.value;
      }
    }
    std::map<std::string, std::vector<Stored>> allowed;
    for (auto& [key, v] : confirmed) allowed[key].push_back(v);
    Op inFlight = OpFor(run, static_cast<uint64_t>(k.lastConfirmed + 1));
    if (inFlight.all) {
      for (auto& [key, v] : allowed) v.push_back(std::nullopt);
    } else {
      allowed[inFlight.key].push_back(inFlight.value);
    }

    const std::string verdict = IntegrityCheck(path);
    ASSERT_EQ(verdict, "ok") << "after kill " << run;

    ScopedLogCapture log;
    SqlitePrefs prefs(path);
    ASSERT_TRUE(prefs.OnDisk()) << "after kill " << run;
    ASSERT_TRUE(prefs.MovedAsidePath().empty()) << "after kill " << run << ": the store was found broken";
    ASSERT_EQ(log->Count(LogLevel::Error), 0) << "after kill " << run << ": " << log->Lines().front().text;
    for (const char* key : kKeys) {
      Stored actual = Read(prefs, key);
      bool ok = false;
      for (const Stored& a : allowed[key]) ok = ok || a == actual;
      std::string choices;
      for (const Stored& a : allowed[key]) choices += " / " + Describe(a);
      ASSERT_TRUE(ok) << "after kill " << run << " (" << k.lastConfirmed + 1 << " writes confirmed), " << key
                      << " holds " << Describe(actual) << "; allowed:" << choices;
      known[key] = actual;
    }
    if (inFlight.all) {
      int deleted = 0, kept = 0;
      for (const char* key : kKeys) {
        if (known[key] == confirmed[key]) ++kept;
        if (!known[key]) ++deleted;
      }
      const int n = static_cast<int>(std::size(kKeys));
      ASSERT_TRUE(kept == n || deleted == n) << "after kill " << run << ": DeleteAll was half done";
    }
  }

  fs::remove_all(dir);
  // The test means nothing if the kills never caught the writer writing.
  EXPECT_GE(runsWithWrites, kills / 2);
  RecordProperty("confirmed_writes", std::to_string(confirmedWrites));
}

}  // namespace
}  // namespace yh
