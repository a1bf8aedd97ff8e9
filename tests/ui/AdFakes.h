#pragma once
// Deterministic doubles of the rewarded-video services: nothing happens until
// the test reports it, and every report is made on the test's thread (the
// gate still queues its reactions to the next frame, as for a real service).
#include <memory>
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace yh::test {

class FakeVideoService : public RewardedVideoService {
 public:
  std::vector<RewardedVideoRequest> loads;
  std::vector<std::shared_ptr<RewardedVideoLoadListener>> loadListeners;
  std::vector<std::shared_ptr<RewardedVideoShowListener>> shows;

  void Load(const RewardedVideoRequest& request, std::shared_ptr<RewardedVideoLoadListener> listener) override {
    loads.push_back(request);
    loadListeners.push_back(std::move(listener));
  }
  void Show(std::shared_ptr<RewardedVideoShowListener> listener) override { shows.push_back(std::move(listener)); }

  void ReportLoaded() { loadListeners.back()->OnLoaded(); }
  void ReportLoadError() { loadListeners.back()->OnError(40000, "no fill"); }
  // The last showing: its reward report, then (optionally) its close.
  void ReportReward(bool verified, bool close = true) {
    shows.back()->OnRewardVerified(verified);
    if (close) shows.back()->OnClosed();
  }
};

class FakeChannelService : public ChannelAdService {
 public:
  int inits = 0;
  std::vector<std::function<void()>> rewards;
  void Init(std::function<void()> onSuccess, std::function<void(int, std::string)>) override {
    ++inits;
    if (onSuccess) onSuccess();
  }
  void ShowRewardedAd(std::function<void()> onRewarded) override { rewards.push_back(std::move(onRewarded)); }
};

}  // namespace yh::test
