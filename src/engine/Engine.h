#pragma once
// The engine instance: the design canvas (root node), the clock, the tween
// manager, the scheduler of delayed calls and routines, pointer routing and the
// deferred destruction of nodes. One main thread; the only lock guards the
// queue of callbacks posted from other threads.
//
// Frame order (Frame(dt)):
//   1. clock tick (game time stops while suspended)
//   2. queued main-thread callbacks (from other threads), then pointer events
//   3. Start() of components that have not started
//   4. Update(dt) of active components, in tree order
//   5. fixed steps of 0.02 s (FixedUpdate), as many as the accumulated time holds
//   6. scheduler: due delayed calls and routines
//   7. tweens advance; completions run; then routines waiting for the end of
//      the frame resume
//   8. nodes marked for destruction are freed (their OnDestroy already ran
//      when Destroy marked them, and nothing of theirs runs after that)
//
// Exceptions thrown by component callbacks are logged and the frame goes on.
//
// The engine is the top of engine/: it assembles the folders below it and no
// folder of engine/ includes it (engine/sdl, the platform backend, lies
// above). What the scene and the folders over it need of the engine they
// reach through SceneHost (engine/scene/SceneHost.h), which it implements.
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneHost.h"

namespace yh {

class TweenManager;
class Scheduler;
class Clock;
class Input;
class AssetLoader;
class Prefs;
class TemplateRegistry;

struct EngineConfig {
  Vec2 designSize{720, 1600};
  float fixedStep = 0.02f;
  float maxFrameDelta = 0.1f;  // longer frames are cut to this
  unsigned randomSeed = 12345;
};

class Engine final : public SceneHost {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently created engine that is still alive (components that
  // are not attached to a tree use it).
  static Engine* Current();

  const EngineConfig& Config() const { return config_; }
  Node& Root() override { return *root_; }  // the canvas: size = design size, pivot centre

  TweenManager& Tweens() { return *tweens_; }
  Scheduler& Timers() { return *scheduler_; }
  Clock& GetClock() { return *clock_; }
  Input& GetInput() { return *input_; }
  std::mt19937& Random() override { return random_; }

  // Services the application plugs in (may be null in small tests).
  AssetLoader* Assets() const override { return assets_; }
  void SetAssets(AssetLoader* assets) { assets_ = assets; }
  Prefs* GetPrefs() const { return prefs_; }
  void SetPrefs(Prefs* prefs) { prefs_ = prefs; }
  TemplateRegistry& Templates() override { return *templates_; }

  // One frame of dt seconds (cut to maxFrameDelta).
  void Frame(float dt);
  // Runs frames of frameDt until `seconds` of game time have passed.
  void Advance(float seconds, float frameDt = 1.0f / 60.0f);

  // Seconds of game time until the engine is due to change the screen by
  // itself: 0 while a tween plays, a routine waits for a frame or a condition
  // or a callback from another thread waits; else until the next delayed
  // call, timed routine or delayed tween (infinity: nothing until input).
  // Components that update every frame are not counted: see below. A
  // windowed frame loop sleeps that long; headless runs never ask.
  double NextChangeIn() const;
  // Whether an active component has an Update or FixedUpdate (it may change
  // the screen in any frame, or only poll).
  bool HasUpdatingComponents() const;

  // Marks a node (and its subtree) destroyed now; frees it at the end of the
  // frame. Destroying twice is harmless. The root cannot be destroyed.
  void Destroy(Node* node) override;
  // Frees everything marked at once (used at the end of a frame).
  void FlushDestroyed();

  // Callbacks posted from other threads, run on the main thread at the start
  // of the next frame. Thread-safe.
  void PostToMainThread(std::function<void()> fn);

  // Application suspend/resume: game time, timers and tweens stop while
  // suspended. Listeners hear both.
  void SetSuspended(bool suspended);
  bool IsSuspended() const { return suspended_; }

  // Text the platform asks for: the "back" key (Escape / Android back).
  // Named keys from the keyboard ("Escape", "A", "B", "F11") arrive as KeyEvent
  // on the bus.
 private:
  void RunStarts();
  // The started components of active nodes that have an Update (fixed:
  // a FixedUpdate), in tree order.
  void CollectStarted(Node& node, bool fixed);

  EngineConfig config_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<TemplateRegistry> templates_;
  std::mt19937 random_;
  AssetLoader* assets_ = nullptr;
  Prefs* prefs_ = nullptr;
  bool suspended_ = false;
  float fixedAccumulator_ = 0;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Bus messages of the engine itself.
struct KeyEvent {
  std::string key;  // "Escape", "A", "B", "F11", ...
  bool down = true;
};
struct AppSuspendEvent {
  bool suspended = true;
};

}  // namespace yh
