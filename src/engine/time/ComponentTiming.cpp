// Component's delayed calls and routines, kept here so that the scene library
// does not need to know the scheduler.
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneHost.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace yh {

namespace {

// A component with a host uses only that host's scheduler and gets null if there is none; the
// newest scheduler serves just the components without a host. Callers must handle null.
Scheduler* SchedulerOf(const Component* c) {
  if (SceneHost* host = c->Host()) return Scheduler::For(host);
  return Scheduler::Current();
}

}  // namespace

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  if (IsDestroyed()) return;  // a dead component schedules nothing
  Scheduler* s = SchedulerOf(this);
  if (!s) {
    Log::Error("Invoke(\"" + name + "\") dropped: no scheduler");
    return;
  }
  // Life() lets the scheduler drop the call once the component is gone; the address is only the
  // key for cancelling.
  s->Invoke(this, Life(), name, seconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  if (Scheduler* s = SchedulerOf(this)) s->CancelInvoke(this, name);
}

void Component::CancelInvoke() {
  if (Scheduler* s = SchedulerOf(this)) s->CancelInvokes(this);
}

bool Component::IsInvoking(const std::string& name) const {
  Scheduler* s = SchedulerOf(this);
  return s && !IsDestroyed() && s->IsInvoking(this, name);
}

// On the early returns the parameter's destructor frees the frame. Since a routine starts
// suspended, none of its body has run by then.
void Component::StartRoutine(Routine routine) {
  if (IsDestroyed()) return;
  Scheduler* s = SchedulerOf(this);
  if (!s) {
    Log::Error("StartRoutine dropped: no scheduler");
    return;
  }
  s->StartRoutine(this, Life(), std::move(routine));
}

// Also usable from inside one of the component's own routines: that one ends at its next
// suspension.
void Component::StopAllRoutines() {
  if (Scheduler* s = SchedulerOf(this)) s->StopRoutines(this);
}

}  // namespace yh
