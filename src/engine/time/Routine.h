#pragma once
// Routines: long procedures written as C++20 coroutines that wait on game
// time, real time, the end of the frame or a condition, and can await other
// routines. A routine is owned by a component (Component::StartRoutine) and
// runs on the scheduler; it is never resumed after its owner is destroyed or
// stopped: its frame is destroyed instead, so the locals' destructors run but
// no line after the pending co_await does.
//
//   Routine Blink() {
//     for (int i = 0; i < 3; ++i) { Hide(); co_await Wait(0.2f); Show(); co_await Wait(0.2f); }
//     co_await FadeAll();  // another Routine, run to its end first
//   }
//
// A routine starts running when StartRoutine is called and goes on until its
// first wait. Exceptions thrown inside are logged and end the routine tree.
#include "engine/core/Coroutine.h"
#include <exception>
#include <functional>

namespace yh {

class Scheduler;

namespace detail {

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

// What the innermost running frame of one routine tree is waiting for. Owned
// by the scheduler; every nested frame points at its root's state.
struct RoutineState {
  WaitKind kind = WaitKind::None;
  double deadline = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> leaf;  // the frame to resume
  const Scheduler* scheduler = nullptr;
};

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return h_ && h_.done(); }

  // Awaiting a routine runs it (from its start) until it ends; the awaiting
  // routine then goes on. An exception inside it rethrows in the awaiter.
  struct Awaiter {
    Handle child;
    ~Awaiter();
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && {
    Awaiter a{h_};
    h_ = {};
    return a;
  }

  // For the scheduler: takes the frame out of this object.
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Waits `seconds` of game time (stops while the game is paused); resumes on
// the first scheduler update at or after the deadline, so Wait(0) waits for
// the next update.
struct WaitAwaiter {
  detail::WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const;
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);
WaitAwaiter WaitRealtime(float seconds);       // real time: runs while paused
WaitAwaiter NextFrame();                        // the next scheduler update
WaitAwaiter EndOfFrame();                       // this frame, after every update
WaitAwaiter WaitUntil(std::function<bool()> predicate);  // checked each update; no wait when already true

}  // namespace yh
