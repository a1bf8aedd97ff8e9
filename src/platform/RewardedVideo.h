#pragma once
// What the game asks of a rewarded-video service, and of the one distribution
// channel that brings its own ad service. The game talks only to these
// interfaces: the stand-in of this machine (SponsoredBreak.h) and the test
// doubles implement them.
//
// Threads: a service may call its listeners on any thread, so listeners are
// held by shared_ptr (the service keeps them alive while it may still report)
// and must not touch game state directly; the game queues its reactions to
// the main thread.
#include <functional>
#include <memory>
#include <string>

namespace yh {

// The distribution channel the build was made for. Only one value changes
// behaviour: that channel's store supplies its own rewarded ads.
enum class Channel : int {
  Default = 0,
  OwnAdService = 4,
};

// One load request. The unit identifier comes from the settings; everything
// else is fixed for the one ad unit the game uses.
struct RewardedVideoRequest {
  std::string adUnitId;
  int imageWidth = 1080;
  int imageHeight = 1920;
  std::string rewardName = "金币";
  int rewardAmount = 3;
  std::string userId = "user123";
  std::string mediaExtra = "media_extra";
  bool expressRender = true;
};

// Exactly one of OnLoaded / OnError per load; OnCached may follow OnLoaded.
class RewardedVideoLoadListener {
 public:
  virtual ~RewardedVideoLoadListener() = default;
  virtual void OnLoaded() = 0;
  virtual void OnCached() = 0;
  virtual void OnError(int code, const std::string& message) = 0;
};

enum class VideoErrorKind { Play, Show, WaterfallFill };

// Reports of one showing. Reward and close come in the service's own order.
class RewardedVideoShowListener {
 public:
  virtual ~RewardedVideoShowListener() = default;
  virtual void OnShown() = 0;
  virtual void OnRewardVerified(bool verified) = 0;
  virtual void OnClosed() = 0;
  virtual void OnError(VideoErrorKind kind, int code, const std::string& message) = 0;
  // Reports the game does not act on.
  virtual void OnVideoComplete() {}
  virtual void OnSkipped() {}
};

// About the ad that was shown, for the log only.
struct ShownAdInfo {
  std::string networkType;
  std::string ecpm;
  std::string placementId;
};

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;
  virtual void Load(const RewardedVideoRequest& request, std::shared_ptr<RewardedVideoLoadListener> listener) = 0;
  // Shows the loaded video. Called on the main thread.
  virtual void Show(std::shared_ptr<RewardedVideoShowListener> listener) = 0;
  virtual ShownAdInfo BestShownAdInfo() const { return {}; }
};

// The channel's own ad service. Its reports may come from any thread too.
class ChannelAdService {
 public:
  virtual ~ChannelAdService() = default;
  virtual void Init(std::function<void()> onSuccess, std::function<void(int code, std::string message)> onFailure) = 0;
  // onRewarded runs once the reward is earned.
  virtual void ShowRewardedAd(std::function<void()> onRewarded) = 0;
};

}  // namespace yh
