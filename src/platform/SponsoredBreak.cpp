#include "platform/SponsoredBreak.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace detail {

// One thread that runs reports at or after their due (real) time, in order.
// The thread owns what it works on (State), so that a report stuck in a slow
// service can be left behind: quitting never waits on it for long.
class BreakWorker {
 public:
  using Clock = std::chrono::steady_clock;
  // How long Stop waits for a report in progress before leaving it.
  static constexpr auto kStopDeadline = std::chrono::milliseconds(300);

  BreakWorker() : state_(std::make_shared<State>()) {
    thread_ = std::thread([s = state_] { Run(*s); });
  }
  ~BreakWorker() { Stop(); }

  void Post(std::function<void()> fn, float delaySeconds = 0) {
    State& s = *state_;
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.stopping) return;
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(delaySeconds));
    // Keep the queue ordered by due time; equal times keep posting order.
    auto it = s.jobs.begin();
    while (it != s.jobs.end() && it->due <= due) ++it;
    s.jobs.insert(it, Job{due, std::move(fn)});
    s.wake.notify_one();
  }

  // Drops what is still queued and lets the thread go: joined when it ends
  // within the deadline, detached (still holding its state) when a report
  // in progress is slow. Safe to call twice.
  void Stop() {
    State& s = *state_;
    std::deque<Job> dropped;
    bool ended;
    {
      std::unique_lock<std::mutex> lock(s.mutex);
      s.stopping = true;
      dropped.swap(s.jobs);
      s.wake.notify_all();
      ended = thread_.get_id() == std::this_thread::get_id() ||
              s.exited.wait_for(lock, kStopDeadline, [&] { return s.ended; });
    }
    if (!thread_.joinable() || thread_.get_id() == std::this_thread::get_id()) return;
    if (ended) {
      thread_.join();
    } else {
      Log::Warning("广告服务迟迟不结束，退出时不再等它");
      thread_.detach();
    }
  }

 private:
  struct Job {
    Clock::time_point due;
    std::function<void()> fn;
  };
  struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    std::deque<Job> jobs;
    bool stopping = false;
    bool ended = false;
  };

  static void Run(State& s) {
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stopping) {
      if (s.jobs.empty()) {
        s.wake.wait(lock);
        continue;
      }
      if (Clock::now() < s.jobs.front().due) {
        s.wake.wait_until(lock, s.jobs.front().due);
        continue;
      }
      std::function<void()> fn = std::move(s.jobs.front().fn);
      s.jobs.pop_front();
      lock.unlock();
      fn();  // listeners never throw across here: they only queue work
      fn = nullptr;  // its captures go here, not after a detach
      lock.lock();
    }
    s.ended = true;
    s.exited.notify_all();
  }

  std::shared_ptr<State> state_;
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
    if (countdown_) countdown_->text = UiText("ad.thanks", "感谢观看");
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
    std::string line = UiText("ad.closeIn", "{n} 秒后可关闭");
    if (auto at = line.find("{n}"); at != std::string::npos) line.replace(at, 3, std::to_string(whole));
    countdown_->text = line;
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
