#pragma once
// The game's own timer component. It measures a duration on the engine's
// fixed steps (or, in clock mode, on the clock), reports progress through an
// update callback, calls the completion callback at the end, and then
// restarts, stays idle or destroys the object it lives on.
//
// Modes, in the order they are chosen each fixed step:
//   fraction   (isChangeTimeScale) now += step * timeScale; update(now/target)
//   per-second (typeIsRealTime)    now += step * timeScale; update once a second
//                                  with now (or target - now when counting down)
//   clock      (otherwise)         now = clock - paused time - start; update(now/target)
// Both step modes follow the fixed steps, which stop with game time; only the
// clock mode reads the clock (real time since start-up when isIgnoreTimeScale).
//
// The timer pauses itself while the application is suspended and continues
// on resume; a timer the game had paused itself stays paused.
//
// Callbacks run on the main thread from FixedUpdate. They are plain
// functions: whoever passes one ties it to its own lifetime (they are never
// run once this component is destroyed).
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace yh {

class Clock;

class SelfTimer : public Component {
 public:
  using CompleteEvent = std::function<void()>;
  using UpdateEvent = std::function<void(float)>;

  // A new empty node of that name carrying a timer: under `parent`, or under
  // the current engine's root. nullptr (and an error line) without an engine.
  static SelfTimer* createTimer(const std::string& gobjName, Node* parent = nullptr);

  // Starts timing `time` seconds. A running timing is completed first (its
  // completion runs). Empty callbacks keep the ones given before.
  void startTiming(float time, CompleteEvent onCompleted = {}, UpdateEvent update = {},
                   bool isIgnoreTimeScale = true, bool isRepeate = false, bool isDestory = true,
                   bool isSecond = true, bool isCountDown = false);
  // Prepares a timing without starting it (also clears timeSecond).
  void InitTimer(float time, CompleteEvent onCompleted = {}, UpdateEvent update = {},
                 bool isIgnoreTimeScale = true, bool isRepeate = false, bool isDestory = true,
                 bool isSecond = true, bool isCountDown = false);
  void pauseTimer();
  void connitueTimer();
  // Finishes now: the completion runs, then the timer ends (and its object
  // is destroyed when isDestory).
  void Complete();
  void reStartTimer();
  void SetTime(float time);
  float GetLeftTime() const;
  void changeTargetTime(float time);
  void AddTargetTimer(float value);

  bool IsTimer() const { return isTimer; }
  bool IsEnd() const { return isEnd; }
  bool IsRepeate() const { return isRepeate; }
  void SetRepeate(bool v) { isRepeate = v; }
  float Now() const { return now; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float v) { timeScale = v; }
  bool IsChangeTimeScale() const { return isChangeTimeScale; }
  void SetChangeTimeScale(bool v) { isChangeTimeScale = v; }
  // The clock this timer reads: real time since start-up, or game time.
  float Time_() const;

  bool isLog = true;

  void Awake() override;
  void FixedUpdate(float step) override;

 private:
  void Store(float time, CompleteEvent onCompleted, UpdateEvent update, bool isIgnoreTimeScale,
             bool isRepeate, bool isDestory, bool isSecond, bool isCountDown);
  // The timing reached its target: completion, then repeat or end.
  void Finish();
  // Ends the timing; destroys the object when isDestory and `mayDestroy`.
  void destory(bool mayDestroy = true);
  const Clock* GetClockOrNull() const;

  UpdateEvent updateEvent;
  CompleteEvent onCompleted;
  bool typeIsRealTime = false;
  float timeSecond = 1;
  float timeTarget = 0;
  float timeStart = 0;
  float timeNow = 0;
  float offsetTime = 0;
  bool isTimer = false;
  bool isCountDown = false;
  bool isDestory = false;
  bool isEnd = true;
  bool isIgnoreTimeScale = true;
  bool isRepeate = false;
  float now = 0;
  float timeScale = 1;
  bool isChangeTimeScale = false;
  float _pauseTime = 0;
  bool pausedBySuspend_ = false;
  // Bumped by every start, so a completion can tell that it started a new timing.
  unsigned startCount_ = 0;
};

}  // namespace yh
