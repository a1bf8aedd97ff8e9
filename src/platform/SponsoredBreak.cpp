#include "platform/SponsoredBreak.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace detail {

// One thread that runs reports at or after their due (real) time, in order.
class BreakWorker {
 public:
  using Clock = std::chrono::steady_clock;

  BreakWorker() : thread_([this] { Run(); }) {}
  ~BreakWorker() { Stop(); }

  void Post(std::function<void()> fn, float delaySeconds = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(delaySeconds));
    // Keep the queue ordered by due time; equal times keep posting order.
    auto it = jobs_.begin();
    while (it != jobs_.end() && it->due <= due) ++it;
    jobs_.insert(it, Job{due, std::move(fn)});
    wake_.notify_one();
  }

  // Drops what is still queued and joins. Safe to call twice.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      jobs_.clear();
      wake_.notify_one();
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  }

 private:
  struct Job {
    Clock::time_point due;
    std::function<void()> fn;
  };

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      if (jobs_.empty()) {
        wake_.wait(lock);
        continue;
      }
      if (Clock::now() < jobs_.front().due) {
        wake_.wait_until(lock, jobs_.front().due);
        continue;
      }
      std::function<void()> fn = std::move(jobs_.front().fn);
      jobs_.pop_front();
      lock.unlock();
      fn();  // listeners never throw across here: they only queue work
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace detail

namespace {

// The running break: counts down in game time, then offers the close button.
// Every report goes through the worker, never straight from the main thread.
class BreakScreen : public Component {
 public:
  struct Reports {
    std::function<void()> onReward;  // the countdown ran out
    std::function<void(bool rewarded)> onClosed;
  };

  BreakScreen(std::shared_ptr<detail::BreakWorker> worker, float seconds, Reports reports)
      : worker_(std::move(worker)), left_(seconds), reports_(std::move(reports)) {}

  void Awake() override {
    countdown_ = FindNode("Countdown") ? FindNode("Countdown")->Get<Text>() : nullptr;
    closeNode_ = FindNode("Close");
    if (closeNode_) {
      closeNode_->SetActive(false);
      if (auto* b = closeNode_->Get<Button>()) b->SetListener([this] { Close(); });
    }
    ShowCount();
  }

  void Update(float dt) override {
    if (rewarded_) return;
    left_ -= dt;
    ShowCount();
    if (left_ > 0) return;
    rewarded_ = true;
    if (countdown_) countdown_->text = "感谢观看";
    if (closeNode_) closeNode_->SetActive(true);
    if (reports_.onReward) worker_->Post(reports_.onReward);
  }

  void OnDestroy() override {
    // Taken away by something else (a scene change): still a close.
    ReportClose();
  }

 private:
  void ShowCount() {
    if (!countdown_ || rewarded_) return;
    int whole = left_ <= 0 ? 0 : static_cast<int>(left_ + 0.999f);
    countdown_->text = std::to_string(whole) + " 秒后可关闭";
  }
  void Close() {
    ReportClose();
    if (Engine* e = GetEngine()) e->Destroy(GetNode());
  }
  void ReportClose() {
    if (closed_) return;
    closed_ = true;
    if (reports_.onClosed) worker_->Post([fn = reports_.onClosed, r = rewarded_] { fn(r); });
  }

  std::shared_ptr<detail::BreakWorker> worker_;
  float left_;
  Reports reports_;
  Text* countdown_ = nullptr;
  Node* closeNode_ = nullptr;
  bool rewarded_ = false;
  bool closed_ = false;
};

// Puts the screen up on top of everything; false when the template is missing.
bool PutUpBreak(Engine& engine, const SponsoredBreakConfig& config, std::shared_ptr<detail::BreakWorker> worker,
                BreakScreen::Reports reports) {
  Node* screen = engine.Templates().Instantiate(config.templateName, &engine.Root());
  if (!screen) return false;
  screen->SetAsLastSibling();
  screen->AddComponent<BreakScreen>(std::move(worker), config.countdownSeconds, std::move(reports));
  return true;
}

}  // namespace

SponsoredBreak::SponsoredBreak(Engine& engine, SponsoredBreakConfig config)
    : engine_(engine), config_(std::move(config)), worker_(std::make_shared<detail::BreakWorker>()) {}

SponsoredBreak::~SponsoredBreak() { worker_->Stop(); }

void SponsoredBreak::Load(const RewardedVideoRequest&, std::shared_ptr<RewardedVideoLoadListener> listener) {
  if (!listener) return;
  loaded_ = true;
  worker_->Post(
      [listener] {
        listener->OnLoaded();
        listener->OnCached();
      },
      config_.loadSeconds);
}

void SponsoredBreak::Show(std::shared_ptr<RewardedVideoShowListener> listener) {
  if (!listener) return;
  if (!loaded_) {
    worker_->Post([listener] { listener->OnError(VideoErrorKind::Show, 1, "no video loaded"); });
    return;
  }
  loaded_ = false;
  BreakScreen::Reports reports;
  reports.onReward = [listener] {
    listener->OnVideoComplete();
    listener->OnRewardVerified(true);
  };
  reports.onClosed = [listener](bool rewarded) {
    if (!rewarded) listener->OnRewardVerified(false);
    listener->OnClosed();
  };
  if (!PutUpBreak(engine_, config_, worker_, std::move(reports))) {
    worker_->Post([listener] { listener->OnError(VideoErrorKind::Show, 2, "sponsored break screen missing"); });
    return;
  }
  worker_->Post([listener] { listener->OnShown(); });
}

ShownAdInfo SponsoredBreak::BestShownAdInfo() const { return {"local", "0.00", "sponsored-break"}; }

ChannelAdBreak::ChannelAdBreak(Engine& engine, SponsoredBreakConfig config)
    : engine_(engine), config_(std::move(config)), worker_(std::make_shared<detail::BreakWorker>()) {}

ChannelAdBreak::~ChannelAdBreak() { worker_->Stop(); }

void ChannelAdBreak::Init(std::function<void()> onSuccess, std::function<void(int, std::string)>) {
  if (onSuccess) worker_->Post(std::move(onSuccess));
}

void ChannelAdBreak::ShowRewardedAd(std::function<void()> onRewarded) {
  BreakScreen::Reports reports;
  reports.onReward = std::move(onRewarded);
  if (!PutUpBreak(engine_, config_, worker_, std::move(reports)))
    Log::Error("channel ad stand-in: template \"" + config_.templateName + "\" missing");
}

}  // namespace yh
