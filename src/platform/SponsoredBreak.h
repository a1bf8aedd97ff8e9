#pragma once
// Our own stand-in for a rewarded-video service, for machines without one.
// Loading takes a short, configurable real time. Showing puts a full-screen
// "sponsored break" over everything (template "SponsoredBreak"): a countdown
// of a few seconds of game time, then a close button. Watching to the end of
// the countdown earns the reward; the screen going away early (a scene change)
// closes without one.
//
// Like a real ad kit it reports from its own worker thread, so the game's
// main-thread queueing is exercised for real. Listeners are kept alive by the
// reports in flight; destroying the service stops the worker and drops
// whatever has not been reported yet. Destroy it before the engine.
//
// ChannelAdBreak is the same screen standing in for the channel's own service.
#include <memory>
#include <string>

#include "platform/RewardedVideo.h"

namespace yh {

class Engine;

struct SponsoredBreakConfig {
  float loadSeconds = 0.8f;       // real time from Load to OnLoaded
  float countdownSeconds = 5.0f;  // game time before the close button shows
  std::string templateName = "SponsoredBreak";
};

namespace detail {
class BreakWorker;
}

class SponsoredBreak : public RewardedVideoService {
 public:
  explicit SponsoredBreak(Engine& engine, SponsoredBreakConfig config = {});
  ~SponsoredBreak() override;
  SponsoredBreak(const SponsoredBreak&) = delete;
  SponsoredBreak& operator=(const SponsoredBreak&) = delete;

  void Load(const RewardedVideoRequest& request, std::shared_ptr<RewardedVideoLoadListener> listener) override;
  void Show(std::shared_ptr<RewardedVideoShowListener> listener) override;
  ShownAdInfo BestShownAdInfo() const override;

 private:
  Engine& engine_;
  SponsoredBreakConfig config_;
  std::shared_ptr<detail::BreakWorker> worker_;
  bool loaded_ = false;  // main thread: a Load was asked for since the last Show
};

class ChannelAdBreak : public ChannelAdService {
 public:
  explicit ChannelAdBreak(Engine& engine, SponsoredBreakConfig config = {});
  ~ChannelAdBreak() override;
  ChannelAdBreak(const ChannelAdBreak&) = delete;
  ChannelAdBreak& operator=(const ChannelAdBreak&) = delete;

  void Init(std::function<void()> onSuccess, std::function<void(int code, std::string message)> onFailure) override;
  void ShowRewardedAd(std::function<void()> onRewarded) override;

 private:
  Engine& engine_;
  SponsoredBreakConfig config_;
  std::shared_ptr<detail::BreakWorker> worker_;
};

}  // namespace yh
