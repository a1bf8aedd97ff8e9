// The statistics service: the file sink writes one valid JSON object per
// event, whatever the texts hold, and the capture restores what it replaced.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "platform/Statistics.h"

namespace yh {
namespace {

TEST(Statistics, JsonLinesFileHoldsOneObjectPerEvent) {
  std::string path = ::testing::TempDir() + "stats-" + std::to_string(::getpid()) + ".jsonl";
  std::remove(path.c_str());
  {
    JsonLinesStatistics sink(path);
    ASSERT_TRUE(sink.IsOpen());
    sink.Event("On_Var_Change", "On_Var_Change_38");
    sink.Event("Start_Game");
    sink.Event("带\"引号\"\n和换行", "bad \xff byte");
  }
  std::ifstream in(path);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"category", "On_Var_Change"}, {"label", "On_Var_Change_38"}}));
  EXPECT_EQ(lines[1]["label"], "");
  EXPECT_EQ(lines[2]["category"], "带\"引号\"\n和换行");
  std::remove(path.c_str());
}

TEST(Statistics, ScopedCaptureRestoresThePreviousService) {
  CaptureStatistics outer;
  Statistics::SetInstance(&outer);
  {
    ScopedStatisticsCapture inner;
    Statistics::Instance().Event("A", "a");
    EXPECT_EQ(inner->Events().size(), 1u);
  }
  Statistics::Instance().Event("B");
  EXPECT_EQ(outer.Events(), (std::vector<CaptureStatistics::Record>{{"B", ""}}));
  Statistics::SetInstance(nullptr);
  Statistics::Instance().Event("dropped");  // no service: nothing happens
  EXPECT_EQ(outer.Events().size(), 1u);
}

}  // namespace
}  // namespace yh
