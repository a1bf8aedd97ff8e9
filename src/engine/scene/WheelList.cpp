/*
 * Keeps a fractional position, counted in items, and makes, places and removes item nodes around
 * it. Dragging moves the position freely; release records where it stands and Update eases it to
 * the nearest whole item. A finished snap and SetIndex both end in Finish, which rounds position
 * and index together before the callback runs. Layout has to follow a change of position, since it
 * alone creates the nodes and moves them.
 */
#include "engine/scene/WheelList.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/ListContent.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"

namespace yh {

Node* WheelList::Content() { return ListContent(GetNode(), content_); }

void WheelList::SetFactory(ItemFactory factory) {
  factory_ = std::move(factory);
  // Layout keeps nodes whose index is already in the map, so the old factory's nodes must go
  // first.
  for (auto& [i, ref] : items_)
    if (Node* n = ref.Get()) {
      n->SetActive(false);
      if (SceneHost* e = Host()) e->Destroy(n);
    }
  items_.clear();
  Layout();
}

void WheelList::Awake() { Layout(); }

int WheelList::Value(int count) const {
  if (count <= 0) return 0;
  // % keeps the sign, so count is added and the sum folded again: with a count of 10, -3 gives 7
  // and 13 gives 3.
  return ((index_ % count) + count) % count;
}

float WheelList::ViewLength() const {
  Node* n = GetNode();
  if (!n) return 0;
  return direction == Direction::Vertical ? n->size.y : n->size.x;
}

Node* WheelList::ItemAt(int index) const {
  auto it = items_.find(index);
  return it == items_.end() ? nullptr : it->second.Get();
}

void WheelList::SetIndex(int index, bool notify) {
  dragging_ = snapping_ = false;
  position_ = static_cast<float>(index);
  Layout();
  Finish(notify);
}

void WheelList::Finish(bool notify) {
  snapping_ = false;
  index_ = static_cast<int>(std::lround(position_));
  position_ = static_cast<float>(index_);
  Layout();
  if (notify && onSnapped) onSnapped(index_);
}

void WheelList::Layout() {
  Node* content = Content();
  SceneHost* engine = Host();
  if (!content || itemSize <= 0) return;
  // With a view of 300, items of 100 and position 2.4, reach is 3 and the range -1 to 6; the spare
  // items cover partly visible ones at both ends.
  int reach = static_cast<int>(std::ceil(ViewLength() * 0.5f / itemSize)) + 1;
  int centre = static_cast<int>(std::floor(position_));
  int first = centre - reach, last = centre + reach + 1;
  for (auto it = items_.begin(); it != items_.end();) {
    Node* n = it->second.Get();
    if (!n || it->first < first || it->first > last) {
      if (n) {
        n->SetActive(false);
        if (engine) engine->Destroy(n);
      }
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  LifeRef life = Life();
  for (int i = first; i <= last; ++i) {
    if (items_.count(i)) continue;
    Node* n = nullptr;
    if (factory_)
      n = factory_(*content, i);
    else if (!itemTemplate.empty() && engine)
      n = engine->Templates().Instantiate(itemTemplate, content);
    // The factory may have destroyed this wheel; items_ must not be touched then.
    if (!life.Alive()) return;
    // A null node is not recorded, so the next Layout asks for that index again.
    if (n) items_[i] = NodeRef(n);
  }
  for (auto& [i, ref] : items_) {
    Node* n = ref.Get();
    if (!n) continue;
    float along = (static_cast<float>(i) - position_) * itemSize;
    n->localPosition = direction == Direction::Vertical ? Vec2{0, -along} : Vec2{along, 0};
  }
}

void WheelList::Update(float dt) {
  if (!snapping_) return;
  snapTime_ += dt;
  float target = std::round(snapFrom_);
  if (snapDuration <= 0 || snapTime_ >= snapDuration) {
    position_ = target;
    Finish(true);
    return;
  }
  float t = snapTime_ / snapDuration;
  float eased = t * (2 - t);  // out-quad
  position_ = snapFrom_ + (target - snapFrom_) * eased;
  Layout();
}

void WheelList::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  snapping_ = false;
}

void WheelList::OnDrag(const PointerEvent& ev) {
  Node* self = GetNode();
  // Subtracting two converted points cancels the node's offset and leaves the movement in its own
  // units, whatever its scale.
  Vec2 d = self->WorldToLocal(ev.position) - self->WorldToLocal(ev.position - ev.delta);
  // Items below come up as the finger moves up; items to the right come in
  // as it moves left.
  float moved = direction == Direction::Vertical ? d.y : -d.x;
  position_ += moved / itemSize;
  Layout();
}

void WheelList::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  snapping_ = true;
  snapFrom_ = position_;
  snapTime_ = 0;
  if (snapDuration <= 0) {
    Finish(true);
  }
}

}  // namespace yh
