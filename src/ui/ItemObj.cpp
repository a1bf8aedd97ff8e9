/*
 * Fills one reusable item slot and turns a tap on it into a selection announced over the bus.
 * Awake finds the widgets, Init then wires the button and the deselect message, and the two data
 * setters refill the slot from then on. A tap clears the old selection first, then highlights this
 * slot, announces the item and shows the shared name button.
 */
#include "ui/ItemObj.h"

#include <string>

#include "content/Records.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/ItemInfoPanel.h"
#include "ui/StageAccess.h"

namespace yh {

namespace {
constexpr int kGuideItemStep = 4;

std::shared_ptr<const Sprite> ItemIcon(Engine* engine, int index) {
  AssetLoader* assets = GameManager::Instance && GameManager::Instance->loader ? GameManager::Instance->loader
                        : engine                                                ? engine->Assets()
                                                                                : nullptr;
  return assets ? assets->LoadSprite("ItemIcon", std::to_string(index)) : nullptr;
}
}  // namespace

void ItemObj::Awake() {
  Bind(selfIcon, "Icon");
  Bind(selectImage, "SelectImage");
  selfBtn = GetNode()->Get<Button>();
  if (!selfBtn) Bind(selfBtn, "SelfBtn");
  if (selectImage) selectImage->SetActive(false);
}

void ItemObj::Init() {
  // The flag is set only once a button exists, so a call before Awake can be repeated. A second
  // full run would add another listener, and one tap would select twice.
  if (inited_ || !selfBtn) return;
  inited_ = true;
  selfBtn->AddListener([this] { OnSelected(); });
  Listen<UnSelectItem>([this](const UnSelectItem&) { OnUnSelect(); });
}

void ItemObj::SetItemData(std::shared_ptr<const ItemData> itemData, int itemIndex) {
  selfData = std::move(itemData);
  mItemDataIndex = itemIndex;
  if (selfIcon) {
    selfIcon->sprite = selfData ? ItemIcon(GetEngine(), selfData->index) : nullptr;
    selfIcon->GetNode()->SetActive(selfIcon->sprite != nullptr);  // a missing picture is no white box
  }
  // A recycled slot object may have been highlighted for another item.
  if (selectImage) selectImage->SetActive(selfData && stage_access::SelectItemIndex() == selfData->index);
}

void ItemObj::SetEmptyData(int itemIndex) {
  mItemDataIndex = itemIndex;
  // With no data the slot ignores taps, though its button stays wired.
  selfData.reset();
  if (selfIcon) selfIcon->GetNode()->SetActive(false);
  if (selectImage) selectImage->SetActive(false);
}

void ItemObj::OnSelected() {
  if (!selfData || stage_access::Busy()) return;
  auto data = selfData;  // the handlers below may refill this slot
  // This slot listens to the message too, so its highlight and name button have to come after it
  // or they would be cleared again.
  Bus::Instance().Send(UnSelectItem{});
  if (selectImage) selectImage->SetActive(true);
  Bus::Instance().Send(SelectItem{data->index});
  itemTipsShow();
}

void ItemObj::OnUnSelect() {
  if (selectImage) selectImage->SetActive(false);
  if (ItemInfoPanel* panel = ItemInfoPanel::Instance()) panel->HideNameButton();
}

void ItemObj::itemTipsShow() {
  ItemInfoPanel* panel = ItemInfoPanel::Instance();
  if (!panel || !selfData) return;
  if (ItemInfoPanel::GuideStep() == kGuideItemStep) {
    // Point back at the prologue's stick, where the item is to be used.
    Node* stick = nullptr;
    if (Engine* e = GetEngine()) {
      stick = e->Root().Find("stick");
      if (!stick) stick = e->Root().Find("Stick");
    }
    Node* guide = panel->guidePanel;
    if (stick && guide && guide->ChildAt(1)) {
      guide->SetActive(true);
      if (Node* box = guide->ChildAt(2)) box->SetActive(false);
      ItemInfoPanel::PointGuideAt(guide->ChildAt(1), stick);
    } else {
      Log::Warning("引导第4步：场景中没有找到木棍，跳过指引");
    }
    // The step advances even when the stick was not found, so the guide cannot stick here: a
    // stored 4 becomes 5 and the next tap skips this block.
    ItemInfoPanel::AdvanceGuide();
  }
  panel->ShowNameButton(selfData);
}

}  // namespace yh
