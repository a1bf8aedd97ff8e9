/*
 * Keeps a tree of owned nodes and brings activity callbacks, awakening and lifetimes in line
 * whenever the tree changes. A move between parents is DetachFromParent followed by AddChild; both
 * read the effective activity before the parent link changes and give it to PropagateActive
 * afterwards. Joining a live tree also runs AwakeSubtree, which queues components for Start on the
 * root. World transforms are not stored: they are multiplied up the parent chain on demand, and
 * only the sine and cosine of a node's own angle are cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/log/Log.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {

Affine Compose(Vec2 position, float rotation, Vec2 scale) {
  Affine m = Affine::Scale(scale);
  if (rotation != 0) m = Affine::RotateDegrees(rotation) * m;
  // The translation is written last, so neither scale nor rotation alters it.
  m.tx = position.x;
  m.ty = position.y;
  return m;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // A subtree freed without Engine::Destroy (engine teardown, a detached
  // tree dropped) still gets its OnDestroy calls while everything is alive.
  if (!destroyed_) MarkDestroyed();
}

// --- activity

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  // Must be read before the flag flips, or PropagateActive would see no change and notify nobody.
  bool was = ActiveInHierarchy();
  active_ = active;
  PropagateActive(was);
}

void Node::PropagateActive(bool wasActive) {
  bool now = ActiveInHierarchy();
  // Switching a node on under an inactive parent leaves both values false, so no callback runs
  // until the parent comes on.
  if (now == wasActive || destroyed_) return;
  // Walks only through nodes whose own flag is on: below an inactive node
  // nothing changed.
  for (size_t i = 0; i < components_.size(); ++i) {
    // Indexed because a callback may attach components and reallocate the vector.
    Component* c = components_[i].get();
    // A component not yet awoken is skipped here; AwakeComponent gives it its first OnEnable.
    if (!c->awoken_ || c->IsDestroyed() || !c->enabled) continue;
    if (now)
      c->OnEnable();
    else
      c->OnDisable();
    if (destroyed_) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* ch = children_[i].get();
    // A child whose own flag is on shared this node's effective state, so the same old value holds
    // for it.
    if (ch->active_) ch->PropagateActive(wasActive);
  }
}

// --- hierarchy

Node* Node::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int from = SiblingIndex();
  // The target is the index after removal. With children A, B, C, D, moving A to 9 clamps to 3;
  // erasing A leaves three entries, and inserting at 3 gives B, C, D, A.
  int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == to) return;
  auto self = std::move(sib[static_cast<size_t>(from)]);
  sib.erase(sib.begin() + from);
  sib.insert(sib.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
  if (!child) return nullptr;
  assert(!child->parent_ && "a node owned by a unique_ptr has no parent");
  if (child.get() == this || IsDescendantOf(child.get())) {
    Log::Error("Node::AddChild: \"" + child->name_ + "\" cannot become a child of its own subtree");
    return nullptr;
  }
  // A detached child counts as active by its own flag alone; an inactive new parent turns that
  // off, which PropagateActive below reports.
  bool was = child->ActiveInHierarchy();
  Node* raw = child.get();
  child->parent_ = this;
  child->host_ = nullptr;  // only a root carries the engine
  if (index < 0 || index > ChildCount())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  // Components awoken in a detached tree (templates) still await Start.
  if (!raw->pendingStart_.empty()) {
    // The queue is meaningful only on a root, and the child has just stopped being one.
    Node* root = Root();
    for (auto& p : raw->pendingStart_) root->pendingStart_.push_back(std::move(p));
    raw->pendingStart_.clear();
  }
  if (IsLive()) raw->AwakeSubtree();
  raw->PropagateActive(was);
  return raw;
}

Node* Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return nullptr;
  // Read while still attached: a node switched on under an inactive parent becomes active once it
  // is its own root.
  bool was = ActiveInHierarchy();
  auto& sib = parent_->children_;
  int i = SiblingIndex();
  std::unique_ptr<Node> self = std::move(sib[static_cast<size_t>(i)]);
  sib.erase(sib.begin() + i);
  parent_ = nullptr;
  PropagateActive(was);
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
  if (!newParent) {
    Log::Error("Node::SetParent: \"" + name_ + "\" refused a null parent");
    return;
  }
  // With keepWorld the same parent still goes through detach and add, which makes the node the
  // last sibling.
  if (newParent == parent_ && !keepWorld) return;
  // Tested before detaching, because a refusal inside AddChild would free the subtree it was
  // handed.
  if (newParent == this || newParent->IsDescendantOf(this)) {
    Log::Error("Node::SetParent: \"" + name_ + "\" cannot move under its own subtree");
    return;
  }
  if (!parent_) {
    Log::Error("Node::SetParent: \"" + name_ + "\" has no parent owning it; use AddChild");
    return;
  }
  // Both values depend on the old parent chain, so they are taken before the move.
  Affine world = WorldTransform();
  float worldRot = WorldRotation();
  Node* self = newParent->AddChild(DetachFromParent());
  (void)self;
  if (!keepWorld) return;
  // World equals parent times local, so the parent's inverse on the left leaves the new local
  // matrix.
  Affine local = newParent->WorldTransform().Inverse() * world;
  // Read local = R(rot) * S(sx, sy) back from the matrix. The angle is
  // unique only up to whole turns (and half turns with both scales negated):
  // take the one nearest to the difference of the summed rotations, so that
  // whole turns of a plain hierarchy are kept.
  float estimate = worldRot - newParent->WorldRotation();
  float rot = std::atan2(local.b, local.a) * 180.f / 3.14159265358979f;
  // Scale (-1, 1) at angle 0 has a = -1, which atan2 reads as a half turn. The alternative agrees
  // with the estimate of 0 up to whole turns, so the scale comes back as (-1, 1) instead of (1,
  // -1).
  if (local.a * local.d - local.b * local.c < 0 && std::fabs(estimate - rot) > 90) {
    // Mirrored: the half-turn alternative may be closer to the estimate.
    float alt = rot + 180.f;
    float dAlt = std::remainder(estimate - alt, 360.f), dRot = std::remainder(estimate - rot, 360.f);
    if (std::fabs(dAlt) < std::fabs(dRot)) rot = alt;
  }
  // Restores whole turns lost by atan2: an estimate of 370 with an angle of 10 gives 370.
  rot += 360.f * std::round((estimate - rot) / 360.f);
  float r = rot * 3.14159265358979f / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  localPosition = {local.tx, local.ty};
  rotation = rot;
  // Turning the columns back by the angle leaves the scales on the diagonal. These fields cannot
  // express skew, so any in the matrix is dropped.
  scale = {local.a * cs + local.b * sn, -local.c * sn + local.d * cs};
}

Node* Node::Find(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    if (Node* n = ch->Find(name)) return n;
  }
  return nullptr;
}

// Empty parts are skipped, so "/A//B/" equals "A/B" and an empty path yields this node. Each level
// takes the first child of that name and does not go back to try a namesake.
Node* Node::FindPath(std::string_view path) const {
  const Node* cur = this;
  size_t pos = 0;
  // After a trailing slash pos equals the size, where substr is still valid and gives an empty
  // part.
  while (cur && pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    if (!part.empty()) {
      const Node* next = nullptr;
      for (auto& ch : cur->children_)
        if (ch->name_ == part) {
          next = ch.get();
          break;
        }
      cur = next;
    }
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<Node*>(cur);
}

// The root's own name is left out, which suits FindPath called on the root; only a root itself
// returns its name.
std::string Node::PathFromRoot() const {
  if (!parent_) return name_;
  std::vector<const Node*> chain;
  for (const Node* n = this; n->parent_; n = n->parent_) chain.push_back(n);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::IsDescendantOf(const Node* other) const {
  if (!other) return false;
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == other) return true;
  return false;
}

SceneHost* Node::Host() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->host_;
}

Engine* Node::GetEngine() const {
  SceneHost* host = Host();
  return host ? &host->GetEngine() : nullptr;
}

bool Node::IsLive() const { return Host() != nullptr; }

// --- transform

Vec2 Node::AnchoredPosition() const {
  if (!parent_) return localPosition;
  // The anchor point measured from the parent's pivot: anchor (1, 1), pivot (0.5, 0.5) and size
  // 200 x 100 give (100, 50).
  Vec2 ref{(anchor.x - parent_->pivot.x) * parent_->size.x, (anchor.y - parent_->pivot.y) * parent_->size.y};
  return localPosition - ref;
}

void Node::SetAnchoredPosition(Vec2 p) {
  if (!parent_) {
    localPosition = p;
    return;
  }
  Vec2 ref{(anchor.x - parent_->pivot.x) * parent_->size.x, (anchor.y - parent_->pivot.y) * parent_->size.y};
  localPosition = p + ref;
}

Affine Node::LocalTransform() const {
  if (rotation == 0) return Compose(localPosition, 0, scale);
  // rotation is a public field written without a setter, so a stale cache is detected by comparing
  // on read. The initial values already match angle 0.
  if (rotation != trigFor_) {
    float r = rotation * 3.14159265358979f / 180.f;
    cos_ = std::cos(r);
    sin_ = std::sin(r);
    trigFor_ = rotation;
  }
  return {cos_ * scale.x, sin_ * scale.x, -sin_ * scale.y, cos_ * scale.y, localPosition.x, localPosition.y};
}

Affine Node::WorldTransform() const {
  Affine m = LocalTransform();
  // Each parent goes on the left because its transform applies after those below it.
  for (const Node* n = parent_; n; n = n->parent_) m = n->LocalTransform() * m;
  return m;
}

Vec2 Node::WorldPosition() const {
  Affine m = WorldTransform();
  return {m.tx, m.ty};
}

void Node::SetWorldPosition(Vec2 p) {
  localPosition = parent_ ? parent_->WorldTransform().Inverse().Apply(p) : p;
}

// Summed instead of read from the matrix, so whole turns survive: 270 under 180 gives 450, not 90.
float Node::WorldRotation() const {
  float r = 0;
  for (const Node* n = this; n; n = n->parent_) r += n->rotation;
  return r;
}

Vec2 Node::WorldScale() const {
  Vec2 s{1, 1};
  for (const Node* n = this; n; n = n->parent_) s = {s.x * n->scale.x, s.y * n->scale.y};
  return s;
}

Rect Node::LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Vec2 Node::WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

bool Node::ContainsWorldPoint(Vec2 world) const {
  Affine m = WorldTransform();
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // collapsed to a line
  return LocalRect().Contains(m.Inverse().Apply(world));
}

// --- components

Component* Node::AttachComponent(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  assert(!c->node_ && "a component belongs to one node");
  c->node_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (!graphic_)
    if (auto* g = dynamic_cast<Graphic*>(raw)) graphic_ = g;
  if (!group_)
    if (auto* g = dynamic_cast<CanvasGroup*>(raw)) group_ = g;
  if (dynamic_cast<RectMask*>(raw)) hasMask_ = true;
  if (destroyed_) {
    // A component added to a destroyed node is still owned by it, but its life ends at once and
    // Awake does not run.
    raw->life_.End();
    return raw;
  }
  // In a detached tree Awake waits until AddChild joins the tree to a live one.
  if (IsLive()) AwakeComponent(raw);
  return raw;
}

void Node::AwakeComponent(Component* c) {
  if (c->awoken_ || c->IsDestroyed()) return;
  // Set before the call, so a nested AwakeSubtree started from inside Awake cannot run it twice.
  c->awoken_ = true;
  LifeRef life = c->Life();
  c->Awake();
  // Awake may destroy the component or its node; neither Start nor OnEnable may follow then.
  if (!life.Alive() || destroyed_) return;
  // The life reference travels with the raw pointer so that a component dying before Start can be
  // recognised.
  Root()->pendingStart_.push_back({c, life});
  if (c->enabled && ActiveInHierarchy()) c->OnEnable();
}

void Node::AwakeSubtree() {
  if (destroyed_) return;
  LifeRef self = Life();
  for (size_t i = 0; i < components_.size(); ++i) {
    AwakeComponent(components_[i].get());
    // Alive is asked first, since destroyed_ is a member of a node that Awake may have freed.
    if (!self.Alive() || destroyed_) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->AwakeSubtree();
    if (!self.Alive() || destroyed_) return;
  }
}

void Node::MarkDestroyed() {
  if (destroyed_) return;
  bool wasActive = ActiveInHierarchy();
  // Set before any handler runs: a nested call returns at once, and components attached by a
  // handler are ended on arrival.
  destroyed_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    bool awoken = c->awoken_;
    // OnDisable precedes OnDestroy and goes only to components that were effectively on; one never
    // awoken gets neither.
    if (awoken && wasActive && c->enabled) c->OnDisable();
    if (awoken) c->OnDestroy();
    // After this no delayed call, routine, tween callback or bus handler of
    // the component can run.
    c->life_.End();
    c->subscriptions_.clear();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDestroyed();
  // The node's life ends after its children's, though NodeRef already yields null once destroyed_
  // is set.
  life_.End();
}

}  // namespace yh
