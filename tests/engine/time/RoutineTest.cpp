/*
 * Drives the engine's coroutine routines, named delayed calls, clock and idle query by hand,
 * stepping time with Frame and Advance instead of a real loop. Most components here append short
 * strings to a trail owned by the test, and comparing the whole trail proves the order of events
 * as well as the absence of any that must not happen. Most tests go through a full Engine, while
 * the scheduler and clock tests use those classes alone. The last group asks the engine how long
 * it could sleep, adding and removing waits and checking the answer after each change.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace yh {
namespace {

using Trail = std::vector<std::string>;

// Records into a trail that outlives it, so a test can see what ran after
// the component was destroyed.
struct Guard {
  Trail* trail;
  const char* what;
  // Runs whether the body finished or the coroutine was dropped while suspended, so this entry
  // without a "resumed" one means the wait was abandoned and its frame freed.
  ~Guard() { trail->push_back(what); }
};

// The routines are member coroutines, so their frames keep only a pointer to this object. Resuming
// one after the component is gone would read freed memory, which is why several tests check that
// it never happens.
class Probe : public Component {
 public:
  explicit Probe(Trail* trail) : trail_(trail) {}
  Trail* trail_;
  bool ready = false;

  // Passes through three kinds of wait in turn: a timer, a nested routine and a condition. "d" can
  // only follow "c", because the outer body stays suspended until Inner has run to its end.
  Routine Steps() {
    trail_->push_back("a");
    co_await Wait(0.5f);
    trail_->push_back("b");
    co_await Inner();
    trail_->push_back("d");
    co_await WaitUntil([this] { return ready; });
    trail_->push_back("e");
  }
  Routine Inner() {
    co_await Wait(0.25f);
    trail_->push_back("c");
  }
  Routine Guarded() {
    Guard g{trail_, "frame destroyed"};
    co_await Wait(1);
    trail_->push_back("resumed");
  }
  // Destroys its own node while its body is still executing, so the node and this frame must
  // survive until the routine gives control back at the wait.
  Routine DestroySelf() {
    trail_->push_back("destroying");
    GetEngine()->Destroy(GetNode());
    co_await Wait(0.1f);
    trail_->push_back("resumed after destroy");
  }
  // Holds one guard in each of two nested frames, so the trail also shows the order in which a
  // suspended chain is torn down.
  Routine Nested() {
    Guard g{trail_, "outer destroyed"};
    co_await Deep();
    trail_->push_back("outer resumed");
  }
  Routine Deep() {
    Guard g{trail_, "inner destroyed"};
    co_await Wait(1);
    trail_->push_back("inner resumed");
  }
  // The wait comes first so that the throw happens in a resume made by the scheduler and not
  // inside StartRoutine.
  Routine Throws() {
    co_await Wait(0.1f);
    throw std::runtime_error("broken step");
  }
};

// Members initialise from top to bottom: the probe needs the node, and the node needs the engine,
// so this order has to stay.
struct RoutineTest : ::testing::Test {
  Engine engine;
  Trail trail;
  Node* node = engine.Root().CreateChild("Probe");
  Probe* probe = node->AddComponent<Probe>(&trail);
};

TEST_F(RoutineTest, WaitsNestedRoutinesAndConditions) {
  probe->StartRoutine(probe->Steps());
  EXPECT_EQ(trail, Trail{"a"});  // runs at once up to its first wait
  // 0.45 s is short of the 0.5 s wait and 0.55 s is past it. The inner 0.25 s then starts no later
  // than 0.55 s, so it is over by 0.85 s.
  engine.Advance(0.45f);
  EXPECT_EQ(trail, Trail{"a"});
  engine.Advance(0.1f);
  EXPECT_EQ(trail, (Trail{"a", "b"}));
  engine.Advance(0.3f);
  EXPECT_EQ(trail, (Trail{"a", "b", "c", "d"}));
  // A whole second passes with the flag still false: a condition wait does not give up with time.
  engine.Advance(1);
  EXPECT_EQ(trail.size(), 4u);
  probe->ready = true;
  engine.Frame(1.f / 60);
  EXPECT_EQ(trail.back(), "e");
  EXPECT_EQ(engine.Timers().RunningRoutines(), 0);
}

TEST_F(RoutineTest, GameTimeWaitsStopWhileSuspendedRealTimeWaitsDoNot) {
  Scheduler& s = engine.Timers();
  // A coroutine lambda reaches its captures through the closure object, so the closure must live
  // as long as the routine. Keeping both lambdas as named locals does that; a temporary would be
  // gone after the first suspension.
  auto game = [&]() -> Routine {
    co_await Wait(0.5f);
    trail.push_back("game");
  };
  auto real = [&]() -> Routine {
    co_await WaitRealtime(0.5f);
    trail.push_back("real");
  };
  s.StartRoutine(probe, probe->Life(), game());
  s.StartRoutine(probe, probe->Life(), real());
  engine.SetSuspended(true);
  // The real-time wait of 0.5 s ends within this second. The game-time one uses up nothing and
  // still needs its full 0.5 s, hence the 0.55 s after resuming.
  engine.Advance(1);
  EXPECT_EQ(trail, Trail{"real"});
  engine.SetSuspended(false);
  engine.Advance(0.55f);
  EXPECT_EQ(trail, (Trail{"real", "game"}));
}

TEST_F(RoutineTest, DestroyedComponentNeverResumesAndItsFramesAreFreed) {
  probe->StartRoutine(probe->Guarded());
  probe->StartRoutine(probe->Nested());
  probe->Invoke("Later", 0.5f, [&] { trail.push_back("invoked"); });
  // Stops short of all the deadlines (0.5 s and 1 s), so everything is still pending when the node
  // goes. The 2 s afterwards would fire whatever had been left behind.
  engine.Advance(0.2f);
  engine.Destroy(node);
  engine.Advance(2);
  // Within a nested chain the inner frame is released before the outer one that awaits it.
  EXPECT_EQ(trail, (Trail{"frame destroyed", "inner destroyed", "outer destroyed"}));
  EXPECT_EQ(engine.Timers().RunningRoutines(), 0);
  EXPECT_EQ(engine.Timers().PendingCalls(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
  probe->StartRoutine(probe->DestroySelf());
  engine.Advance(1);  // the node is freed at the end of the first frame
  EXPECT_EQ(trail, Trail{"destroying"});
  EXPECT_EQ(engine.Root().ChildCount(), 0);
}

TEST_F(RoutineTest, StopAllRoutinesAndExceptions) {
  ScopedLogCapture log;
  probe->StartRoutine(probe->Guarded());
  // The frame is freed within this call; the trail is checked without stepping the engine.
  probe->StopAllRoutines();
  EXPECT_EQ(trail, Trail{"frame destroyed"});
  probe->StartRoutine(probe->Throws());
  // The exception must not escape from Advance: it is logged as an error and ends that routine
  // only.
  engine.Advance(0.5f);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "broken step"));
  EXPECT_EQ(engine.Timers().RunningRoutines(), 0);
  probe->StartRoutine(Routine());  // empty: ignored
}

TEST_F(RoutineTest, DelayedCallsByName) {
  probe->Invoke("ShowWord", 1, [&] { trail.push_back("word"); });
  probe->Invoke("Hide", 1, [&] { trail.push_back("hide"); });
  probe->Invoke("Hide", 2, [&] { trail.push_back("hide again"); });
  // Names need not be unique, and one cancel drops both pending "Hide" calls. The time stepped in
  // this test adds up to 2.25 s, so the final trail also proves that the one due at 2 s never ran.
  probe->CancelInvoke("Hide");
  EXPECT_TRUE(probe->IsInvoking("ShowWord"));
  EXPECT_FALSE(probe->IsInvoking("Hide"));
  engine.Advance(0.9f);
  EXPECT_TRUE(trail.empty());
  engine.Advance(0.2f);
  EXPECT_EQ(trail, Trail{"word"});
  EXPECT_FALSE(probe->IsInvoking("ShowWord"));

  // A call may schedule more; cancelling everything drops them all.
  probe->Invoke("Chain", 0.1f, [&] {
    trail.push_back("chain");
    probe->Invoke("Chain", 0.1f, [&] { trail.push_back("chain 2"); });
  });
  // The first call fires between 0.1 and 0.15 s and asks for another 0.1 s, so the second is still
  // pending here under the same name.
  engine.Advance(0.15f);
  EXPECT_TRUE(probe->IsInvoking("Chain"));
  probe->CancelInvoke();
  engine.Advance(1);
  EXPECT_EQ(trail, (Trail{"word", "chain"}));
}

TEST_F(RoutineTest, DelayedCallsRunInDeadlineOrderWithinOneFrame) {
  // Asked for first but due last, so deadlines decide the order. The two calls with equal
  // deadlines keep the order in which they were asked for.
  probe->Invoke("late", 0.3f, [&] { trail.push_back("late"); });
  probe->Invoke("early", 0.1f, [&] { trail.push_back("early"); });
  probe->Invoke("same", 0.1f, [&] { trail.push_back("same"); });
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  EXPECT_EQ(trail, (Trail{"early", "same", "late"}));
}

// Order inside one frame: component updates, delayed calls, tweens, then the
// routines waiting for the end of the frame.
class FrameOrder : public Component {
 public:
  explicit FrameOrder(Trail* trail) : trail_(trail) {}
  // Everything is requested with no delay so that it all lands in one frame and only the engine's
  // phases can order it. The routine is started first, yet its entry has to come last.
  void Start() override {
    StartRoutine(AtEnd());
    Invoke("call", 0, [this] { trail_->push_back("invoke"); });
    Tw::Fade(image_ = GetNode()->AddComponent<Image>(), 0, 0).OnComplete([this] { trail_->push_back("tween"); });
  }
  void Update(float) override {
    // Writes only into an empty trail. If anything ran before the updates, "update" would be
    // missing and the comparison would fail.
    if (trail_->empty()) trail_->push_back("update");
  }
  Routine AtEnd() {
    co_await EndOfFrame();
    trail_->push_back("end of frame");
    co_await EndOfFrame();  // awaited during the end of a frame: the next one
    trail_->push_back("next end of frame");
  }
  Trail* trail_;
  Image* image_ = nullptr;
};

TEST(FrameOrderTest, EndOfFrameResumesAfterUpdatesCallsAndTweens) {
  Engine engine;
  Trail trail;
  engine.Root().CreateChild("O")->AddComponent<FrameOrder>(&trail);
  engine.Frame(1.f / 60);
  EXPECT_EQ(trail, (Trail{"update", "invoke", "tween", "end of frame"}));
  engine.Frame(1.f / 60);
  EXPECT_EQ(trail.back(), "next end of frame");
}

// A call or wait asked for in the middle of a frame counts from that frame's
// time, not from the scheduler's previous update.
class MidFrame : public Component {
 public:
  explicit MidFrame(std::vector<long long>* frames) : frames_(frames) {}
  void Update(float) override {
    if (asked_) return;
    asked_ = true;
    Invoke("x", 0.5f, [this] { frames_->push_back(GetEngine()->GetClock().FrameCount()); });
    StartRoutine(Waits());
  }
  Routine Waits() {
    co_await Wait(0.5f);
    frames_->push_back(GetEngine()->GetClock().FrameCount());
  }
  std::vector<long long>* frames_;
  bool asked_ = false;
};

TEST(FrameOrderTest, MidFrameDeadlinesCountFromThatFrame) {
  Engine engine;
  std::vector<long long> frames;
  engine.Root().CreateChild("M")->AddComponent<MidFrame>(&frames);
  // Counting from the previous update at t = 0 would make both due at 0.5 and give frame 5 instead
  // of 6.
  for (int i = 0; i < 10; ++i) engine.Frame(0.1f);
  EXPECT_EQ(frames, (std::vector<long long>{6, 6}));  // asked at frame 1 (t = 0.1), due at t = 0.6
}

TEST(SchedulerTest, EndedLifetimeDropsCallsAndRoutinesWithoutAnEngine) {
  Scheduler s;
  Trail trail;
  Lifetime owner;
  // Only the address matters: it is the key under which the scheduler files the owner's calls and
  // routines.
  int key = 0;
  auto routine = [&]() -> Routine {
    Guard g{&trail, "freed"};
    co_await NextFrame();
    trail.push_back("frame 1");
    co_await Wait(10);
    trail.push_back("never");
  };
  s.StartRoutine(&key, owner.Ref(), routine());
  s.Invoke(&key, owner.Ref(), "x", 1, [&] { trail.push_back("never call"); });
  s.Update(0.1f);
  EXPECT_EQ(trail, Trail{"frame 1"});
  // Ending the lifetime is enough by itself: the call is no longer reported even before the next
  // update, and 20 s later neither it nor the 10 s wait has run.
  owner.End();
  EXPECT_FALSE(s.IsInvoking(&key, "x"));
  s.Update(20);
  EXPECT_EQ(trail, (Trail{"frame 1", "freed"}));
  // With a delay of 0 this would run at the next update, but a request made for an owner that has
  // already ended is dropped.
  s.Invoke(&key, owner.Ref(), "y", 0, [&] { trail.push_back("dead owner"); });
  s.Update(1);
  EXPECT_EQ(trail.size(), 2u);
}

TEST(ClockTest, GameTimeStopsWhilePausedRealTimeRuns) {
  Clock c;
  c.Tick(0.5f);
  c.SetPaused(true);
  c.Tick(0.25f);
  EXPECT_FLOAT_EQ(c.DeltaTime(), 0);
  c.SetPaused(false);
  c.Tick(-1);  // ignored
  c.Tick(0.25f);
  // Game time is 0.5 + 0.25, leaving out the paused tick; real time is 0.5 + 0.25 + 0.25. The
  // frame count of 4 includes the paused tick and the negative one.
  EXPECT_DOUBLE_EQ(c.Time(), 0.75);
  EXPECT_DOUBLE_EQ(c.RealTimeSinceStartup(), 1.0);
  EXPECT_FLOAT_EQ(c.DeltaTime(), 0.25f);
  EXPECT_EQ(c.FrameCount(), 4);
}


// What a sleeping frame loop asks: how long until something is due.
class Sleeper : public Component {
 public:
  Routine WaitGame(float s) { co_await Wait(s); }
  Routine WaitReal(float s) { co_await WaitRealtime(s); }
  Routine WaitFlag() { co_await WaitUntil([this] { return flag; }); }
  bool flag = false;
};

// The override does nothing, but its presence alone makes the engine count the component as
// updating.
class Poller : public Component {
 public:
  void Update(float) override {}
};

TEST(IdleTest, NextChangeInNamesTheNearestTimerTweenOrRoutine) {
  const double inf = std::numeric_limits<double>::infinity();
  Engine engine;
  Node* node = engine.Root().CreateChild("Sleeper");
  auto* s = node->AddComponent<Sleeper>();
  engine.Frame(0.02f);  // a frame and a fixed step show it has neither Update
  EXPECT_EQ(engine.NextChangeIn(), inf);  // nothing will ever happen by itself
  EXPECT_FALSE(engine.HasUpdatingComponents());

  // Each wait added below is nearer than those before it (3, 2, 1.5, then 1.25 s), so each answer
  // must switch to the new one.
  s->Invoke("Later", 3, [] {});
  EXPECT_NEAR(engine.NextChangeIn(), 3, 1e-6);
  s->StartRoutine(s->WaitGame(2));
  EXPECT_NEAR(engine.NextChangeIn(), 2, 1e-6);
  s->StartRoutine(s->WaitReal(1.5f));
  EXPECT_NEAR(engine.NextChangeIn(), 1.5, 1e-6);
  Tw::MoveX(node, 5, 1).SetDelay(1.25f);
  EXPECT_NEAR(engine.NextChangeIn(), 1.25, 1e-6);
  engine.Advance(1.0f);
  EXPECT_NEAR(engine.NextChangeIn(), 0.25, 1e-3);  // counted from now
  // At 1.5 s the tween's 1.25 s delay is over and its 1 s of movement has begun, which needs a new
  // frame at once.
  engine.Advance(0.5f);
  EXPECT_EQ(engine.NextChangeIn(), 0);  // the tween moves
  // At 2.5 s the tween (done at 2.25 s) and both routines are finished, leaving only the call.
  engine.Advance(1.0f);
  EXPECT_NEAR(engine.NextChangeIn(), 0.5, 1e-3);  // the call at 3 s is left
  engine.Advance(0.5f);
  EXPECT_EQ(engine.NextChangeIn(), inf);

  // Game time stands still while suspended: only real-time waits count.
  s->Invoke("Paused", 1, [] {});
  engine.SetSuspended(true);
  EXPECT_EQ(engine.NextChangeIn(), inf);
  s->StartRoutine(s->WaitReal(0.75f));
  EXPECT_NEAR(engine.NextChangeIn(), 0.75, 1e-6);
  engine.SetSuspended(false);
  // The paused call still has its whole second left, so the real-time wait remains the nearest.
  EXPECT_NEAR(engine.NextChangeIn(), 0.75, 1e-6);
  s->CancelInvoke();
  s->StopAllRoutines();

  // A condition is checked every frame; a callback from another thread
  // runs in the next one.
  s->StartRoutine(s->WaitFlag());
  EXPECT_EQ(engine.NextChangeIn(), 0);
  s->flag = true;
  engine.Frame(0.01f);
  EXPECT_EQ(engine.NextChangeIn(), inf);
  engine.PostToMainThread([] {});
  EXPECT_EQ(engine.NextChangeIn(), 0);
  engine.Frame(0.01f);
  EXPECT_EQ(engine.NextChangeIn(), inf);

  // Things that are gone are never due.
  s->Invoke("Gone", 1, [] {});
  engine.Destroy(node);
  engine.Frame(0.01f);
  EXPECT_EQ(engine.NextChangeIn(), inf);
}

TEST(IdleTest, UpdatingComponentsAreReportedWhileTheyAreActive) {
  Engine engine;
  Node* node = engine.Root().CreateChild("Poller");
  auto* p = node->AddComponent<Poller>();
  EXPECT_FALSE(engine.HasUpdatingComponents());  // not started yet
  engine.Frame(0.01f);
  EXPECT_TRUE(engine.HasUpdatingComponents());
  EXPECT_EQ(engine.NextChangeIn(), std::numeric_limits<double>::infinity());  // polling is not a due time
  // Disabling the component or deactivating its node takes effect at once, with no frame in
  // between.
  p->enabled = false;
  EXPECT_FALSE(engine.HasUpdatingComponents());
  p->enabled = true;
  node->SetActive(false);
  EXPECT_FALSE(engine.HasUpdatingComponents());
  // A component without Update stops counting once the engine has seen so.
  node->SetActive(true);
  engine.Root().CreateChild("Plain")->AddComponent<Sleeper>();
  // With the poller gone, only the new Sleeper could still be counted.
  engine.Destroy(node);
  engine.Frame(0.01f);
  engine.Frame(0.01f);
  EXPECT_FALSE(engine.HasUpdatingComponents());
}

}  // namespace
}  // namespace yh
