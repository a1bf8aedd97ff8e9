#include "engine/Engine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace yh {

namespace {

// Component callbacks are the game's code: one that throws is logged and the
// frame goes on.
template <class Fn>
void Guarded(const char* what, Component* c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Node* n = c ? c->GetNode() : nullptr;
    Log::Error(std::string(what) + " on \"" + (n ? n->PathFromRoot() : std::string("?")) + "\" threw: " + e.what());
  } catch (...) {
    Node* n = c ? c->GetNode() : nullptr;
    Log::Error(std::string(what) + " on \"" + (n ? n->PathFromRoot() : std::string("?")) + "\" threw");
  }
}

}  // namespace

struct Engine::Impl {
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;  // guarded by postedMutex
  // Reused every frame: components to update, in tree order.
  std::vector<std::pair<Component*, LifeRef>> snapshot;
  bool destroyPending = false;
};

Engine::Engine(EngineConfig config)
    : SceneHost(*this),
      config_(config),
      root_(std::make_unique<Node>("Canvas")),
      tweens_(std::make_unique<TweenManager>(this)),
      clock_(std::make_unique<Clock>()),
      random_(config.randomSeed),
      impl_(std::make_unique<Impl>()) {
  scheduler_ = std::make_unique<Scheduler>(this, clock_.get());
  root_->size = config_.designSize;
  root_->host_ = this;
  input_ = std::make_unique<Input>(*root_);
  templates_ = std::make_unique<TemplateRegistry>(*this);
  // The registry knows the scene's widgets; those of the folders above it join here.
  SpriteAnimator::Register(*templates_);
  tweens_->SetRandom(&random_);
  Register();
}

Engine::~Engine() {
  // Everything still in the tree hears OnDestroy while the services exist.
  input_->CancelAll();
  root_->MarkDestroyed();
  tweens_->KillAll();
  scheduler_->StopAll();
  root_.reset();
  Unregister();
}

Engine* Engine::Current() {
  SceneHost* host = SceneHost::Current();
  return host ? &host->GetEngine() : nullptr;
}

void Engine::Frame(float dt) {
  if (!(dt > 0)) dt = 0;  // also catches NaN
  dt = std::min(dt, config_.maxFrameDelta);

  // 1. clock
  clock_->Tick(dt);
  float gameDt = clock_->DeltaTime();
  float realDt = clock_->UnscaledDeltaTime();

  // 2. other threads' callbacks, then pointer events
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard<std::mutex> lock(impl_->postedMutex);
    posted.swap(impl_->posted);
  }
  for (auto& fn : posted)
    if (fn) Guarded("main-thread callback", nullptr, fn);
  input_->Dispatch();

  // 3. Start
  RunStarts();

  // 4. Update, in tree order; created this frame means updated next frame
  CollectStarted(*root_, false);
  auto& snap = impl_->snapshot;
  for (size_t i = 0; i < snap.size(); ++i) {
    Component* c = snap[i].first;  // plain locals: clang 14 cannot capture structured bindings
    if (snap[i].second.Alive() && c->IsActiveAndEnabled()) Guarded("Update", c, [&] { c->Update(gameDt); });
  }

  // 5. fixed steps
  fixedAccumulator_ += gameDt;
  const float step = config_.fixedStep;
  if (step > 0) {
    // A small tolerance so that 0.1 s of frames of 1/60 s gives 5 steps
    // despite rounding.
    while (fixedAccumulator_ + 1e-5f >= step) {
      fixedAccumulator_ -= step;
      CollectStarted(*root_, true);
      for (size_t i = 0; i < snap.size(); ++i) {
        Component* c = snap[i].first;
        if (snap[i].second.Alive() && c->IsActiveAndEnabled()) Guarded("FixedUpdate", c, [&] { c->FixedUpdate(step); });
      }
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  }
  snap.clear();

  // 6. delayed calls and routines
  scheduler_->Update(gameDt, realDt);

  // 7. tweens
  tweens_->Update(gameDt);

  // Routines waiting for the end of the frame resume after everything else.
  scheduler_->RunEndOfFrame();

  // 8. deferred destruction
  FlushDestroyed();
}

void Engine::Advance(float seconds, float frameDt) {
  if (!(frameDt > 0)) frameDt = 1.0f / 60.0f;
  double left = seconds;
  while (left > 1e-6) {
    float dt = static_cast<float>(std::min<double>(frameDt, left));
    Frame(dt);
    left -= dt;
  }
}

void Engine::RunStarts() {
  auto& pending = root_->pendingStart_;
  if (pending.empty()) return;
  // Start may create components (appended here, started in this same pass)
  // or destroy others (their LifeRef is dead by then).
  // Those still waiting (inactive or disabled) are kept in place, in order:
  // hidden panels keep many components waiting, frame after frame.
  size_t kept = 0;
  for (size_t i = 0; i < pending.size(); ++i) {
    Node::PendingStart p = pending[i];  // a copy: Start may grow the list
    if (!p.life.Alive() || p.component->started_) continue;
    if (!p.component->IsActiveAndEnabled()) {
      pending[kept++] = std::move(p);  // starts once it becomes active
      continue;
    }
    p.component->started_ = true;
    Guarded("Start", p.component, [&] { p.component->Start(); });
  }
  pending.resize(kept);
}

void Engine::CollectStarted(Node& node, bool fixed) {
  auto& snap = impl_->snapshot;
  if (&node == root_.get()) snap.clear();
  if (!node.active_ || node.destroyed_) return;
  for (auto& c : node.components_)
    if (c->started_ && c->enabled && !(fixed ? c->noFixedUpdate_ : c->noUpdate_) && c->life_.Alive())
      snap.emplace_back(c.get(), c->Life());
  for (auto& ch : node.children_) CollectStarted(*ch, fixed);
}

double Engine::NextChangeIn() const {
  {
    std::lock_guard<std::mutex> lock(impl_->postedMutex);
    if (!impl_->posted.empty()) return 0;
  }
  double game = 0, real = 0;
  scheduler_->NextDue(game, real);
  double next = std::min<double>(tweens_->NextChangeIn(), game);
  if (suspended_) next = std::numeric_limits<double>::infinity();  // game time stands still
  return std::min(next, real);
}

bool Engine::HasUpdatingComponents() const {
  auto updating = [](auto& self, const Node& node) -> bool {
    if (!node.active_ || node.destroyed_) return false;
    for (const auto& c : node.components_)
      if (c->started_ && c->enabled && !(c->noUpdate_ && c->noFixedUpdate_) && c->life_.Alive()) return true;
    for (const auto& ch : node.children_)
      if (self(self, *ch)) return true;
    return false;
  };
  return updating(updating, *root_);
}

void Engine::Destroy(Node* node) {
  if (!node) return;
  if (node == root_.get()) {
    Log::Error("Engine::Destroy: the root cannot be destroyed");
    return;
  }
  if (node->destroyed_) return;
  node->MarkDestroyed();
  impl_->destroyPending = true;
}

void Engine::FlushDestroyed() {
  if (!impl_->destroyPending) return;
  impl_->destroyPending = false;
  // Marked subtrees are unlinked first and freed afterwards, so a destructor
  // never sees a half-edited child list.
  std::vector<std::unique_ptr<Node>> doomed;
  std::vector<Node*> stack{root_.get()};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    auto& ch = n->children_;
    for (size_t i = 0; i < ch.size();) {
      if (ch[i]->destroyed_) {
        ch[i]->parent_ = nullptr;
        doomed.push_back(std::move(ch[i]));
        ch.erase(ch.begin() + static_cast<long>(i));
      } else {
        stack.push_back(ch[i].get());
        ++i;
      }
    }
  }
  doomed.clear();
}

void Engine::PostToMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(impl_->postedMutex);
  impl_->posted.push_back(std::move(fn));
}

void Engine::SetSuspended(bool suspended) {
  if (suspended_ == suspended) return;
  suspended_ = suspended;
  clock_->SetPaused(suspended);
  if (suspended) input_->CancelAll();
  Bus::Instance().Send(AppSuspendEvent{suspended});
}

}  // namespace yh
