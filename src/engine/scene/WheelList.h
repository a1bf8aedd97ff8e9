#pragma once
// An endless wheel of items that snaps to one of them: the dials of the
// combination locks. Item i sits i * itemSize below the centre (vertical) or
// to the right of it (horizontal), for every integer i, negative ones too;
// only the items in view exist and are made on demand by the factory, which
// decides what index i shows (a dial of ten digits shows ((i % 10) + 10) % 10).
//
// Dragging spins the wheel; on release it eases to the nearest item and then
// reports that index. SetIndex jumps there at once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace yh {

class WheelList : public Component {
 public:
  enum class Direction { Vertical, Horizontal };
  // Creates the item node for an index under `content` (called once per index
  // while it is in view; the node is destroyed when it leaves).
  using ItemFactory = std::function<Node*(Node& content, int index)>;

  Direction direction = Direction::Vertical;
  float itemSize = 100;
  float snapDuration = 0.15f;  // seconds; 0 snaps at once
  std::string itemTemplate;    // used when no factory is set

  void SetFactory(ItemFactory factory);
  // Called with the index after a snap that follows a drag (and after
  // SetIndex when notify is true).
  std::function<void(int index)> onSnapped;

  int Index() const { return index_; }
  // The index modulo `count`, in 0..count-1 (negative indices wrap).
  int Value(int count) const;
  float Position() const { return position_; }  // in items, fractional while moving
  bool IsSnapping() const { return snapping_; }
  void SetIndex(int index, bool notify = false);
  // The item node of an index if it is in view.
  Node* ItemAt(int index) const;
  Node* Content();

  void Awake() override;
  void Update(float dt) override;
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;

 private:
  float ViewLength() const;
  void Layout();
  void Finish(bool notify);

  ItemFactory factory_;
  float position_ = 0;
  int index_ = 0;
  bool dragging_ = false;
  bool snapping_ = false;
  float snapFrom_ = 0, snapTime_ = 0;
  NodeRef content_;
  std::map<int, NodeRef> items_;
};

}  // namespace yh
