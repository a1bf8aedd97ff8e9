#include "engine/time/Scheduler.h"

namespace yh {

struct Scheduler::Impl {};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;
void Scheduler::Update(float dt, float realDt) {
  gameNow_ += dt;
  realNow_ += realDt;
}
void Scheduler::RunEndOfFrame() {}

}  // namespace yh
