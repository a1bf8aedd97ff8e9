#pragma once
// The retained scene graph. A node has a name, an active flag, a parent and
// ordered children, a rectangle (size and pivot) placed relative to its
// parent's pivot, scale and rotation, and components (widgets are components).
//
// Coordinates: design space 720 x 1600, origin at the parent's pivot, y up.
// localPosition is relative to the parent's pivot; the anchored position is
// relative to the anchor point inside the parent's rectangle.
// Drawing and hit-testing order is tree order (later siblings on top).
//
// Nodes are owned by their parent (unique_ptr). Never delete a node yourself:
// Engine::Destroy defers destruction to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace yh {

class Component;
class Engine;
class SceneHost;
class Graphic;
class CanvasGroup;
class TemplateRegistry;

class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity and activity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);  // notifies components (OnEnable/OnDisable)
  bool IsDestroyed() const { return destroyed_; }
  LifeRef Life() const { return life_.Ref(); }

  // --- hierarchy
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* ChildAt(int index) const;  // nullptr when out of range
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsLastSibling();
  Node* AddChild(std::unique_ptr<Node> child, int index = -1);  // returns the child
  Node* CreateChild(std::string name);
  // Moves this node under newParent (nullptr is refused). keepWorld keeps the
  // world position/rotation/scale; otherwise local values are kept.
  void SetParent(Node* newParent, bool keepWorld);
  std::unique_ptr<Node> DetachFromParent();
  // First descendant (depth first, this node excluded) with that name.
  Node* Find(std::string_view name) const;
  // Path of child names separated by '/', relative to this node ("A/B/C").
  Node* FindPath(std::string_view path) const;
  // Path from the root, for messages ("Game/MainPanel/Phone").
  std::string PathFromRoot() const;
  Node* Root();
  bool IsDescendantOf(const Node* other) const;

  // --- transform (public fields: tweens and components write them directly)
  Vec2 localPosition;
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};    // 0..1 inside own rectangle
  Vec2 anchor{0.5f, 0.5f};   // 0..1 inside the parent's rectangle
  Vec2 scale{1, 1};
  float rotation = 0;        // degrees about z; full turns are kept (360 stays 360)

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Affine LocalTransform() const;  // own pivot space -> parent pivot space
  Affine WorldTransform() const;  // own pivot space -> root (design) space
  Vec2 WorldPosition() const;     // position of the pivot in root space
  void SetWorldPosition(Vec2 p);
  float WorldRotation() const;
  Vec2 WorldScale() const;
  Rect LocalRect() const;  // own rectangle in own pivot space
  Vec2 WorldToLocal(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;

  // --- components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const;  // self first, then descendants depth first
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* AttachComponent(std::unique_ptr<Component> c);

  // The engine this node's tree is attached to (nullptr when detached).
  Engine* GetEngine() const;
  // The same engine as the services the scene code needs (engine/scene/SceneHost.h).
  SceneHost* Host() const;

  // Cached at attach time for the hit test (first of each kind, or nullptr).
  Graphic* FirstGraphic() const { return graphic_; }
  bool HasRectMask() const { return hasMask_; }
  CanvasGroup* Group() const { return group_; }

 private:
  friend class Engine;
  friend class TemplateRegistry;
  struct PendingStart {
    Component* component;
    LifeRef life;
  };
  void MarkDestroyed();  // recursive: ends lifetimes, runs OnDestroy once
  void PropagateActive(bool wasActive);
  // Awake (then OnEnable when active) for every component of the subtree
  // that has not had it, in tree order; queues them for Start on the root.
  void AwakeSubtree();
  void AwakeComponent(Component* c);
  bool IsLive() const;  // the tree's root belongs to an engine

  // cos/sin of `rotation` as last computed: hit tests and world transforms
  // run every frame over mostly unchanged angles.
  mutable float trigFor_ = 0, cos_ = 1, sin_ = 0;
  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  bool hasMask_ = false;
  // Only meaningful on a root: components awoken but not started yet.
  std::vector<PendingStart> pendingStart_;

  std::string name_;
  // Set on the root of a template's copy: the template it was made from (the
  // registry's check against a template that includes itself).
  std::string templateName_;
  bool active_ = true;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  SceneHost* host_ = nullptr;  // set on the root by the engine
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime life_;
};

// A reference to a node that knows when the node is gone.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* n) : node_(n), life_(n ? n->Life() : LifeRef()) {}  // NOLINT implicit
  Node* Get() const { return node_ && life_.Alive() && !node_->IsDestroyed() ? node_ : nullptr; }
  Node* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Node* node_ = nullptr;
  LifeRef life_;
};

}  // namespace yh

#include "engine/scene/Component.h"

template <class T>
T* yh::Node::GetInChildren() const {
  if (auto* t = Get<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetInChildren<T>()) return t;
  return nullptr;
}

template <class T>
T* yh::Component::Require(std::string_view path) {
  Node* n = RequireNode(path);
  if (!n) return nullptr;
  if (T* t = n->Get<T>()) return t;
  ReportMissingComponent(path, typeid(T));
  return nullptr;
}
