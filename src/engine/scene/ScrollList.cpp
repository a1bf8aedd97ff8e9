/*
 * Keeps row nodes only for the part of a list that is in view. Layout is the centre: it turns
 * offset_ into a range of indexes, recycles shown rows outside it, asks the factory for the
 * missing ones and places them. Scrolling, dragging and a new row count all end there, after
 * offset_ is clamped to the content. NewListItem and Recycle share pool_ and templateOf_, which
 * remembers the template a row came from so that it goes back to the right pool.
 */
#include "engine/scene/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/ListContent.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"

namespace yh {

Node* ScrollList::Content() { return ListContent(GetNode(), content_); }

void ScrollList::Awake() { Content(); }

float ScrollList::ViewLength() const {
  Node* n = GetNode();
  if (!n) return 0;
  return direction == Direction::Vertical ? n->size.y : n->size.x;
}

// The last row has no spacing after it: 10 rows of 100 with spacing 10 and padding 20 make 20 +
// 1100 - 10 = 1110, so a view of 300 can scroll to 810. Content shorter than the view gives 0.
float ScrollList::MaxOffset() const {
  float stride = itemSize + spacing;
  float total = padding + (count_ > 0 ? count_ * stride - spacing : 0);
  return std::max(0.0f, total - ViewLength());
}

void ScrollList::InitListView(int count, RowFactory factory) {
  factory_ = std::move(factory);
  SetListItemCount(count, true);
}

void ScrollList::SetListItemCount(int count, bool resetPos) {
  count_ = std::max(0, count);
  if (resetPos) offset_ = 0;
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  RefreshAllShownItem();
}

void ScrollList::RefreshAllShownItem() {
  // Rows reach the pool before Layout runs, so the factory can get the same nodes back through
  // NewListItem.
  for (auto& r : shown_)
    if (Node* n = r.node.Get()) Recycle(n);
  shown_.clear();
  Layout();
}

void ScrollList::ScrollToStart() { ScrollTo(0); }

void ScrollList::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Layout();
}

Node* ScrollList::ShownItem(int index) const {
  for (auto& r : shown_)
    if (r.index == index) return r.node.Get();
  return nullptr;
}

Node* ScrollList::NewListItem(const std::string& templateName, bool* created) {
  const std::string& name = templateName.empty() ? itemTemplate : templateName;
  if (created) *created = false;
  auto& pool = pool_[name];
  while (!pool.empty()) {
    Node* n = pool.back().Get();
    pool.pop_back();
    // A pooled row may have been destroyed while it waited; its reference then gives null and the
    // next one is tried.
    if (!n) continue;
    n->SetActive(true);
    return n;
  }
  Node* content = Content();
  SceneHost* engine = Host();
  if (!content || !engine) return nullptr;
  Node* n = engine->Templates().Instantiate(name, content);
  if (!n) {
    Log::Error("ScrollList \"" + GetNode()->PathFromRoot() + "\": row template \"" + name + "\" could not be made");
    return nullptr;
  }
  templateOf_[n] = name;
  ++created_;
  if (created) *created = true;
  return n;
}

void ScrollList::Recycle(Node* row) {
  auto it = templateOf_.find(row);
  if (it == templateOf_.end()) {
    // Not one of ours: the factory made it some other way, so we cannot
    // hand it out again.
    if (SceneHost* e = Host()) e->Destroy(row);
    return;
  }
  row->SetActive(false);
  pool_[it->second].push_back(NodeRef(row));
}

void ScrollList::Place(Node* row, int index) {
  Node* self = GetNode();
  float stride = itemSize + spacing;
  float along = padding + index * stride + itemSize * 0.5f - offset_;
  if (direction == Direction::Vertical)
    row->localPosition = {0, self->size.y * 0.5f - along};
  else
    row->localPosition = {-self->size.x * 0.5f + along, 0};
}

void ScrollList::Layout() {
  Node* content = Content();
  if (!content) return;
  float stride = itemSize + spacing;
  int first = 0, last = -1;
  // With itemSize 100, no spacing or padding, offset 250 and a view of 300, first is floor(1.5) +
  // 1 = 2 and last is ceil(5.5) - 1 = 5. A row that only touches an edge is left out.
  if (count_ > 0 && stride > 0) {
    first = std::max(0, static_cast<int>(std::floor((offset_ - padding - itemSize) / stride)) + 1);
    last = std::min(count_ - 1, static_cast<int>(std::ceil((offset_ + ViewLength() - padding) / stride)) - 1);
  }
  // Drop rows that left the view (or whose node is gone).
  std::vector<Row> keep;
  for (auto& r : shown_) {
    Node* n = r.node.Get();
    if (!n) continue;
    if (r.index < first || r.index > last)
      Recycle(n);
    else
      keep.push_back(r);
  }
  shown_ = std::move(keep);
  LifeRef life = Life();
  for (int i = first; i <= last; ++i) {
    if (ShownItem(i)) continue;
    if (!factory_) break;
    Node* row = factory_(*this, i);
    // The factory may have destroyed this list, and then no member may be touched.
    if (!life.Alive()) return;
    if (!row) continue;
    if (row->Parent() != content) {
      if (row->Parent()) row->SetParent(content, false);
    }
    shown_.push_back({i, NodeRef(row)});
  }
  for (auto& r : shown_)
    if (Node* n = r.node.Get()) Place(n, r.index);
}

void ScrollList::OnDrag(const PointerEvent& ev) {
  Node* self = GetNode();
  Vec2 now = self->WorldToLocal(ev.position);
  // Both ends of the move are converted to local space, the space offset_ is measured in.
  Vec2 before = self->WorldToLocal(ev.position - ev.delta);
  Vec2 d = now - before;
  ScrollTo(offset_ + (direction == Direction::Vertical ? d.y : -d.x));
}

}  // namespace yh
