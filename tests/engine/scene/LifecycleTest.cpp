/*
 * Pins down when components get their lifecycle calls and how the engine loop drives them.
 * Recorder components write tagged entries into a log owned by the test, and comparing whole logs
 * checks the order as well as the number of calls. The first group covers attaching, activation,
 * destruction and an Update that throws. The second covers fixed steps, suspending, skipped empty
 * updates, cut frames, posted callbacks and the current engine. Awake comes on attachment, Start
 * waits for a frame with the node active, and destroyed nodes are freed only when the frame ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/time/Clock.h"
#include "support/Harness.h"

namespace yh {
namespace {

struct Ping {
  int n = 0;
};

// Records every lifecycle call into a shared journal.
class Recorder : public Component {
 public:
  // The log is borrowed and must outlive the component; the tag tells several recorders in one log
  // apart.
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { log_->push_back(tag_ + "." + what); }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

int CountOf(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

TEST(Lifecycle, AwakeAtAttachStartBeforeFirstUpdateOnDestroyOnce) {
  std::vector<std::string> log;  // outlives the engine: teardown runs OnDestroy
  test::Harness h;
  Node* a = h.Root().CreateChild("A");
  a->AddComponent<Recorder>(&log, "a");
  Node* b = a->CreateChild("B");
  b->AddComponent<Recorder>(&log, "b");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();
  h.Frame();
  // Both Start calls come before the first Update, and in each round the parent comes before its
  // child.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
  log.clear();
  // Destroying a also takes its child b, so the next two calls repeat work already done and must
  // add no second OnDestroy. The pointers are still valid because no frame has ended yet; after
  // the Advance below they are not.
  h.GetEngine().Destroy(a);
  h.GetEngine().Destroy(a);
  h.GetEngine().Destroy(b);
  EXPECT_EQ(CountOf(log, "a.OnDestroy"), 1);
  EXPECT_EQ(CountOf(log, "b.OnDestroy"), 1);
  h.Advance(0.1f);
  EXPECT_EQ(CountOf(log, "a.Update"), 0);
  EXPECT_EQ(h.Root().ChildCount(), 0);  // freed at the end of the frame
}

TEST(Lifecycle, DetachedTreeAwakesWhenAttachedAndInactiveNodesStartLater) {
  std::vector<std::string> log;  // outlives the engine: teardown runs OnDestroy
  test::Harness h;
  auto tree = std::make_unique<Node>("T");
  tree->AddComponent<Recorder>(&log, "t");
  // Outside an engine a component gets no calls, not even Awake.
  EXPECT_TRUE(log.empty());
  tree->SetActive(false);
  Node* t = h.Root().AddChild(std::move(tree));
  EXPECT_EQ(log, (std::vector<std::string>{"t.Awake"}));  // no OnEnable while inactive
  // A frame passes while the node is inactive, and Start must stay pending rather than be used up.
  h.Frame();
  EXPECT_EQ(CountOf(log, "t.Start"), 0);
  t->SetActive(true);
  h.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update"}));
}

TEST(Lifecycle, ActivityChangesReachOnlyNodesWhoseOwnFlagIsOn) {
  std::vector<std::string> log;  // outlives the engine: teardown runs OnDestroy
  test::Harness h;
  Node* p = h.Root().CreateChild("P");
  Node* on = p->CreateChild("On");
  on->AddComponent<Recorder>(&log, "on");
  Node* off = p->CreateChild("Off");
  off->AddComponent<Recorder>(&log, "off");
  // Done before the log is cleared, so this node's own OnDisable is not in the result. With its
  // own flag off, the parent's changes below must not reach it.
  off->SetActive(false);
  log.clear();
  p->SetActive(false);
  p->SetActive(false);  // no change, no call
  p->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"on.OnDisable", "on.OnEnable"}));
}

// Destroys its victim during Update; the victim comes later in tree order.
class Killer : public Component {
 public:
  Node* victim = nullptr;
  void Update(float) override {
    if (victim) GetEngine()->Destroy(victim);
    // Cleared so that later frames do not destroy a node that has been freed.
    victim = nullptr;
  }
};

TEST(Lifecycle, DestroyedMidFrameReceivesNothingAfterwards) {
  std::vector<std::string> log;  // outlives the engine: teardown runs OnDestroy
  test::Harness h;
  // Created before V, so its Update runs first and the victim's turn is still to come in that
  // frame.
  Node* k = h.Root().CreateChild("K");
  auto* killer = k->AddComponent<Killer>();
  Node* v = h.Root().CreateChild("V");
  auto* rec = v->AddComponent<Recorder>(&log, "v");
  int heard = 0;
  rec->Listen<Ping>([&](const Ping&) { ++heard; });
  int invoked = 0;
  // The delay has to outlast the frames run before v is destroyed; otherwise the callback could
  // fire legitimately.
  rec->Invoke("Later", 0.05f, [&] { ++invoked; });
  h.Frame();
  // Shows that updates and messages did arrive while v was alive, so the silence checked later
  // means something.
  ASSERT_EQ(CountOf(log, "v.Update"), 1);
  Bus::Instance().Send(Ping{});
  ASSERT_EQ(heard, 1);

  killer->victim = v;
  log.clear();
  h.Frame();  // killer runs first and destroys v in the same Update pass
  EXPECT_EQ(log, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy"}));
  Bus::Instance().Send(Ping{});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Bus::Instance().HandlerCount<Ping>(), 0);
  // Runs well past the 0.05 s delay, so a timer that survived its component would have fired.
  h.Advance(0.2f);
  EXPECT_EQ(invoked, 0);
}

class Thrower : public Component {
 public:
  int updates = 0;
  void Update(float) override {
    // Counted before the throw, so the total shows that the component is called again in the next
    // frame.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> log;  // outlives the engine: teardown runs OnDestroy
  test::Harness h;
  auto* t = h.Root().CreateChild("T")->AddComponent<Thrower>();
  h.Root().CreateChild("After")->AddComponent<Recorder>(&log, "after");
  h.Frame();
  h.Frame();
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(CountOf(log, "after.Update"), 2);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "boom"));
}

class FixedCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate(float dt) override {
    // The step is the same whatever the frame length.
    EXPECT_FLOAT_EQ(dt, 0.02f);
    ++steps;
  }
};

TEST(EngineLoop, FixedStepsFollowGameTimeAndSuspendStopsIt) {
  test::Harness h;
  auto* f = h.Root().CreateChild("F")->AddComponent<FixedCounter>();
  h.Advance(1.0f);
  // One second in steps of 0.02 s is 50 steps; one either way is allowed for where the frames
  // fall.
  EXPECT_NEAR(f->steps, 50, 1);
  std::vector<bool> heard;
  auto sub = Bus::Instance().Subscribe<AppSuspendEvent>([&](const AppSuspendEvent& e) { heard.push_back(e.suspended); });
  double before = h.GetEngine().GetClock().Time();
  int stepsBefore = f->steps;
  h.GetEngine().SetSuspended(true);
  h.Advance(0.5f);
  // Compared exactly, since the clock must not move at all while suspended.
  EXPECT_EQ(h.GetEngine().GetClock().Time(), before);
  EXPECT_EQ(f->steps, stepsBefore);
  h.GetEngine().SetSuspended(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The engine stops visiting components whose class keeps the empty Update
// or FixedUpdate; one that overrides either, itself or through a class it
// derives from, must still get every call, also when it is added between
// frames of components that have none, and in tree order.
class MiddleUpdater : public Component {
 public:
  explicit MiddleUpdater(std::vector<std::string>* log) : log_(log) {}
  void Update(float) override { log_->push_back(GetNode()->Name()); }

 private:
  std::vector<std::string>* log_;
};
// Overrides Start but inherits Update, so a check that looks only at the class itself would
// wrongly skip it.
class LeafOfUpdater : public MiddleUpdater {
 public:
  using MiddleUpdater::MiddleUpdater;
  void Start() override {}
};
class Idle : public Component {};

TEST(EngineLoop, OnlyClassesWithUpdatesAreUpdatedAndNoneIsMissed) {
  test::Harness h;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) h.Root().CreateChild("idle" + std::to_string(i))->AddComponent<Idle>();
  h.Root().CreateChild("leaf")->AddComponent<LeafOfUpdater>(&log);
  auto* fixed = h.Root().CreateChild("fixed")->AddComponent<FixedCounter>();
  h.Frame(0.02f);
  h.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf", "leaf"}));
  EXPECT_EQ(fixed->steps, 2);  // the first frame starts it, then one step per frame

  // Index 0 puts the node ahead of the existing ones, so its entry must come before the leaf's
  // although it was added last.
  Node* first = h.Root().AddChild(std::make_unique<Node>("first"), 0);
  first->AddComponent<Idle>();
  // Shares its node with an Idle, so skipping has to work per component and not per node.
  first->AddComponent<MiddleUpdater>(&log);
  log.clear();
  h.Frame(0.02f);  // added between frames: started and updated in this one
  h.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "leaf", "first", "leaf"}));
  EXPECT_EQ(fixed->steps, 4);
}

TEST(EngineLoop, LongFramesAreCut) {
  test::Harness h;
  h.Frame(5.0f);
  // Five seconds are asked for, but the clock moves on only by the configured maximum.
  EXPECT_NEAR(h.GetEngine().GetClock().Time(), h.GetEngine().Config().maxFrameDelta, 1e-6);
}

TEST(EngineLoop, CallbacksPostedFromOtherThreadsRunOnTheNextFrame) {
  test::Harness h;
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) h.GetEngine().PostToMainThread([&] { ++ran; });
  });
  // After the join all 100 callbacks are queued, and the counter is then touched by the main
  // thread alone.
  worker.join();
  EXPECT_EQ(ran, 0);
  h.Frame();
  EXPECT_EQ(ran, 100);
}

TEST(EngineLoop, CurrentIsTheNewestLiveEngine) {
  test::Harness outer;
  EXPECT_EQ(Engine::Current(), &outer.GetEngine());
  {
    test::Harness inner;
    // The newer engine takes over while it lives, and its teardown must hand the role back to the
    // outer one instead of leaving none.
    EXPECT_EQ(Engine::Current(), &inner.GetEngine());
  }
  EXPECT_EQ(Engine::Current(), &outer.GetEngine());
}

TEST(EngineLoop, TheRootCannotBeDestroyed) {
  test::Harness h;
  h.GetEngine().Destroy(&h.Root());
  // Destroyed nodes are freed at the end of a frame, so one has to pass before the root is known
  // to have stayed.
  h.Frame();
  EXPECT_FALSE(h.Root().IsDestroyed());
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "root"));
}

}  // namespace
}  // namespace yh
