#pragma once
// One slot of the item bar (template "ItemObj"). Tapping a filled slot takes
// its item in hand (the next tap on an event object may use it), highlights
// the slot and shows the item's name button; tapping the name button opens
// the item details (ItemInfoPanel).
//
// Slots are recycled by the bar's list: Init runs once per slot object,
// SetItemData / SetEmptyData every time the object is reused. A reused slot
// shows its highlight only if its new item is the one in hand.
#include <memory>

#include "engine/scene/Component.h"

namespace yh {

class Button;
class Image;
struct ItemData;

class ItemObj : public Component {
 public:
  Image* selfIcon = nullptr;
  Node* selectImage = nullptr;
  Button* selfBtn = nullptr;
  int mItemDataIndex = -1;
  std::shared_ptr<const ItemData> selfData;

  void Awake() override;
  void Init();
  bool IsInited() const { return inited_; }

  void SetItemData(std::shared_ptr<const ItemData> itemData, int itemIndex);
  void SetEmptyData(int itemIndex);
  void OnSelected();
  void OnUnSelect();
  void itemTipsShow();  // NOLINT(readability-identifier-naming): the game's own name

 private:
  bool inited_ = false;
};

}  // namespace yh
