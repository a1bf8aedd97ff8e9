// The countdown timer on the engine's fixed steps and clock: its modes, the
// end of a timing (destroy or stay idle), restarting a running timer, pause
// and continue, and application suspension.
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Clock.h"
#include "support/Harness.h"
#include "ui/SelfTimer.h"

namespace yh {
namespace {

using test::Harness;

struct TimerRun {
  std::vector<float> updates;
  double completedAt = -1;  // game time of the completion, -1: not yet
  int completions = 0;
};

// Starts the timer the way the game's three users do (per-second mode, not
// repeating, destroying itself, counting up) unless the case says otherwise.
SelfTimer* Start(Harness& h, TimerRun& run, float seconds, bool countDown = false, bool isSecond = true,
                 bool destroy = true) {
  SelfTimer* t = SelfTimer::createTimer("Timer");
  Clock* clock = &h.GetEngine().GetClock();
  t->startTiming(
      seconds,
      [&run, clock] {
        run.completedAt = clock->Time();
        ++run.completions;
      },
      [&run](float v) { run.updates.push_back(v); }, true, false, destroy, isSecond, countDown);
  return t;
}

TEST(TimerTest, PerSecondModeTicksOncePerSecondAndCompletesAtTheTarget) {
  struct Case {
    const char* name;
    float seconds;
    bool countDown;
    std::vector<float> firstUpdates;  // about, within one step
  };
  const Case cases[] = {
      {"counting up 3 s", 3, false, {0.02f, 1.02f, 2.02f}},
      {"counting down 20 s", 20, true, {19.98f, 18.98f, 17.98f, 16.98f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    TimerRun run;
    Start(h, run, c.seconds, c.countDown);
    h.Advance(c.seconds + 0.5f);
    ASSERT_GE(run.updates.size(), c.firstUpdates.size());
    // Each tick restarts the second from zero, so ticks slip by about a step a second.
    for (size_t i = 0; i < c.firstUpdates.size(); ++i)
      EXPECT_NEAR(run.updates[i], c.firstUpdates[i], 0.021f * float(i + 1)) << i;
    EXPECT_EQ(run.completions, 1);
    // The first step at which the elapsed time reaches the target.
    EXPECT_GE(run.completedAt, c.seconds - 1e-3);
    EXPECT_LE(run.completedAt, c.seconds + 0.041);
    EXPECT_EQ(h.Find("Timer"), nullptr) << "a finished timer with isDestory removes its object";
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "计时结束!!!!"));
  }
}

TEST(TimerTest, FractionAndClockModesReportProgressClampedToOne) {
  Harness h;
  TimerRun fraction, clock;
  SelfTimer* f = Start(h, fraction, 1.0f, false, false);
  f->SetChangeTimeScale(true);
  Start(h, clock, 1.0f, false, false);
  h.Advance(1.5f);
  for (TimerRun* run : {&fraction, &clock}) {
    ASSERT_FALSE(run->updates.empty());
    EXPECT_NEAR(run->updates.front(), 0.02f, 0.021f);
    EXPECT_FLOAT_EQ(run->updates.back(), 1.f);
    for (size_t i = 1; i < run->updates.size(); ++i) EXPECT_GE(run->updates[i], run->updates[i - 1]);
    EXPECT_EQ(run->completions, 1);
  }
  // Fraction mode ends when the target is reached, clock mode once it is passed.
  EXPECT_GE(fraction.completedAt, 1.0 - 1e-3);
  EXPECT_LE(fraction.completedAt, 1.041);
  EXPECT_GT(clock.completedAt, 1.0);
  EXPECT_LE(clock.completedAt, 1.041);
}

TEST(TimerTest, EndWithoutDestroyStaysIdleAndCanStartAgain) {
  Harness h;
  TimerRun run;
  SelfTimer* t = Start(h, run, 1.0f, false, true, /*destroy=*/false);
  h.Advance(1.2f);
  ASSERT_EQ(run.completions, 1);
  ASSERT_NE(h.Find("Timer"), nullptr);
  EXPECT_TRUE(t->IsEnd());
  EXPECT_FALSE(t->IsTimer());

  t->startTiming(0.5f, {}, {}, true, false, /*isDestory=*/false, true, false);  // callbacks kept
  h.Advance(0.6f);
  EXPECT_EQ(run.completions, 2);
  EXPECT_TRUE(t->IsEnd());
}

TEST(TimerTest, StartingARunningTimerCompletesTheOldTimingFirst) {
  Harness h;
  int oldDone = 0, newDone = 0;
  SelfTimer* t = SelfTimer::createTimer("Timer");
  t->startTiming(5.0f, [&] { ++oldDone; });
  h.Advance(1.0f);
  t->startTiming(2.0f, [&] { ++newDone; });
  EXPECT_EQ(oldDone, 1);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "IsTimer"));
  EXPECT_TRUE(t->IsTimer()) << "the new timing runs on the same object";

  h.Advance(1.9f);
  EXPECT_EQ(newDone, 0);
  h.Advance(0.2f);
  EXPECT_EQ(newDone, 1);
  EXPECT_EQ(oldDone, 1);
  EXPECT_EQ(h.Find("Timer"), nullptr);
}

TEST(TimerTest, RepeatingTimerRestartsAfterEachCompletion) {
  Harness h;
  int done = 0;
  SelfTimer* t = SelfTimer::createTimer("Timer");
  t->startTiming(1.0f, [&] { ++done; }, {}, true, /*isRepeate=*/true, true, true, false);
  h.Advance(3.1f);
  EXPECT_EQ(done, 3);
  EXPECT_TRUE(t->IsTimer());
  EXPECT_NE(h.Find("Timer"), nullptr);
}

TEST(TimerTest, PauseHoldsTheTimingAndContinueResumesIt) {
  struct Case {
    const char* name;
    bool isSecond;
  };
  for (const Case c : {Case{"per-second", true}, Case{"clock", false}}) {
    SCOPED_TRACE(c.name);
    Harness h;
    TimerRun run;
    SelfTimer* t = Start(h, run, 2.0f, false, c.isSecond);
    h.Advance(1.0f);
    t->pauseTimer();
    h.Advance(3.0f);
    EXPECT_EQ(run.completions, 0);
    t->connitueTimer();
    h.Advance(0.9f);
    EXPECT_EQ(run.completions, 0);
    h.Advance(0.2f);
    EXPECT_EQ(run.completions, 1);
    EXPECT_NEAR(run.completedAt, 5.0, 0.05);
  }
}

TEST(TimerTest, PauseAndContinueOnAFinishedTimerOnlyWarn) {
  Harness h;
  TimerRun run;
  SelfTimer* t = Start(h, run, 0.5f, false, true, false);
  h.Advance(1.0f);
  ASSERT_TRUE(t->IsEnd());
  t->pauseTimer();
  t->connitueTimer();
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "计时已经结束！"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "计时已经结束！请从新计时！"));
  EXPECT_FALSE(t->IsTimer());
  EXPECT_EQ(run.completions, 1);

  t->isLog = false;
  h.Log().Clear();
  t->pauseTimer();
  t->connitueTimer();
  EXPECT_FALSE(h.Log().Contains("计时已经结束"));
}

TEST(TimerTest, SuspendingTheApplicationDoesNotCountTheTimeAway) {
  Harness h;
  TimerRun run, paused;
  Start(h, run, 5.0f, false, /*isSecond=*/false);  // clock mode on real time
  SelfTimer* held = Start(h, paused, 3.0f, false, false);
  h.Advance(2.0f);
  held->pauseTimer();  // paused by the game itself before the suspension

  h.GetEngine().SetSuspended(true);
  h.Advance(10.0f);  // real time runs on, game time stands
  EXPECT_EQ(run.completions, 0);
  h.GetEngine().SetSuspended(false);

  h.Advance(2.9f);
  EXPECT_EQ(run.completions, 0);
  h.Advance(0.2f);
  EXPECT_EQ(run.completions, 1) << "5 s of play: the 10 s away are not counted";
  EXPECT_EQ(paused.completions, 0) << "a timer the game paused stays paused after a resume";
  EXPECT_FALSE(held->IsTimer());
}

TEST(TimerTest, LeftTimeAndTargetChanges) {
  Harness h;
  TimerRun run;
  SelfTimer* t = Start(h, run, 4.0f);
  h.Advance(1.0f);
  EXPECT_NEAR(t->GetLeftTime(), 3.0f, 0.03f);
  t->AddTargetTimer(2.0f);
  EXPECT_NEAR(t->GetLeftTime(), 5.0f, 0.03f);
  t->SetTime(10.0f);
  EXPECT_FLOAT_EQ(t->GetLeftTime(), 0.f) << "clamped at zero";
  EXPECT_TRUE(h.Log().Contains("Set power timer time 10"));
  h.Frame(0.02f);
  EXPECT_EQ(run.completions, 1);
}

}  // namespace
}  // namespace yh
