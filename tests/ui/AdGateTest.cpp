// The rewarded-ad gate over the deterministic doubles: when callbacks run,
// which one runs, and that nothing runs on the wrong thread or too late.
#include <thread>

#include "MainPanelFixture.h"
#include "ui/Toast.h"

namespace yh::test {
namespace {

// Drives the one shared gate through the fixture's fake services, so a test decides when a load, a
// reward or a close is reported.
class AdGateTest : public PanelFixture {
 protected:
  ADManager& ad = ADManager::Instance();
  // Leaves one video ready to show. The closing frame lets the gate's queued reactions to the load
  // report run before the test goes on.
  void Ready() {
    ad.LoadRewardAd();
    video.ReportLoaded();
    h.Frame();
  }
};

TEST_F(AdGateTest, LoadRequestCarriesTheSettingsUnitAndTheFixedParameters) {
  ad.Init();
  ASSERT_EQ(video.loads.size(), 1u);
  const RewardedVideoRequest& r = video.loads[0];
  EXPECT_EQ(r.adUnitId, "123456789");
  EXPECT_EQ(r.imageWidth, 1080);
  EXPECT_EQ(r.imageHeight, 1920);
  EXPECT_EQ(r.rewardName, "金币");
  EXPECT_EQ(r.rewardAmount, 3);
  EXPECT_EQ(r.userId, "user123");
  EXPECT_EQ(r.mediaExtra, "media_extra");
  EXPECT_TRUE(r.expressRender);
  video.ReportLoaded();
  // No frame has run since the report, so this call must be held back without waiting for one.
  ad.LoadRewardAd();
  EXPECT_EQ(video.loads.size(), 1u) << "no second load while one is ready";
}

// Each refused request starts its own load, even while the one before it is still unanswered.
TEST_F(AdGateTest, TwoRequestsWithNothingReadyGiveTwoToastsTwoLoadsAndNoCallback) {
  int ran = 0;
  gm->ShowVideo([&] { ++ran; });
  gm->ShowVideo([&] { ++ran; });
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 2);
  EXPECT_EQ(video.loads.size(), 2u);
  EXPECT_TRUE(video.shows.empty());
  h.Advance(0.5f);
  EXPECT_EQ(ran, 0);
  // Finds the toasts as the root's last two children, the older one first, so nothing else may be
  // added to the root after them.
  Node* first = h.Root().ChildAt(h.Root().ChildCount() - 2);
  Node* second = h.Root().ChildAt(h.Root().ChildCount() - 1);
  EXPECT_GT(second->WorldPosition().y, first->WorldPosition().y) << "the second toast stacks above the first";
  h.Advance(Toast::kSeconds + Toast::kFadeSeconds);
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 0);
}

// The gate keeps one callback, not one per showing: the second request replaces the first's even
// though the video on screen was opened for the first.
TEST_F(AdGateTest, LateRewardRunsTheMostRecentCallback) {
  Ready();
  int first = 0, second = 0;
  gm->ShowVideo([&] { ++first; });
  ASSERT_EQ(video.shows.size(), 1u);
  gm->ShowVideo([&] { ++second; });  // nothing ready now: a toast, a load
  video.ReportReward(true);
  h.Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdGateTest, ReportsTakeEffectOnlyOnTheMainThreadAndOnlyWhenVerified) {
  struct Case {
    bool verified;
    int runs;
  };
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.verified);
    Ready();
    int ran = 0;
    gm->ShowVideo([&] { ++ran; });
    // Counted after the showing, so the one extra load expected below can only come from the
    // close.
    size_t loads = video.loads.size();
    std::thread worker([&] { video.ReportReward(c.verified); });
    // Joining first means the report has been made in full and ran can be read without a race; its
    // effects still wait for the next frame.
    worker.join();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(video.loads.size(), loads) << "the next load is queued too";
    h.Frame();
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(video.loads.size(), loads + 1) << "closing preloads the next video";
    // The preload has only been requested, not reported as loaded, so nothing counts as ready yet.
    EXPECT_FALSE(ADManager::rewardVideoAdLoadSuccess);
  }
}

TEST_F(AdGateTest, LoadErrorLeavesNothingReadyAndTheNextRequestLoadsAgain) {
  ad.Init();
  video.ReportLoadError();
  h.Frame();
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "40000"));
  int ran = 0;
  gm->ShowVideo([&] { ++ran; });
  EXPECT_TRUE(video.shows.empty());
  // One load from Init, which failed, and one from the refused request; the error itself starts
  // none.
  EXPECT_EQ(video.loads.size(), 2u);
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 1);
}

TEST_F(AdGateTest, ReportsFromAnEarlierWiringAreDropped) {
  Ready();
  int ran = 0;
  gm->ShowVideo([&] { ++ran; });
  FakeVideoService other;
  // The showing's listener still belongs to the old wiring, so the report below arrives after the
  // gate has moved to another service.
  ad.Configure(&h.GetEngine(), &other, &channel, AdSettings{});
  video.ReportReward(true);
  h.Frame();
  EXPECT_EQ(ran, 0);
  // The close that follows the reward must not start a preload on the new service either.
  EXPECT_TRUE(other.loads.empty());
}

TEST_F(AdGateTest, ChannelWithItsOwnServiceLoadsNothingAndShowsThroughIt) {
  ad.Configure(&h.GetEngine(), &video, &channel, AdSettings{"", Channel::OwnAdService});
  ad.Init();
  EXPECT_EQ(channel.inits, 1);
  EXPECT_TRUE(video.loads.empty());
  int first = 0, second = 0;
  gm->ShowVideo([&] { ++first; });
  gm->ShowVideo([&] { ++second; });
  ASSERT_EQ(channel.rewards.size(), 2u);
  EXPECT_TRUE(video.loads.empty());
  EXPECT_EQ(Toast::CountShown(h.GetEngine()), 0);
  // Reporting the first showing runs the second callback, because here too the latest request's
  // callback is the one kept.
  channel.rewards[0]();
  h.Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The cases sit just around the rule: 9 digits pass, while 8 digits, 10 digits, 9 characters
// ending in a letter and an empty string fail.
TEST_F(AdGateTest, AdUnitIdentifierMustBeNineDigits) {
  struct Case {
    const char* id;
    bool ok;
  };
  for (Case c : {Case{"123456789", true}, Case{"12345678", false}, Case{"1234567890", false}, Case{"12345678a", false},
                 Case{"", false}})
    EXPECT_EQ(AdSettings::IsValidAdUnitId(c.id), c.ok) << c.id;
}

TEST_F(AdGateTest, GuardedCallbackDoesNothingOnceItsOwnerIsGone) {
  int ran = 0;
  auto owner = std::make_unique<Lifetime>();
  Ready();
  ad.ShowRewardAd([&] { ++ran; }, owner->Ref());
  // The owner goes after the video is shown but before its reward, so a verified report finds the
  // guard expired and the callback is skipped.
  owner.reset();
  video.ReportReward(true);
  h.Frame();
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace yh::test
