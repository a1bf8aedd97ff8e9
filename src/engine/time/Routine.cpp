/*
 * Implements the ownership of coroutine frames and the awaiters that suspend them. Awaiting a
 * routine starts the child and links it back to its parent, while awaiting a wait records the
 * condition and the innermost frame in the state shared by the whole tree. The scheduler reads
 * that state to decide when to resume.
 */
#include "engine/time/Routine.h"

#include <cassert>

#include "engine/time/Scheduler.h"

namespace yh {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// Also runs after a normal await: the child stays suspended at its final suspend point, so its
// frame has to be destroyed here.
Routine::Awaiter::~Awaiter() {
  // Destroying the parent's frame mid-await destroys the child with it.
  if (child) child.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  auto& p = child.promise();
  // Sharing the root's state lets a wait at any depth reach the scheduler.
  p.state = parent.promise().state;
  p.continuation = parent;
  return child;  // run the child now; it resumes the parent when it ends
}

// The child is null when an empty Routine was awaited.
void Routine::Awaiter::await_resume() {
  if (child && child.promise().error) {
    auto e = child.promise().error;
    child.promise().error = nullptr;
    std::rethrow_exception(e);
  }
}

bool WaitAwaiter::await_ready() const {
  if (kind == detail::WaitKind::Until) return !predicate || predicate();
  return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  detail::RoutineState* s = h.promise().state;
  assert(s && "a routine must run on a scheduler (Component::StartRoutine)");
  if (!s) return;
  s->kind = kind;
  // Resuming the leaf rather than the root continues the innermost routine; its parents follow
  // through their continuations.
  s->leaf = h;
  s->predicate = nullptr;
  switch (kind) {
    // At time 10, Wait(0.5f) sets the deadline to 10.5.
    case detail::WaitKind::GameTime: s->deadline = (s->scheduler ? s->scheduler->Time() : 0) + seconds; break;
    case detail::WaitKind::RealTime: s->deadline = (s->scheduler ? s->scheduler->RealTime() : 0) + seconds; break;
    case detail::WaitKind::Until: s->predicate = predicate; break;
    default: break;
  }
}

// The comparison is false for NaN too, so that also becomes a wait of 0.
WaitAwaiter Wait(float seconds) { return {detail::WaitKind::GameTime, seconds > 0 ? seconds : 0.0, {}}; }
WaitAwaiter WaitRealtime(float seconds) { return {detail::WaitKind::RealTime, seconds > 0 ? seconds : 0.0, {}}; }
WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0, {}}; }
WaitAwaiter EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0, {}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {detail::WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace yh
