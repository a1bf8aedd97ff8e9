#pragma once
// The shared item widgets of the UI root (template "ItemInfo"): the name
// button shown while an item is in hand ("ItemTipsShowBtn", its first child
// holds the name), the details popup ("ItemTips": "ItemIconImage",
// "ItemName", "ItemDesc", the video button "TipsBtn", the hint text
// "TipsLabel", "CloseBtn") and the first-play guide overlay ("GuidePanel":
// child 1 the pointer, child 2 a text box whose first child is its text).
//
// The item's hint costs a rewarded video, except on the prologue map where it
// is free. The popup drives guide steps 1 and 4 (preference "Guide").
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace yh {

class Button;
class Image;
class Text;
struct ItemData;

class ItemInfoPanel : public Component {
 public:
  static constexpr int kPrologueMap = 1000;
  static constexpr const char* kGuideKey = "Guide";

  // The live panel, or nullptr.
  static ItemInfoPanel* Instance();

  Button* itemTipsShowBtn = nullptr;
  Node* itemTips = nullptr;
  Image* itemIconImage = nullptr;
  Text* itemName = nullptr;
  Text* itemDesc = nullptr;
  Button* tipsBtn = nullptr;
  Text* tipsLabel = nullptr;
  Button* closeBtn = nullptr;
  Node* guidePanel = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // GameManager.ItemInfo: opens the details of an item.
  void ItemInfo(std::shared_ptr<const ItemData> item);
  // The name button for the item just taken in hand.
  void ShowNameButton(std::shared_ptr<const ItemData> item);
  void HideNameButton();
  // The item the popup shows now (nullptr when closed).
  const ItemData* Shown() const;

  // Guide overlay helpers (also used by the item slots).
  static int GuideStep();
  static void AdvanceGuide();
  // Puts the guide's pointer (an arrow drawn pointing down) right above
  // `target` with its tip on the target's top edge, or right below it
  // pointing up when there is no room above: the arrow always touches what
  // it teaches, whatever parents the two have. A child of the target named
  // kGuideMark, where there is one, stands for the target.
  static constexpr const char* kGuideMark = "GuideMark";
  static void PointGuideAt(Node* pointer, const Node* target);

 private:
  void AdoptSceneGuide();
  void ShowHint(const ItemData& item);
  void UnlockFree(const ItemData& item);
  void Close();

  std::shared_ptr<const ItemData> shown_;
};

}  // namespace yh
