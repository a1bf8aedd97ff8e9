#include "engine/time/Clock.h"

namespace yh {

void Clock::Tick(float dt) {
  if (!(dt > 0)) dt = 0;  // also catches NaN
  ++frames_;
  unscaledDelta_ = dt;
  realTime_ += dt;
  delta_ = paused_ ? 0.f : dt;
  time_ += delta_;
}

}  // namespace yh
