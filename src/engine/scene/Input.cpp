/*
 * Turns queued pointer events into calls on components. Dispatch takes the queue and runs each
 * event through the hit test, and ClickTargetOf then picks the node that receives the press and
 * hover calls. Per pointer id, presses_ remembers a press from down to up and hover_ the node last
 * entered, which is how moves become drags and releases become clicks. Both keep a NodeRef instead
 * of a plain pointer, because a node can be destroyed between events.
 */
#include "engine/scene/Input.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"

namespace yh {

namespace {

// Depth first from the top of the drawing order: children last-to-first,
// then the node itself.
Node* HitRecursive(Node* n, const Affine& parentWorld, Vec2 p) {
  if (!n->ActiveSelf() || n->IsDestroyed()) return nullptr;
  if (const CanvasGroup* g = n->Group(); g && g->enabled && !g->blocksRaycasts) return nullptr;
  Affine world = parentWorld * n->LocalTransform();
  bool inside = false;
  bool insideKnown = false;
  // Worked out at most once per node and only on demand, so a node with neither a mask nor a
  // raycast target never pays for the inverse transform.
  auto contains = [&] {
    if (!insideKnown) {
      // A collapsed node (a zero scale somewhere above) holds nothing.
      inside = std::fabs(world.a * world.d - world.b * world.c) >= 1e-12f &&
               n->LocalRect().Contains(world.Inverse().Apply(p));
      insideKnown = true;
    }
    return inside;
  };
  if (n->HasRectMask() && !contains()) return nullptr;
  const auto& ch = n->Children();
  // Without a mask, children are tried even when the point lies outside this node's own rectangle,
  // so a child that sticks out can still be hit.
  for (size_t i = ch.size(); i-- > 0;)
    if (Node* hit = HitRecursive(ch[i].get(), world, p)) return hit;
  const Graphic* g = n->FirstGraphic();
  if (g && g->raycastTarget && g->enabled && contains()) return n;
  return nullptr;
}

template <class Fn>
void SendTo(Node* n, Fn&& fn) {
  if (!n) return;
  // Handlers may add, remove or destroy components, so the loop runs over a copy of the list. Life
  // is checked before the pointer is used, because the component may be gone by its turn.
  std::vector<std::pair<Component*, LifeRef>> list;
  for (auto& c : n->Components()) list.emplace_back(c.get(), c->Life());
  for (auto& [c, life] : list) {
    if (!life.Alive() || !c->IsActiveAndEnabled()) continue;
    // An exception is logged here, so the remaining components still get the event and the rest of
    // the batch still runs.
    try {
      fn(c);
    } catch (const std::exception& e) {
      Log::Error(std::string("pointer handler on \"") + n->PathFromRoot() + "\" threw: " + e.what());
    } catch (...) {
      Log::Error("pointer handler on \"" + n->PathFromRoot() + "\" threw");
    }
  }
}

}  // namespace

Node* ClickTargetOf(Node* n) {
  for (Node* a = n; a; a = a->Parent())
    for (auto& c : a->Components())
      if (c->enabled && c->HandlesClick()) return a;
  return n;
}

Node* DragTargetOf(Node* n) {
  for (Node* a = n; a; a = a->Parent())
    for (auto& c : a->Components())
      if (c->enabled && c->WantsDrag()) return a;
  return nullptr;
}

void Input::PointerDown(int id, Vec2 pos) { queue_.push_back({Kind::Down, id, pos}); }
void Input::PointerMove(int id, Vec2 pos) { queue_.push_back({Kind::Move, id, pos}); }
void Input::PointerUp(int id, Vec2 pos) { queue_.push_back({Kind::Up, id, pos}); }

// No move lies between the two events, so a tap cannot start a drag of its own.
void Input::Tap(Vec2 pos, int id) {
  PointerDown(id, pos);
  PointerUp(id, pos);
}

Node* Input::UnderPointer(Vec2 pos) const { return HitRecursive(&root_, Affine{}, pos); }

std::string Input::NameUnderPointer(Vec2 pos) const {
  Node* n = UnderPointer(pos);
  return n ? n->Name() : std::string();
}

Node* Input::TapTarget(Vec2 pos) const {
  Node* hit = UnderPointer(pos);
  return hit ? ClickTargetOf(hit) : nullptr;
}

bool Input::IsDragging(int id) const {
  auto it = presses_.find(id);
  return it != presses_.end() && it->second.dragging;
}

void Input::Dispatch() {
  std::vector<Queued> batch;
  // Swapping first keeps the loop valid while handlers queue new events, which land in the emptied
  // queue_.
  batch.swap(queue_);
  for (const Queued& q : batch) {
    // Only new presses are dropped. One already under way when the lock goes on still gets its
    // moves and its release, so it is not left hanging.
    if (!enabled && q.kind == Kind::Down) continue;
    switch (q.kind) {
      case Kind::Down: HandleDown(q.id, q.pos); break;
      case Kind::Move: HandleMove(q.id, q.pos); break;
      case Kind::Up: HandleUp(q.id, q.pos); break;
    }
  }
}

void Input::UpdateHover(int id, Node* target, const PointerEvent& ev) {
  Node* old = hover_[id].Get();
  // Moving between two children of one button sends nothing, since both resolve to the same click
  // target.
  if (old == target) return;
  hover_[id] = NodeRef(target);
  SendTo(old, [&](Component* c) { c->OnPointerExit(ev); });
  SendTo(target, [&](Component* c) { c->OnPointerEnter(ev); });
}

void Input::HandleDown(int id, Vec2 pos) {
  if (presses_.count(id)) HandleUp(id, presses_[id].lastPos);  // a lost release
  Node* hit = UnderPointer(pos);
  Node* target = hit ? ClickTargetOf(hit) : nullptr;
  PointerEvent ev{id, pos, pos, {}, hit};
  UpdateHover(id, target, ev);
  Press press;
  press.target = NodeRef(target);
  press.hit = NodeRef(hit);
  press.pressPos = press.lastPos = pos;
  // Stored before OnPointerDown goes out, so a handler that asks IsPressed or calls CancelAll
  // finds this press.
  presses_[id] = press;
  SendTo(target, [&](Component* c) { c->OnPointerDown(ev); });
}

void Input::HandleMove(int id, Vec2 pos) {
  auto it = presses_.find(id);
  Node* hit = UnderPointer(pos);
  // With no press this is plain hovering: only enter and exit are sent, and pressPos is simply the
  // current point.
  if (it == presses_.end()) {
    PointerEvent ev{id, pos, pos, {}, hit};
    UpdateHover(id, hit ? ClickTargetOf(hit) : nullptr, ev);
    return;
  }
  Press& pr = it->second;
  PointerEvent ev{id, pos, pr.pressPos, pos - pr.lastPos, hit};
  pr.lastPos = pos;
  UpdateHover(id, hit ? ClickTargetOf(hit) : nullptr, ev);
  // The distance is measured from the press point and must exceed the threshold. For a press at
  // (0,0) moving to (4,0) and then (12,0), the first move only updates lastPos. The second, with
  // delta (8,0), sends OnBeginDrag and then OnDrag with the same event. The taker is sought from
  // the node first hit, not from the one now under the pointer.
  if (!pr.dragging && (pos - pr.pressPos).Length() > kDragThreshold) {
    if (Node* from = pr.hit.Get()) {
      if (Node* taker = DragTargetOf(from)) {
        pr.dragging = true;
        pr.drag = NodeRef(taker);
        SendTo(taker, [&](Component* c) { c->OnBeginDrag(ev); });
      }
    }
  }
  // Handlers may have ended this press (CancelAll) or started another one.
  it = presses_.find(id);
  if (it != presses_.end() && it->second.dragging)
    SendTo(it->second.drag.Get(), [&](Component* c) { c->OnDrag(ev); });
}

void Input::HandleUp(int id, Vec2 pos) {
  auto it = presses_.find(id);
  Node* hit = UnderPointer(pos);
  if (it == presses_.end()) return;
  // The press is copied and erased before any handler runs, so handlers see the pointer as
  // released and a CancelAll from one of them cannot end it twice.
  Press pr = it->second;
  presses_.erase(it);
  PointerEvent ev{id, pos, pr.pressPos, pos - pr.lastPos, hit};
  if (pr.dragging) SendTo(pr.drag.Get(), [&](Component* c) { c->OnEndDrag(ev); });
  Node* target = pr.target.Get();
  SendTo(target, [&](Component* c) { c->OnPointerUp(ev); });
  // The release may land on another child: pressing a button's label and letting go on its icon
  // still clicks, as both lead to the same target. The target is fetched again because OnPointerUp
  // may have destroyed it.
  if (!pr.dragging && target && hit && ClickTargetOf(hit) == target)
    SendTo(pr.target.Get(), [&](Component* c) { c->OnClick(ev); });
  // A finger that lifts leaves whatever it was over.
  UpdateHover(id, nullptr, ev);
  // UpdateHover leaves an empty entry behind; erasing it keeps the map from growing with each new
  // pointer id.
  hover_.erase(id);
}

void Input::CancelAll() {
  // Taking the presses out first means handlers already see nothing pressed, and the loop does not
  // depend on a map they might change.
  auto presses = std::move(presses_);
  presses_.clear();
  for (auto& [id, pr] : presses) {
    PointerEvent ev{id, pr.lastPos, pr.pressPos, {}, nullptr};
    if (pr.dragging) SendTo(pr.drag.Get(), [&](Component* c) { c->OnEndDrag(ev); });
    SendTo(pr.target.Get(), [&](Component* c) { c->OnPointerUp(ev); });
  }
  // Cleared last, so events queued by the handlers above are dropped too.
  queue_.clear();
}

}  // namespace yh
