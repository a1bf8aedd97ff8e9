// The statistics sink of this machine: one JSON object per event, with its
// time, appended across runs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/StatisticsFile.h"

namespace yh {
namespace {

std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(StatisticsFileTest, AppendsTimedEventsAndSingleNamesAcrossRuns) {
  auto dir = std::filesystem::temp_directory_path() / ("youhe-stats-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "stats.jsonl").string();
  std::filesystem::remove(path);
  long long now = 1714564800250;  // 2024-05-01T12:00:00.250Z
  {
    StatisticsFile sink(path, [&] { return now; });
    ASSERT_TRUE(sink.IsOpen());
    sink.Event("Normal_Event", "Normal_Event_Minus_Hp");
    now += 1750;
    sink.Event("Start_Game");
  }
  {
    StatisticsFile again(path, [&] { return now; });
    again.Event("标签\"引号", std::string("bad\xff utf8"));
    EXPECT_TRUE(again.Flush());
  }
  auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"category", "Normal_Event"}, {"label", "Normal_Event_Minus_Hp"}, {"time", "2024-05-01T12:00:00.250Z"}}));
  EXPECT_EQ(lines[1], (nlohmann::json{{"name", "Start_Game"}, {"time", "2024-05-01T12:00:02.000Z"}}));
  EXPECT_EQ(lines[2]["category"], "标签\"引号");
  std::filesystem::remove_all(dir);
}

TEST(StatisticsFileTest, UnopenableFileDropsEventsQuietly) {
  StatisticsFile sink("/nonexistent-dir/for/sure/stats.jsonl");
  EXPECT_FALSE(sink.IsOpen());
  sink.Event("Normal_Event", "x");  // no crash, nothing thrown
}

struct Folder {
  std::filesystem::path dir;
  explicit Folder(const char* tag)
      : dir(std::filesystem::temp_directory_path() / ("youhe-stats-" + std::string(tag) + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
};

// A FIFO with no reader used to hold the game at start; a folder or a device
// is no place for the lines either.
TEST(StatisticsFileTest, RefusesAnythingButARegularFileWithoutBlocking) {
  Folder f("kinds");
  std::string fifo = (f.dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directories(f.dir / "folder");
  for (std::string path : {fifo, (f.dir / "folder").string(), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    auto started = std::chrono::steady_clock::now();
    StatisticsFile sink(path);
    EXPECT_FALSE(sink.IsOpen());
    sink.Event("Normal_Event", "x");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  }
}

// A slow disk: the caller never waits for it, what does not fit in the queue
// is dropped and counted, and destruction gives up on the worker after a
// short deadline instead of joining it.
TEST(StatisticsFileTest, ASlowDiskNeverHoldsTheCallerAndDropsWhatDoesNotFit) {
  Folder f("slow");
  std::string path = (f.dir / "stats.jsonl").string();
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::size_t kept = 0;
  auto gate = std::make_shared<std::function<void()>>([&] {
    std::unique_lock<std::mutex> lock(m);
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
  });
  {
    StatisticsFile::Options options;
    options.maxQueued = 4;
    options.beforeWrite = [gate] { (*gate)(); };
    auto owned = std::make_unique<StatisticsFile>(path, StatisticsFile::TimeSource{}, options);
    StatisticsFile& sink = *owned;
    ASSERT_TRUE(sink.IsOpen());
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) sink.Event("Normal_Event", "e" + std::to_string(i));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // Four wait (and perhaps one more is with the held worker); the rest are dropped.
    EXPECT_GE(sink.Dropped(), 95u);
    EXPECT_LE(sink.Dropped(), 96u);
    EXPECT_FALSE(sink.Flush(0.05));
    kept = 100 - sink.Dropped();
    started = std::chrono::steady_clock::now();
    owned.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  }
  // The sink is gone while its worker is still held; let it go and finish.
  {
    std::lock_guard<std::mutex> lock(m);
    release = true;
  }
  cv.notify_all();
  for (int i = 0; i < 200 && ReadLines(path).size() < kept; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadLines(path).size(), kept) << "what was queued is still written, after the sink is gone";
}

TEST(StatisticsFileTest, FormatsTimesBeforeAndAfterTheEpochSecond) {
  EXPECT_EQ(StatisticsFile::FormatTime(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(StatisticsFile::FormatTime(-1), "1969-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace yh
