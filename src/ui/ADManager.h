#pragma once
// The rewarded-ad gate. Every convenience a video buys (a hint page, a
// revival, a puzzle skip, an item hint, going on after an ending) asks here,
// and relies on one promise: its callback runs on the main thread once the
// service confirms the reward; with no video ready the player sees the toast
// "广告正在加载", a load is requested and nothing else happens.
//
// The service reports from its own thread. On that thread only the two flags
// are written; everything else (the reward, the next load, even the log lines,
// as the log is main-thread only) is queued with Engine::PostToMainThread.
// Reports that belong to an earlier Configure (a finished game in a test run,
// a replaced service) are dropped.
//
// The stored callback is replaced by every show request and never cleared, so
// a late reward runs the most recent request's callback. Callers whose
// callback touches a component pass the component's lifetime (or wrap the
// callback in Guarded): a reward that arrives after the panel was destroyed
// then runs nothing.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "platform/RewardedVideo.h"
#include "platform/SponsoredBreak.h"

namespace yh {

class Engine;

// Where the gate's settings come from: the build's channel and the ad unit.
// The unit identifier is issued by the ad service (9 decimal digits) and is
// configuration, never a literal in the code.
struct AdSettings {
  std::string adUnitId;
  Channel channel = Channel::Default;

  // YOUHE_AD_UNIT_ID and YOUHE_CHANNEL. A malformed identifier is logged and
  // left empty (the stand-in service does not need one).
  static AdSettings FromEnvironment();
  static bool IsValidAdUnitId(const std::string& id);
};

// fn wrapped so that it does nothing once `owner` has died.
std::function<void()> Guarded(LifeRef owner, std::function<void()> fn);

class ADManager {
 public:
  using CallBack = std::function<void()>;

  static ADManager& Instance();

  // Wiring at start-up (and per test): the engine whose main thread runs the
  // reactions, the services (not owned; either may be null) and the settings.
  // Forgets the previous wiring, its flags and its callback.
  void Configure(Engine* engine, RewardedVideoService* service, ChannelAdService* channelService,
                 AdSettings settings);
  // The same with this machine's stand-ins, owned here until Shutdown.
  void ConfigureStandIns(Engine& engine, AdSettings settings, SponsoredBreakConfig config = {});
  // Drops the wiring and destroys owned stand-ins (joins their threads).
  // Call before the engine goes away.
  void Shutdown();

  // Once, by the game's initialisation: channel 4 initialises its own
  // service and loads nothing; otherwise a video is loaded.
  void Init();
  void LoadRewardAd();
  void ShowRewardAd(CallBack callBack, LifeRef owner = {});

  // How the "please wait" notice reaches the player; default: a Toast on
  // the configured engine.
  std::function<void(const std::string&)> showToast;

  CallBack rewardCallBack;
  LifeRef rewardOwner;
  static std::atomic<bool> rewardVideoAdLoadSuccess;
  static std::atomic<bool> isLoad;

  const AdSettings& Settings() const { return settings_; }
  int LoadRequests() const { return loadRequests_; }

  struct Queue;  // the main-thread queue shared with listeners in flight

 private:
  ADManager() = default;
  void Toast(const std::string& text);

  Engine* engine_ = nullptr;
  RewardedVideoService* service_ = nullptr;
  ChannelAdService* channelService_ = nullptr;
  AdSettings settings_;
  std::shared_ptr<Queue> queue_;
  std::unique_ptr<SponsoredBreak> ownedService_;
  std::unique_ptr<ChannelAdBreak> ownedChannel_;
  int loadRequests_ = 0;
};

}  // namespace yh
