// The stand-in service for real: its own thread, the full-screen break with
// its countdown and close button, and the reward reaching the main thread.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "MainPanelFixture.h"

namespace yh::test {
namespace {

class AdSponsoredBreakTest : public PanelFixture {
 protected:
  // Runs frames until `done` holds or a few real seconds pass (the worker
  // thread reports in real time).
  bool FramesUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      h.Frame();
    }
    return true;
  }
};

TEST_F(AdSponsoredBreakTest, WatchingTheBreakToTheEndGrantsTheRewardAndLoadsTheNext) {
  SponsoredBreakConfig config;
  config.loadSeconds = 0.01f;
  config.countdownSeconds = 1.0f;
  ADManager& ad = ADManager::Instance();
  ad.ConfigureStandIns(h.GetEngine(), AdSettings{}, config);
  ad.Init();
  ASSERT_TRUE(FramesUntil([] { return ADManager::rewardVideoAdLoadSuccess.load(); }));

  int ran = 0;
  gm->ShowVideo([&] { ++ran; });
  Node* screen = h.Find("SponsoredBreak");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(h.Root().ChildAt(h.Root().ChildCount() - 1), screen) << "the break covers everything";
  EXPECT_FALSE(Shown("SponsoredBreak/Close"));
  h.Tap(Vec2{0, 0});
  EXPECT_EQ(ran, 0) << "taps on the break do nothing while it counts down";

  h.Advance(1.1f);
  EXPECT_TRUE(Shown("SponsoredBreak/Close"));
  ASSERT_TRUE(FramesUntil([&] { return ran == 1; }));

  h.Tap("SponsoredBreak/Close");
  h.Frame();
  EXPECT_EQ(h.Find("SponsoredBreak"), nullptr);
  EXPECT_TRUE(FramesUntil([] { return ADManager::rewardVideoAdLoadSuccess.load(); })) << "the next video preloads";
  EXPECT_EQ(ran, 1);
}

TEST_F(AdSponsoredBreakTest, BreakTakenAwayEarlyClosesWithoutReward) {
  SponsoredBreakConfig config;
  config.loadSeconds = 0.01f;
  ADManager& ad = ADManager::Instance();
  ad.ConfigureStandIns(h.GetEngine(), AdSettings{}, config);
  ad.Init();
  ASSERT_TRUE(FramesUntil([] { return ADManager::rewardVideoAdLoadSuccess.load(); }));
  int ran = 0;
  gm->ShowVideo([&] { ++ran; });
  h.Advance(1.0f);
  h.GetEngine().Destroy(h.Find("SponsoredBreak"));
  ASSERT_TRUE(FramesUntil([] { return ADManager::rewardVideoAdLoadSuccess.load(); }));
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(h.Log().Contains("未通过"));
}

// A service stuck inside a report used to hold quitting for as long as it
// took: the main thread joined its worker.
TEST_F(AdSponsoredBreakTest, QuittingNeverWaitsOnASlowServiceReport) {
  struct Stuck : RewardedVideoLoadListener {
    std::atomic<bool> entered{false};
    void OnLoaded() override {
      entered = true;
      std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    void OnCached() override {}
    void OnError(int, const std::string&) override {}
  };
  auto listener = std::make_shared<Stuck>();  // the worker keeps its own reference
  SponsoredBreakConfig config;
  config.loadSeconds = 0;
  auto service = std::make_unique<SponsoredBreak>(h.GetEngine(), config);
  service->Load(RewardedVideoRequest{}, listener);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!listener->entered && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(listener->entered);
  auto started = std::chrono::steady_clock::now();
  service.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "广告服务迟迟不结束"));
}

}  // namespace
}  // namespace yh::test
