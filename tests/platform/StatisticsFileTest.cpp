// The statistics sink of this machine: one JSON object per event, with its
// time, appended across runs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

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

TEST(StatisticsFileTest, FormatsTimesBeforeAndAfterTheEpochSecond) {
  EXPECT_EQ(StatisticsFile::FormatTime(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(StatisticsFile::FormatTime(-1), "1969-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace yh
