#pragma once
// Components give nodes behaviour. Lifecycle, in order:
//   Awake()       created: the component is attached and (for templates) every
//                 node of its template exists; bind fields here
//   Start()       once, before its first Update, after every object created in
//                 the same frame had Awake()
//   Update(dt)    each frame while active and enabled
//   FixedUpdate() each fixed step of 0.02 s while active and enabled
//   OnDestroy()   once, when Engine::Destroy marks its node (only after an
//                 Awake); the memory is freed at the end of the frame
// Awake runs when the component joins a tree that belongs to an engine (for
// templates: after every node and component of the template exists), whether
// or not the node is active; OnEnable follows when it is active. Start waits
// until the node is active.
// Pointer callbacks arrive only on the component's own node, routed by the
// engine's hit testing. After OnDestroy nothing of this component runs again:
// its delayed calls, routines, tweens' callbacks and bus subscriptions are
// cancelled because they all hold Life().
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/bus/Bus.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace yh {

class Node;
class Engine;
class SceneHost;
class Routine;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // design space, origin at the screen centre, y up
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous event of this press
  Node* underPointer = nullptr;  // what the hit test finds at `position` now
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return node_; }
  // The engine of this component's tree; a detached one's is the current
  // engine (nullptr: none alive). Host() is the same engine as the scene's
  // services (engine/scene/SceneHost.h).
  Engine* GetEngine() const;
  SceneHost* Host() const;
  bool enabled = true;
  bool IsActiveAndEnabled() const;
  LifeRef Life() const { return life_.Ref(); }
  bool IsDestroyed() const { return !life_.Alive(); }

  // Lifecycle (Update and FixedUpdate are below: override them in any
  // section; the engine calls them).
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer input (on this node only). OnClick is a press and release on the
  // same node without a drag in between.
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Whether a drag on this node should start (so it receives drag events);
  // nodes that do not handle drags let a drag pass to their parents.
  virtual bool WantsDrag() const { return false; }
  // Whether taps on this node's children are this node's taps: the hit test
  // routes press, release and click to the nearest node that says yes.
  virtual bool HandlesClick() const { return false; }

  // Delayed calls by name, owned by this component (implemented in engine/time).
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();  // all of this component's
  bool IsInvoking(const std::string& name) const;

  // Routines (C++20 coroutines) owned by this component; stopped on destroy.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Binding fields to nodes, normally in Awake. A path is looked up below
  // this component's node ("Panel/Close" as a path, a plain name also depth
  // first), then below the root of the template being instantiated. A miss
  // is logged with the template and the path and fails the instantiation;
  // the result is then nullptr.
  Node* RequireNode(std::string_view path);
  template <class T>
  T* Require(std::string_view path);  // the node and its component T
  template <class T>
  bool Bind(T*& field, std::string_view path) {
    field = Require<T>(path);
    return field != nullptr;
  }
  bool Bind(Node*& field, std::string_view path);
  // The same lookup without an error (optional nodes).
  Node* FindNode(std::string_view path) const;

  // Bus subscriptions kept until the component is destroyed.
  template <class T>
  void Listen(std::function<void(const T&)> handler) {
    subscriptions_.push_back(Bus::Instance().Subscribe<T>(std::move(handler), Life()));
  }

 private:
  friend class Node;
  friend class Engine;
  // Private so that only the engine calls them: the base bodies then run only
  // for a class that does not override them, and note that, so the engine
  // stops visiting the many components (images, texts, buttons) that have
  // nothing to do each frame. An override cannot call them.
  virtual void Update(float dt);
  virtual void FixedUpdate(float dt);
  void ReportMissingComponent(std::string_view path, const std::type_info& type);
  Node* node_ = nullptr;
  bool started_ = false;
  bool awoken_ = false;
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  Lifetime life_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace yh
