#pragma once
// Frame clock. Game time stops while paused (the application is suspended or
// the game is paused); real time always runs. In headless runs the clock is
// simulated: whoever drives the frames calls Tick(dt), so real time is the sum
// of the ticks too and every run is deterministic.

namespace yh {

class Clock {
 public:
  Clock() = default;

  // One frame of dt seconds (negative values count as 0).
  void Tick(float dt);

  double Time() const { return time_; }  // game time, seconds
  double RealTimeSinceStartup() const { return realTime_; }
  float DeltaTime() const { return delta_; }  // game delta of the last tick (0 while paused)
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  long long FrameCount() const { return frames_; }

  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

 private:
  double time_ = 0;
  double realTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  long long frames_ = 0;
  bool paused_ = false;
};

}  // namespace yh
