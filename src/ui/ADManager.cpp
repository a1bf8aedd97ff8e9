/*
 * Gates rewards behind rewarded videos. Init loads a video, ShowRewardAd stores the caller's
 * callback and plays the video if one is ready, a verified reward runs that callback, and closing
 * the video asks for the next. Listeners write the atomic flags on the service's thread and send
 * the rest through a shared Queue to the main thread. Configure must come before Init and
 * ShowRewardAd; it and Shutdown close the old queue, which silences listeners still in flight. The
 * OwnAdService channel skips loading and hands showing to its own service.
 */
#include "ui/ADManager.h"

#include <cstdlib>
#include <mutex>

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "ui/Toast.h"

namespace yh {

std::atomic<bool> ADManager::rewardVideoAdLoadSuccess{false};
std::atomic<bool> ADManager::isLoad{false};

// Shared by the manager and every listener it made. A listener's report goes
// to the main thread only while the wiring that made it is still current.
struct ADManager::Queue {
  std::mutex mutex;
  Engine* engine = nullptr;
  bool open = true;

  // The lock is held through the hand-over, so once Close returns no service thread is still using
  // the engine pointer.
  void Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!open || !engine) return;
    engine->PostToMainThread(std::move(fn));
  }
  void Close() {
    std::lock_guard<std::mutex> lock(mutex);
    open = false;
    engine = nullptr;
  }
};

namespace {

// Runs fn on the main thread if `queue` is still the manager's queue then.
void PostIfCurrent(const std::shared_ptr<ADManager::Queue>& queue, std::function<void()> fn) {
  // The queue is checked twice: Post refuses a closed one on the calling thread, and the job looks
  // again on the main thread, because Configure or Shutdown may have run while it waited. The weak
  // pointer keeps a waiting job from prolonging the queue's life.
  std::weak_ptr<ADManager::Queue> weak = queue;
  queue->Post([weak, fn = std::move(fn)] {
    auto q = weak.lock();
    if (q && q->open) fn();
  });
}

void PostLog(const std::shared_ptr<ADManager::Queue>& queue, LogLevel level, std::string text) {
  PostIfCurrent(queue, [level, text = std::move(text)] { Log::Write(level, text); });
}

class LoadListener : public RewardedVideoLoadListener {
 public:
  explicit LoadListener(std::shared_ptr<ADManager::Queue> q) : queue_(std::move(q)) {}
  void OnLoaded() override {
    ADManager::rewardVideoAdLoadSuccess = true;
    ADManager::isLoad = false;
    PostLog(queue_, LogLevel::Info, "激励视频加载成功");
  }
  void OnCached() override { PostLog(queue_, LogLevel::Info, "激励视频已缓存"); }
  void OnError(int code, const std::string& message) override {
    ADManager::isLoad = false;
    PostLog(queue_, LogLevel::Error, "激励视频加载失败 code = " + std::to_string(code) + ", message = " + message);
  }

 private:
  std::shared_ptr<ADManager::Queue> queue_;
};

class ShowListener : public RewardedVideoShowListener {
 public:
  ShowListener(std::shared_ptr<ADManager::Queue> q, RewardedVideoService* service)
      : queue_(std::move(q)), service_(service) {}
  void OnShown() override {
    // The service is asked on the main thread, and the job is dropped once the wiring changes, so
    // the raw pointer is not used beyond the Configure that supplied it.
    PostIfCurrent(queue_, [service = service_] {
      Log::Info("激励视频开始播放");
      ShownAdInfo info = service ? service->BestShownAdInfo() : ShownAdInfo{};
      Log::Info("广告信息 network = " + info.networkType + ", ecpm = " + info.ecpm + ", placement = " +
                info.placementId);
    });
  }
  void OnRewardVerified(bool verified) override {
    PostLog(queue_, LogLevel::Info, std::string("激励视频奖励验证：") + (verified ? "通过" : "未通过"));
    // The reward hangs on verification, not on closing: a video closed without a verified report
    // grants nothing.
    if (verified) PostIfCurrent(queue_, RunStoredReward);
  }
  void OnClosed() override {
    PostLog(queue_, LogLevel::Info, "激励视频关闭");
    PostIfCurrent(queue_, [] { ADManager::Instance().LoadRewardAd(); });
  }
  void OnError(VideoErrorKind kind, int code, const std::string& message) override {
    const char* what = kind == VideoErrorKind::Play ? "播放错误" : kind == VideoErrorKind::Show ? "展示失败" : "填充失败";
    PostLog(queue_, LogLevel::Error,
            std::string("激励视频") + what + " code = " + std::to_string(code) + ", message = " + message);
  }

  // The stored callback, read on the main thread when the reward arrives (so
  // a request made meanwhile wins), skipped when its owner has died.
  static void RunStoredReward() {
    ADManager& ad = ADManager::Instance();
    if (!ad.rewardCallBack || !ad.rewardOwner.Alive()) return;
    ADManager::CallBack fn = ad.rewardCallBack;  // the callback may make a new request
    fn();
  }

 private:
  std::shared_ptr<ADManager::Queue> queue_;
  RewardedVideoService* service_;
};

}  // namespace

std::function<void()> Guarded(LifeRef owner, std::function<void()> fn) {
  return [owner = std::move(owner), fn = std::move(fn)] {
    if (owner.Alive() && fn) fn();
  };
}

bool AdSettings::IsValidAdUnitId(const std::string& id) {
  if (id.size() != 9) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

AdSettings AdSettings::FromEnvironment() {
  AdSettings s;
  if (const char* id = std::getenv("YOUHE_AD_UNIT_ID")) {
    if (IsValidAdUnitId(id))
      s.adUnitId = id;
    else
      Log::Warning("广告位设置 YOUHE_AD_UNIT_ID 不是 9 位数字，已忽略");
  }
  if (const char* ch = std::getenv("YOUHE_CHANNEL")) {
    char* end = nullptr;
    long v = std::strtol(ch, &end, 10);
    // The whole string must be a number from 0 to 99: "4x" stops at the x, an empty value leaves
    // end at ch, and "100" is out of range. Such values are logged and the default channel stays.
    if (end && *end == '\0' && end != ch && v >= 0 && v < 100)
      s.channel = static_cast<Channel>(v);
    else
      Log::Warning(std::string("渠道设置 YOUHE_CHANNEL 无效：") + ch);
  }
  return s;
}

ADManager& ADManager::Instance() {
  static ADManager instance;
  return instance;
}

void ADManager::Configure(Engine* engine, RewardedVideoService* service, ChannelAdService* channelService,
                          AdSettings settings) {
  if (queue_) queue_->Close();
  ownedService_.reset();
  ownedChannel_.reset();
  engine_ = engine;
  service_ = service;
  channelService_ = channelService;
  settings_ = std::move(settings);
  // A new object rather than the old one reopened: earlier listeners still hold the old queue, and
  // it stays closed for them.
  queue_ = std::make_shared<Queue>();
  queue_->engine = engine;
  rewardCallBack = nullptr;
  rewardOwner = {};
  rewardVideoAdLoadSuccess = false;
  isLoad = false;
  loadRequests_ = 0;
}

void ADManager::ConfigureStandIns(Engine& engine, AdSettings settings, SponsoredBreakConfig config) {
  auto service = std::make_unique<SponsoredBreak>(engine, config);
  auto channel = std::make_unique<ChannelAdBreak>(engine, config);
  Configure(&engine, service.get(), channel.get(), std::move(settings));
  ownedService_ = std::move(service);
  ownedChannel_ = std::move(channel);
}

void ADManager::Shutdown() {
  if (queue_) queue_->Close();
  queue_.reset();
  // Joins the stand-ins' threads: nothing reports after this.
  ownedService_.reset();
  ownedChannel_.reset();
  engine_ = nullptr;
  service_ = nullptr;
  channelService_ = nullptr;
  rewardCallBack = nullptr;
  rewardOwner = {};
  rewardVideoAdLoadSuccess = false;
  isLoad = false;
}

void ADManager::Init() {
  if (settings_.channel == Channel::OwnAdService) {
    if (!channelService_ || !queue_) {
      Log::Error("渠道广告服务未设置");
      return;
    }
    auto q = queue_;
    channelService_->Init([q] { PostLog(q, LogLevel::Info, "渠道广告初始化成功"); },
                          [q](int code, std::string message) {
                            PostLog(q, LogLevel::Error,
                                    "Init Fail errCode = " + std::to_string(code) + ", errMessage = " + message);
                          });
    return;
  }
  LoadRewardAd();
}

void ADManager::LoadRewardAd() {
  if (rewardVideoAdLoadSuccess) return;
  if (!service_ || !queue_) {
    Log::Warning("激励视频服务未设置，无法加载");
    return;
  }
  RewardedVideoRequest request;
  request.adUnitId = settings_.adUnitId;
  ++loadRequests_;
  Log::Info("正在加载激励视频");
  service_->Load(request, std::make_shared<LoadListener>(queue_));
}

void ADManager::ShowRewardAd(CallBack callBack, LifeRef owner) {
  // Stored before the checks below, so even a request that ends in the toast replaces the callback
  // a late reward will run.
  rewardCallBack = std::move(callBack);
  rewardOwner = std::move(owner);
  if (settings_.channel == Channel::OwnAdService) {
    if (!channelService_ || !queue_) {
      Log::Error("渠道广告服务未设置");
      Toast(UiText("ad.loading", "广告正在加载"));
      return;
    }
    auto q = queue_;
    channelService_->ShowRewardedAd([q] { PostIfCurrent(q, ShowListener::RunStoredReward); });
    return;
  }
  if (rewardVideoAdLoadSuccess && service_ && queue_) {
    Log::Info("开始展示激励视频");
    // Cleared before Show: the loaded video is now used up, so it can neither be shown twice nor
    // make the load on closing return early on its account.
    rewardVideoAdLoadSuccess = false;
    service_->Show(std::make_shared<ShowListener>(queue_, service_));
    return;
  }
  Log::Info("请先加载广告");
  Toast(UiText("ad.loading", "广告正在加载"));
  LoadRewardAd();
}

void ADManager::Toast(const std::string& text) {
  if (showToast) {
    showToast(text);
    return;
  }
  if (engine_) yh::Toast::Show(*engine_, text);
}

}  // namespace yh
