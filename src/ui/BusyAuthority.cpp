#include "ui/BusyAuthority.h"

#include "ui/StageAccess.h"

namespace yh {

BusyAuthority::BusyAuthority() : state_(std::make_shared<State>()) {}

void BusyAuthority::Clear() {
  state_->busy = false;
  state_->holder.clear();
  state_->current = 0;
}

BusyHold::~BusyHold() {
  if (Holding()) Release();
}

void BusyHold::Take() { TakeOn(stage_access::Authority(), holder_); }
void BusyHold::Take(BusyAuthority& authority) { TakeOn(&authority, holder_); }
void BusyHold::Take(const std::string& detail) { TakeOn(stage_access::Authority(), holder_ + " " + detail); }

void BusyHold::TakeOn(BusyAuthority* authority, const std::string& name) {
  if (!authority) {
    state_.reset();
    id_ = 0;
    return;
  }
  BusyAuthority::State& s = *authority->state_;
  id_ = s.next++;
  s.current = id_;
  s.busy = true;
  s.holder = name;
  state_ = authority->state_;
}

void BusyHold::Release() {
  auto s = state_.lock();
  if (!s) {
    // Never taken under the running stage: the flag is the stage's all the
    // same, and handing it back ends the busy time.
    if (BusyAuthority* a = stage_access::Authority()) a->Clear();
    return;
  }
  s->busy = false;
  s->holder.clear();
  s->current = 0;
}

bool BusyHold::Holding() const {
  auto s = state_.lock();
  return s && s->busy && id_ != 0 && s->current == id_;
}

}  // namespace yh
