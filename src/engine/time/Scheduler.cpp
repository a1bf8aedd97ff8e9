/*
 * Runs delayed calls and routines against a game time and a real time, either summed from the
 * updates or read from a clock. Update moves the times, runs the due calls by deadline, then
 * resumes the routines whose wait is over; RunEndOfFrame handles those waiting for the end of the
 * frame. Finished entries keep their place until Sweep erases them after the outermost pass. Live
 * schedulers register in one shared list, which Current and For read from the newest end.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace yh {

namespace {

// Frame times are sums of float deltas; a deadline reached up to this much
// early still counts, so Wait(1) after sixty 1/60 s frames is due.
constexpr double kEpsilon = 1e-5;

std::vector<Scheduler*>& Instances() {
  static std::vector<Scheduler*> list;
  return list;
}

}  // namespace

struct Scheduler::Impl {
  struct Call {
    const void* owner = nullptr;
    LifeRef life;
    std::string name;
    double deadline = 0;
    std::function<void()> fn;
    bool done = false;
  };
  // One routine tree. Every frame in it points at `state`, so an Entry must not move in memory
  // while its root exists.
  struct Entry {
    const void* owner = nullptr;
    LifeRef life;
    Routine::Handle root;
    detail::RoutineState state;
    bool running = false;
    bool stopped = false;
    bool Live() const { return root && !stopped && life.Alive(); }
  };

  std::vector<Call> calls;
  std::vector<std::unique_ptr<Entry>> routines;
  std::vector<std::size_t> due;  // reused every update
  int depth = 0;                 // nesting of Update/RunEndOfFrame

  // Destroys the frame unless it is on the stack right now; a running frame
  // is destroyed when its resume returns.
  static void Finish(Entry& e) {
    // For a running frame this flag is all that happens; Resume sees it when control comes back
    // and calls Finish again.
    e.stopped = true;
    if (e.running || !e.root) return;
    // Destroying the root also destroys nested routines, since each pending Awaiter lives in its
    // parent's frame and owns the child.
    e.root.destroy();
    e.root = {};
    e.state.predicate = nullptr;
  }

  // Runs the tree from its innermost frame until the next wait or the end. A child that ends hands
  // control straight to its parent, so one resume can pass through several frames.
  static void Resume(Entry& e) {
    e.state.kind = detail::WaitKind::None;
    std::coroutine_handle<> leaf = e.state.leaf;
    e.running = true;
    leaf.resume();
    e.running = false;
    // Only the root's end finishes the tree. A child's exception has been rethrown in its parent
    // by then, so what is left in the root's promise is what no routine caught.
    if (e.root.done()) {
      if (auto err = e.root.promise().error) {
        try {
          std::rethrow_exception(err);
        } catch (const std::exception& ex) {
          Log::Error(std::string("routine stopped by an exception: ") + ex.what());
        } catch (...) {
          Log::Error("routine stopped by an unknown exception");
        }
      }
      // Stopping or losing the owner during the resume could not destroy the running frame, so
      // both cases are settled here.
      Finish(e);
    } else if (e.stopped || !e.life.Alive()) {
      Finish(e);
    }
  }

  // Erasing shifts the positions that Update and RunEndOfFrame index by, so nothing is removed
  // while a pass is active.
  void Sweep() {
    if (depth > 0) return;
    std::erase_if(calls, [](const Call& c) { return c.done || !c.life.Alive(); });
    for (auto& e : routines)
      if (e->root && !e->life.Alive()) Finish(*e);
    std::erase_if(routines, [](const std::unique_ptr<Entry>& e) { return !e->root; });
  }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) { Instances().push_back(this); }

// The host's clock is only remembered here; For() puts it in use.
Scheduler::Scheduler(const SceneHost* host, const Clock* hostClock) : Scheduler() {
  host_ = host;
  hostClock_ = hostClock;
}

Scheduler::~Scheduler() {
  // Leaves the list before destroying frames, so a local's destructor that looks up a scheduler
  // cannot find this one.
  std::erase(Instances(), this);
  for (auto& e : impl_->routines) {
    e->running = false;
    Impl::Finish(*e);
  }
}

Scheduler* Scheduler::Current() { return Instances().empty() ? nullptr : Instances().back(); }

Scheduler* Scheduler::For(const SceneHost* host) {
  // Schedulers created without a host have a null host_, and a null argument would match them.
  if (!host) return nullptr;
  const auto& all = Instances();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->host_ == host) {
      (*it)->SetClock((*it)->hostClock_);
      return *it;
    }
  return nullptr;
}

double Scheduler::Time() const { return clock_ ? clock_->Time() : gameNow_; }
double Scheduler::RealTime() const { return clock_ ? clock_->RealTimeSinceStartup() : realNow_; }

// Moves pending deadlines onto the new time base. With the old time at 10 and the new one at 100,
// a deadline of 12 becomes 102 and is still 2 seconds away. clock_ is assigned last because Time()
// and RealTime() must still give the old values for the shifts.
void Scheduler::SetClock(const Clock* clock) {
  if (clock == clock_) return;
  // Keep what is pending at the same distance from "now".
  const double shift = (clock ? clock->Time() : gameNow_) - Time();
  const double realShift = (clock ? clock->RealTimeSinceStartup() : realNow_) - RealTime();
  for (auto& c : impl_->calls) c.deadline += shift;
  for (auto& e : impl_->routines) {
    if (e->state.kind == detail::WaitKind::GameTime) e->state.deadline += shift;
    if (e->state.kind == detail::WaitKind::RealTime) e->state.deadline += realShift;
  }
  clock_ = clock;
}

void Scheduler::Update(float dt, float realDt) {
  if (clock_) {
    // Copies the clock's times and ignores both deltas, so time the clock has already counted is
    // not added twice.
    gameNow_ = clock_->Time();
    realNow_ = clock_->RealTimeSinceStartup();
  } else {
    if (dt > 0) gameNow_ += dt;
    if (realDt > 0) realNow_ += realDt;
  }
  Impl& im = *impl_;
  ++im.depth;

  // Delayed calls, earliest deadline first; ties keep the order of Invoke.
  im.due.clear();
  // Collects positions rather than references, because a call that runs below may add calls and
  // reallocate the vector. Calls added meanwhile are not in the list and wait for a later update.
  for (std::size_t i = 0; i < im.calls.size(); ++i) {
    const auto& c = im.calls[i];
    if (!c.done && c.deadline <= gameNow_ + kEpsilon) im.due.push_back(i);
  }
  std::stable_sort(im.due.begin(), im.due.end(),
                   [&](std::size_t a, std::size_t b) { return im.calls[a].deadline < im.calls[b].deadline; });
  for (std::size_t k = 0; k < im.due.size(); ++k) {
    auto& c = im.calls[im.due[k]];  // re-read: a call may have added calls
    if (c.done) continue;           // cancelled by an earlier call
    // Marked before it runs, so inside its own function IsInvoking no longer reports this call,
    // and the function may schedule the same name again.
    c.done = true;
    if (!c.life.Alive() || !c.fn) continue;
    // The function moves to a local because `c` may dangle as soon as fn() adds a call.
    auto fn = std::move(c.fn);
    fn();
  }

  // Routines started by a routine in this loop land beyond n and are not resumed again in this
  // pass.
  const std::size_t n = im.routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    Impl::Entry& e = *im.routines[i];
    // A running entry is already on the stack, which happens when a routine itself calls Update; a
    // coroutine must not be resumed while it runs.
    if (!e.root || e.running) continue;
    if (!e.Live()) {
      Impl::Finish(e);
      continue;
    }
    bool ready = false;
    switch (e.state.kind) {
      case detail::WaitKind::GameTime: ready = gameNow_ + kEpsilon >= e.state.deadline; break;
      case detail::WaitKind::RealTime: ready = realNow_ + kEpsilon >= e.state.deadline; break;
      case detail::WaitKind::NextFrame: ready = true; break;
      case detail::WaitKind::Until: ready = !e.state.predicate || e.state.predicate(); break;
      case detail::WaitKind::EndOfFrame:
      case detail::WaitKind::None: break;
    }
    // The predicate may have destroyed the owner.
    if (ready && e.Live()) Impl::Resume(e);
  }
  --im.depth;
  im.Sweep();
}

// Does not advance time. Each entry is visited once, so a routine that awaits EndOfFrame again
// waits for the next call.
void Scheduler::RunEndOfFrame() {
  Impl& im = *impl_;
  ++im.depth;
  const std::size_t n = im.routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    Impl::Entry& e = *im.routines[i];
    if (!e.root || e.running || e.state.kind != detail::WaitKind::EndOfFrame) continue;
    if (e.Live())
      Impl::Resume(e);
    else
      Impl::Finish(e);
  }
  --im.depth;
  im.Sweep();
}

void Scheduler::NextDue(double& gameSeconds, double& realSeconds) const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  double game = kNever, real = kNever;
  for (const auto& c : impl_->calls)
    if (!c.done && c.life.Alive()) game = std::min(game, c.deadline - Time());
  for (const auto& e : impl_->routines) {
    if (!e->Live()) continue;
    switch (e->state.kind) {
      case detail::WaitKind::GameTime: game = std::min(game, e->state.deadline - Time()); break;
      case detail::WaitKind::RealTime: real = std::min(real, e->state.deadline - RealTime()); break;
      case detail::WaitKind::NextFrame:
      case detail::WaitKind::EndOfFrame:
      // These have no deadline to measure, so the caller is told not to sleep at all.
      case detail::WaitKind::Until: game = real = 0; break;
      case detail::WaitKind::None: break;
    }
  }
  // Overdue deadlines give negative distances and are reported as 0, while infinity passes through
  // unchanged. A deadline of 5 at time 3 gives 2.
  gameSeconds = std::max(game, 0.0);
  realSeconds = std::max(real, 0.0);
}

void Scheduler::Invoke(const void* owner, LifeRef life, const std::string& name, float seconds,
                       std::function<void()> fn) {
  if (!life.Alive() || !fn) return;
  // Negative and NaN delays count as 0. Even then the call is only queued, and runs in an update
  // rather than here.
  impl_->calls.push_back({owner, life, name, Time() + (seconds > 0 ? seconds : 0.0), std::move(fn), false});
}

// Marks every call of that name instead of erasing it, because a delayed call may cancel others
// while Update still holds their positions.
void Scheduler::CancelInvoke(const void* owner, const std::string& name) {
  for (auto& c : impl_->calls)
    if (c.owner == owner && c.name == name) c.done = true;
}

void Scheduler::CancelInvokes(const void* owner) {
  for (auto& c : impl_->calls)
    if (c.owner == owner) c.done = true;
}

bool Scheduler::IsInvoking(const void* owner, const std::string& name) const {
  for (auto& c : impl_->calls)
    if (!c.done && c.owner == owner && c.name == name && c.life.Alive()) return true;
  return false;
}

int Scheduler::PendingCalls() const {
  int n = 0;
  for (auto& c : impl_->calls) n += (!c.done && c.life.Alive()) ? 1 : 0;
  return n;
}

void Scheduler::StartRoutine(const void* owner, LifeRef life, Routine routine) {
  if (!routine.Valid() || routine.Done() || !life.Alive()) return;  // the Routine destroys its frame
  // Allocated on its own so that &entry->state stays valid when the vector grows; the root's
  // promise keeps that pointer and nested routines copy it.
  auto entry = std::make_unique<Impl::Entry>();
  entry->owner = owner;
  entry->life = life;
  entry->root = routine.Release();
  entry->state.scheduler = this;
  entry->state.leaf = entry->root;
  entry->root.promise().state = &entry->state;
  Impl::Entry& e = *entry;
  // Stored before the first resume, so a routine that stops its owner's routines in its first
  // stretch is found and marked.
  impl_->routines.push_back(std::move(entry));
  Impl::Resume(e);
}

void Scheduler::StopRoutines(const void* owner) {
  // Entries whose frame is destroyed stay in the vector with a null root until the next Sweep.
  for (auto& e : impl_->routines)
    if (e->owner == owner && e->root) Impl::Finish(*e);
}

void Scheduler::StopAll() {
  for (auto& c : impl_->calls) c.done = true;
  for (auto& e : impl_->routines)
    if (e->root) Impl::Finish(*e);
}

int Scheduler::RunningRoutines() const {
  int n = 0;
  for (auto& e : impl_->routines) n += e->Live() ? 1 : 0;
  return n;
}

}  // namespace yh
