// What a run heard, as the playthrough and soak summaries list it: every
// kind of start the audio controller logs, the missing ones apart, and
// nothing else from the log.
#include <gtest/gtest.h>

#include "autoplay/HeardSounds.h"
#include "engine/log/Log.h"

namespace yh {
namespace {

TEST(HeardSounds, SortsWhatStartedByKindAndKeepsTheMissingApart) {
  ScopedHeardSounds heard;
  Log::Info("播放音效 开锁");
  Log::Info("播放音效 开锁");  // heard twice, listed once
  Log::Info("播放循环音效 铃铛");
  Log::Info("播放语音 101202_audio");
  Log::Info("播放音乐 sceneBgm");
  Log::Info("播放环境声 AmbRiver");
  Log::Info("缺少音效 没有的声音");
  Log::Warning("播放音效了吗");  // other lines are not sounds
  Log::Info("地图号1003");

  const auto& k = heard.Get().ByKind();
  EXPECT_EQ(k.at("effects"), std::set<std::string>{"开锁"});
  EXPECT_EQ(k.at("loops"), std::set<std::string>{"铃铛"});
  EXPECT_EQ(k.at("voices"), std::set<std::string>{"101202_audio"});
  EXPECT_EQ(k.at("music"), std::set<std::string>{"sceneBgm"});
  EXPECT_EQ(k.at("ambience"), std::set<std::string>{"AmbRiver"});
  EXPECT_EQ(heard.Get().Missing(), std::set<std::string>{"没有的声音"});
  EXPECT_NE(heard.Get().Describe().find("effects (1): 开锁\n"), std::string::npos);
  EXPECT_NE(heard.Get().Describe().find("missing (1): 没有的声音\n"), std::string::npos);
}

TEST(HeardSounds, ASilentRunListsEveryKindAsEmpty) {
  HeardSounds quiet;
  EXPECT_TRUE(quiet.Missing().empty());
  EXPECT_EQ(quiet.ToJson(), R"({"ambience":[],"effects":[],"loops":[],"missing":[],"music":[],"voices":[]})");
  EXPECT_NE(quiet.Describe().find("missing (0): none"), std::string::npos);
}

}  // namespace
}  // namespace yh
