#pragma once
// Pointer routing: touches and the mouse arrive here in design coordinates
// (origin at the screen centre, y up) and reach components through the hit
// test, exactly as a finger would.
//
// PointerDown/Move/Up only queue the event; the engine dispatches the queue at
// step 2 of the next frame, so every handler runs inside the frame loop, in
// arrival order. Events queued by a handler wait for the frame after.
//
// Hit test: the topmost (last in tree order) active node whose first Graphic
// has raycastTarget on and whose rectangle holds the point. A RectMask clips
// its subtree to its own rectangle; a CanvasGroup with blocksRaycasts off
// hides its subtree from the test.
//
// Routing: the node that was hit, or its nearest ancestor with a component
// that HandlesClick(), gets OnPointerDown/OnPointerUp/OnClick and enter/exit.
// A press that moves further than kDragThreshold starts a drag on the nearest
// ancestor-or-self of the pressed node with a component that WantsDrag();
// a drag suppresses the click. Without a drag taker the press stays a press,
// and releasing it on the same target still clicks.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace yh {

struct PointerEvent;

class Input {
 public:
  static constexpr float kDragThreshold = 10;  // design pixels

  explicit Input(Node& root) : root_(root) {}

  void PointerDown(int id, Vec2 pos);
  void PointerMove(int id, Vec2 pos);
  void PointerUp(int id, Vec2 pos);
  // Down and up at one point (pointer 0 unless given).
  void Tap(Vec2 pos, int id = 0);

  // Runs every queued event (the engine calls this once per frame).
  void Dispatch();
  bool HasQueued() const { return !queue_.empty(); }

  // The node the hit test stops at, or nullptr.
  Node* UnderPointer(Vec2 pos) const;
  // Its name, or "" when nothing is there.
  std::string NameUnderPointer(Vec2 pos) const;
  // Where routing would deliver a tap at pos (the click target), or nullptr.
  Node* TapTarget(Vec2 pos) const;

  bool IsPressed(int id = 0) const { return presses_.count(id) != 0; }
  bool IsDragging(int id = 0) const;
  // Ends every press without a click (suspend, scene change). Drags get
  // OnEndDrag.
  void CancelAll();

  // Taps are dropped while false (a whole-screen input lock for tools).
  bool enabled = true;

 private:
  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    int id;
    Vec2 pos;
  };
  struct Press {
    NodeRef target;   // click target at the press
    NodeRef hit;      // node hit at the press (drags start from here)
    NodeRef drag;     // drag taker, once dragging
    Vec2 pressPos, lastPos;
    bool dragging = false;
  };

  void HandleDown(int id, Vec2 pos);
  void HandleMove(int id, Vec2 pos);
  void HandleUp(int id, Vec2 pos);
  void UpdateHover(int id, Node* target, const PointerEvent& ev);

  Node& root_;
  std::vector<Queued> queue_;
  std::map<int, Press> presses_;
  std::map<int, NodeRef> hover_;
};

// The nearest ancestor-or-self with a component that HandlesClick(), else n.
Node* ClickTargetOf(Node* n);
// The nearest ancestor-or-self with an enabled component that WantsDrag().
Node* DragTargetOf(Node* n);

}  // namespace yh
