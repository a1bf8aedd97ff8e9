#pragma once
// The bedroom's carpet: a mailbox that only comments, and a carpet whose
// close-up hides a few objects in its pattern. Each object's tap area is the
// outline of the object as drawn (a polygon, so a finger on the pattern
// beside a thin pair of scissors does not count). Finding one lights it and
// ticks its name on the list; with every name ticked the red candle is
// received and the close-up cannot be opened again.
//
// Found objects are not saved: every opening starts with none found, until
// the search is done (517).
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

// A tap area drawn as an outline, in its node's own pivot space.
class PolygonArea : public Component {
 public:
  std::vector<Vec2> outline;
  // Whether the design-space point lies inside (or on) the outline.
  bool ContainsWorldPoint(Vec2 world) const;
};

class ObjectSearchGame : public PanelBase {
 public:
  static constexpr int kSwitchDone = 517;
  static constexpr int kSwitchDoneStory = 703;
  static constexpr int kItemCandle = 244;
  static constexpr int kDialogMailbox = 1109;

  Node* objects = nullptr;       // the list: child i is entry i, its child 0 the tick
  Button* mailboxBtn = nullptr;
  Button* carpetBtn = nullptr;   // its child 0 marks the search as done
  Node* carpet = nullptr;        // the close-up; its child 0 holds the hidden objects

  void AwakePanel() override;
  void OnDestroy() override;
  bool HandlesClick() const override { return true; }
  void OnClick(const PointerEvent& ev) override;

  void ClickObjectShow(int i);
  bool CloseUpShown() const;
  bool IsFound(int i) const;
  int Count() const { return static_cast<int>(areas_.size()); }

 private:
  void OnMailbox();
  void OnCarpet();
  // The exit puts the close-up away first.
  bool BeforeLeave() override;
  void ShowDone();
  std::vector<PolygonArea*> areas_;  // hidden object i's tap area
  std::vector<Image*> pictures_;     // and its picture, enabled once found
  std::vector<Node*> ticks_;
  std::vector<std::pair<Button*, int>> bindings_;
  int carpetId_ = 0;
};

}  // namespace yh
