#pragma once
// Delayed calls and routines. Everything scheduled here carries its owner's
// LifeRef and is dropped, never run, once that lifetime ends; owners are also
// identified by address so that they can cancel by name.
//
// Timing: Update(dt) first advances the scheduler's clocks, then runs every
// delayed call and resumes every routine whose deadline has come (in the
// order they were scheduled). Calls and routines scheduled during an update
// wait at least until the next one. RunEndOfFrame() resumes the routines that
// awaited EndOfFrame(), after every other part of the frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace yh {

class Routine;
class Clock;
class SceneHost;

class Scheduler {
 public:
  Scheduler();
  // The scheduler of an engine (host): For(host) finds it, and it follows
  // hostClock from the first call or routine an owner of that engine makes.
  Scheduler(const SceneHost* host, const Clock* hostClock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The most recently created scheduler still alive (for owners with no engine).
  static Scheduler* Current();
  // The scheduler serving host, on the host's clock (nullptr: none).
  static Scheduler* For(const SceneHost* host);

  void Update(float dt) { Update(dt, dt); }
  // realDt keeps running while the game is paused (WaitRealtime).
  void Update(float dt, float realDt);
  void RunEndOfFrame();

  // "Now" for new deadlines. With a clock this is the clock's time, so a call
  // made in the middle of a frame counts from that frame's time, not from the
  // previous scheduler update. Without one it is the sum of the updates.
  double Time() const;
  double RealTime() const;
  // The engine's clock; Update then follows it instead of summing deltas.
  void SetClock(const Clock* clock);

  // --- delayed calls
  void Invoke(const void* owner, LifeRef life, const std::string& name, float seconds,
              std::function<void()> fn);
  void CancelInvoke(const void* owner, const std::string& name);
  void CancelInvokes(const void* owner);
  bool IsInvoking(const void* owner, const std::string& name) const;
  int PendingCalls() const;  // live, not yet run

  // --- routines
  // Runs the routine at once until its first wait. An empty routine is ignored.
  void StartRoutine(const void* owner, LifeRef life, Routine routine);
  void StopRoutines(const void* owner);
  void StopAll();  // every routine and delayed call
  int RunningRoutines() const;

  // How long until something here is due, for a frame loop that sleeps:
  // `gameSeconds` until the next delayed call or game-time wait, and
  // `realSeconds` until the next real-time wait (each infinity when there is
  // none). A routine waiting for the next frame, the end of a frame or a
  // condition is due at once (both 0).
  void NextDue(double& gameSeconds, double& realSeconds) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  const Clock* clock_ = nullptr;
  const SceneHost* host_ = nullptr;
  const Clock* hostClock_ = nullptr;
  double gameNow_ = 0;
  double realNow_ = 0;
};

}  // namespace yh
