/*
 * Times a duration and reports on it through callbacks. A start stores the settings and raises
 * isTimer; FixedUpdate then advances now in one of three modes, calls the update callback and, at
 * the target, Finish, which runs the completion and repeats or ends. isTimer means running and
 * isEnd means over, and pausing clears only the first. Callbacks may destroy, pause or restart the
 * timer, so its state is checked again after them.
 */
#include "ui/SelfTimer.h"

#include <algorithm>
#include <sstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace yh {

namespace {

float Fraction(float now, float target) {
  if (target <= 0) return 1.f;  // a zero-length timing is complete at once
  return std::clamp(now / target, 0.f, 1.f);
}

}  // namespace

SelfTimer* SelfTimer::createTimer(const std::string& gobjName, Node* parent) {
  if (!parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
      Log::Error("SelfTimer::createTimer(\"" + gobjName + "\"): no engine");
      return nullptr;
    }
    parent = &engine->Root();
  }
  Node* node = parent->CreateChild(gobjName);
  return node->AddComponent<SelfTimer>();
}

void SelfTimer::Awake() {
  Listen<AppSuspendEvent>([this](const AppSuspendEvent& e) {
    if (e.suspended) {
      if (isTimer) {
        pauseTimer();
        pausedBySuspend_ = true;
      }
    } else if (pausedBySuspend_) {
      pausedBySuspend_ = false;
      connitueTimer();
    }
  });
}

const Clock* SelfTimer::GetClockOrNull() const {
  if (Engine* e = GetEngine()) return &e->GetClock();
  if (Engine* e = Engine::Current()) return &e->GetClock();
  return nullptr;
}

float SelfTimer::Time_() const {
  const Clock* clock = GetClockOrNull();
  if (!clock) return 0;
  return static_cast<float>(isIgnoreTimeScale ? clock->RealTimeSinceStartup() : clock->Time());
}

void SelfTimer::Store(float time, CompleteEvent complete, UpdateEvent update, bool ignoreTimeScale,
                      bool repeate, bool destroy, bool second, bool countDown) {
  typeIsRealTime = second;
  timeTarget = time;
  if (complete) onCompleted = std::move(complete);
  if (update) updateEvent = std::move(update);
  isIgnoreTimeScale = ignoreTimeScale;
  isRepeate = repeate;
  isDestory = destroy;
  isCountDown = countDown;
}

void SelfTimer::startTiming(float time, CompleteEvent complete, UpdateEvent update, bool ignoreTimeScale,
                            bool repeate, bool destroy, bool second, bool countDown) {
  if (IsDestroyed()) return;
  if (isTimer) {
    Log::Error("IsTimer");
    // The old timing's completion runs, but the object stays: it is about to
    // time again.
    isTimer = false;
    // isTimer is already down, so a completion that itself calls startTiming does not enter this
    // branch again.
    if (onCompleted) onCompleted();
    if (IsDestroyed()) return;
    destory(false);
  }
  Store(time, std::move(complete), std::move(update), ignoreTimeScale, repeate, destroy, second, countDown);
  timeStart = Time_();
  offsetTime = 0;
  isEnd = false;
  isTimer = true;
  now = 0;
  // Forgets a suspend pause of the old timing; otherwise the next resume could continue this one
  // after the game had paused it.
  pausedBySuspend_ = false;
  ++startCount_;
}

void SelfTimer::InitTimer(float time, CompleteEvent complete, UpdateEvent update, bool ignoreTimeScale,
                          bool repeate, bool destroy, bool second, bool countDown) {
  // isEnd is left alone: on a fresh timer it is still true, so connitueTimer refuses and
  // reStartTimer or startTiming must set it going.
  Store(time, std::move(complete), std::move(update), ignoreTimeScale, repeate, destroy, second, countDown);
  timeSecond = 0;
  timeStart = Time_();
  offsetTime = 0;
  now = 0;
}

void SelfTimer::FixedUpdate(float step) {
  if (!isTimer) return;
  if (isChangeTimeScale) {
    now += step * timeScale;
    if (updateEvent) updateEvent(Fraction(now, timeTarget));
    if (IsDestroyed() || !isTimer) return;
    if (now >= timeTarget) Finish();
  } else if (typeIsRealTime) {
    now += step * timeScale;
    timeSecond += step * timeScale;
    // A new timer that skipped InitTimer has timeSecond at 1, so its first step reports at once:
    // with 0.02 steps, a countdown from 10 first gives 9.98.
    if (timeSecond >= 1) {
      timeSecond = 0;
      if (updateEvent) updateEvent(isCountDown ? timeTarget - now : now);
      if (IsDestroyed() || !isTimer) return;
    }
    if (now >= timeTarget) Finish();
  } else {
    // Started at 10, paused from 12 to 15 and read at 17: offsetTime is 3, timeNow 14 and now 4.
    timeNow = Time_() - offsetTime;
    now = timeNow - timeStart;
    if (updateEvent) updateEvent(Fraction(now, timeTarget));
    if (IsDestroyed() || !isTimer) return;
    if (now > timeTarget) Finish();
  }
}

void SelfTimer::Finish() {
  isTimer = false;
  const unsigned started = startCount_;
  if (onCompleted) onCompleted();
  if (IsDestroyed()) return;
  // A completion that started a new timing keeps it.
  if (startCount_ != started) return;
  if (isRepeate)
    reStartTimer();
  else
    destory();
}

// Unlike Finish, this ends the timing even when isRepeate is set.
void SelfTimer::Complete() {
  if (IsDestroyed()) return;
  isTimer = false;
  const unsigned started = startCount_;
  if (onCompleted) onCompleted();
  if (IsDestroyed() || startCount_ != started) return;
  destory();
}

void SelfTimer::destory(bool mayDestroy) {
  Log::Warning("计时结束!!!!");
  isTimer = false;
  isEnd = true;
  if (isDestory && mayDestroy) {
    Log::Info("销毁");
    if (Engine* e = GetEngine()) e->Destroy(GetNode());
  }
}

// Turns repeating on whatever was set before, so a timing restarted by a caller repeats too,
// unless SetRepeate(false) follows.
void SelfTimer::reStartTimer() {
  timeStart = Time_();
  offsetTime = 0;
  now = 0;
  isRepeate = true;
  isTimer = true;
  isEnd = false;
}

void SelfTimer::pauseTimer() {
  if (isEnd) {
    if (isLog) Log::Warning("计时已经结束！");
    return;
  }
  if (isTimer) {
    isTimer = false;
    _pauseTime = Time_();
  }
}

void SelfTimer::connitueTimer() {
  if (isEnd) {
    if (isLog) Log::Warning("计时已经结束！请从新计时！");
    return;
  }
  if (!isTimer) {
    offsetTime += Time_() - _pauseTime;
    isTimer = true;
  }
}

void SelfTimer::SetTime(float time) {
  std::ostringstream text;
  text << "Set power timer time " << time;
  Log::Info(text.str());
  // Holds only in the two step modes; clock mode works now out afresh at its next step.
  now = time;
}

// The inner max keeps the clamp bounds in order for a negative target; a target of 10 with now at
// 12 leaves 0.
float SelfTimer::GetLeftTime() const { return std::clamp(timeTarget - now, 0.f, std::max(timeTarget, 0.f)); }

void SelfTimer::changeTargetTime(float time) { timeTarget += time; }

void SelfTimer::AddTargetTimer(float value) { timeTarget += value; }

}  // namespace yh
