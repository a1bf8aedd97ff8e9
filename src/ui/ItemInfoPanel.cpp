#include "ui/ItemInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/Lang.h"
#include "content/Records.h"
#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/StageAccess.h"

namespace yh {

namespace {
constexpr int kGuidePopupStep = 1;

ItemInfoPanel* gInstance = nullptr;
LifeRef gInstanceLife;

Prefs* GamePrefs() {
  if (Prefs* p = GameManager::GetPrefs()) return p;
  Engine* e = Engine::Current();
  return e ? e->GetPrefs() : nullptr;
}

void SetText(Node* n, const std::string& text) {
  if (!n) return;
  if (auto* t = n->Get<Text>()) t->text = text;
}
}  // namespace

ItemInfoPanel* ItemInfoPanel::Instance() { return gInstance && gInstanceLife.Alive() ? gInstance : nullptr; }

int ItemInfoPanel::GuideStep() {
  Prefs* p = GamePrefs();
  return p ? p->GetInt(kGuideKey, 0) : 0;
}

void ItemInfoPanel::AdvanceGuide() {
  if (Prefs* p = GamePrefs()) p->SetInt(kGuideKey, p->GetInt(kGuideKey, 0) + 1);
}

void ItemInfoPanel::PointGuideAt(Node* pointer, const Node* target) {
  if (!pointer || !target) return;
  // A target whose tap area is larger than what is drawn (the pole's reaches
  // well above its painted tip) marks the place to point at with a child
  // "GuideMark"; it moves with what it marks.
  if (const Node* mark = target->Find(kGuideMark)) target = mark;
  auto extent = [](const Node& n) {
    const Rect r = n.LocalRect();
    const Affine t = n.WorldTransform();
    const Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.w, r.y + r.h});
    return std::pair{Vec2{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, std::abs(b.y - a.y) * 0.5f};
  };
  const auto [centre, half] = extent(*target);
  // The arrow's own rectangle is turned a quarter: its height is its width.
  const float arrowHalf = std::max(pointer->size.x, pointer->size.y) * 0.5f;
  constexpr float kGap = 4;
  constexpr float kScreenTop = 800;  // design space, y up from the centre
  Vec2 at{centre.x, centre.y + half + kGap + arrowHalf};
  pointer->rotation = -90;  // pointing down
  if (at.y + arrowHalf > kScreenTop) {
    at.y = centre.y - half - kGap - arrowHalf;
    pointer->rotation = 90;  // pointing up
  }
  pointer->SetWorldPosition(at);
}

void ItemInfoPanel::Awake() {
  Bind(itemTipsShowBtn, "ItemTipsShowBtn");
  Bind(itemTips, "ItemTips");
  Bind(itemIconImage, "ItemIconImage");
  Bind(itemName, "ItemName");
  Bind(itemDesc, "ItemDesc");
  if (itemDesc) itemDesc->readingScale = true;
  Bind(tipsBtn, "TipsBtn");
  Bind(tipsLabel, "TipsLabel");
  Bind(closeBtn, "CloseBtn");
  Bind(guidePanel, "GuidePanel");
  AdoptSceneGuide();
  gInstance = this;
  gInstanceLife = Life();
}

void ItemInfoPanel::AdoptSceneGuide() {
  // One guide overlay per scene, shared with the prologue: when the UI root
  // already has one, it is used, given this template's pointer and text box
  // if it has none of its own.
  Node* parent = GetNode()->Parent();
  if (!parent || !guidePanel) return;
  Node* scene = nullptr;
  for (auto& ch : parent->Children())
    if (ch->Name() == "GuidePanel" && ch.get() != guidePanel) scene = ch.get();
  if (!scene) return;
  if (scene->ChildCount() < 3) {
    std::vector<Node*> parts;
    for (auto& ch : guidePanel->Children()) parts.push_back(ch.get());
    for (Node* part : parts) part->SetParent(scene, false);
  }
  if (Engine* e = GetEngine()) e->Destroy(guidePanel);
  guidePanel = scene;
}

void ItemInfoPanel::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

const ItemData* ItemInfoPanel::Shown() const {
  return itemTips && itemTips->ActiveSelf() ? shown_.get() : nullptr;
}

void ItemInfoPanel::ShowNameButton(std::shared_ptr<const ItemData> item) {
  if (!itemTipsShowBtn || !item) return;
  Node* btn = itemTipsShowBtn->GetNode();
  btn->SetActive(true);
  SetText(btn->ChildAt(0), ShownItemName(*item));
  itemTipsShowBtn->SetListener([this, item] {
    Statistics::Instance().Event("Normal_Event", "Normal_Event_On_Item_Click");
    if (GameManager::Instance)
      GameManager::Instance->ItemInfo(*item);
    else
      ItemInfo(item);
  });
}

void ItemInfoPanel::HideNameButton() {
  if (itemTipsShowBtn) itemTipsShowBtn->GetNode()->SetActive(false);
}

void ItemInfoPanel::ItemInfo(std::shared_ptr<const ItemData> item) {
  if (!item || !itemTips || !tipsBtn || !tipsLabel || !closeBtn) return;
  shown_ = item;

  if (GuideStep() == kGuidePopupStep && guidePanel) {
    guidePanel->SetActive(true);
    if (Node* box = guidePanel->ChildAt(2)) {
      box->SetActive(true);
      box->SetAnchoredPosition({0, -381});
      SetText(box->ChildAt(0), UiText("guide.hintButton", "想不出办法时，点这里看提示。"));
    }
  }

  itemTips->SetActive(true);
  tipsBtn->GetNode()->SetActive(true);
  tipsLabel->GetNode()->SetActive(false);
  if (GuideStep() == kGuidePopupStep && guidePanel) PointGuideAt(guidePanel->ChildAt(1), tipsBtn->GetNode());

  if (itemIconImage) {
    AssetLoader* assets = GameManager::Instance && GameManager::Instance->loader ? GameManager::Instance->loader
                          : GetEngine()                                          ? GetEngine()->Assets()
                                                                                 : nullptr;
    itemIconImage->sprite = assets ? assets->LoadSprite("ItemIcon", std::to_string(item->index)) : nullptr;
    // No picture: no white box where the icon would be.
    itemIconImage->GetNode()->SetActive(itemIconImage->sprite != nullptr);
  }
  if (itemName) itemName->text = ShownItemName(*item);
  if (itemDesc) itemDesc->text = ShownItemDesc(*item);

  tipsBtn->RemoveAllListeners();
  ItemState* owned = GameManager::Instance ? GameManager::Instance->GetItemStateByIndex(item->index) : nullptr;
  if (owned && owned->unlocked) {
    ShowHint(*item);
  } else {
    tipsBtn->AddListener([this, item] {
      if (GameManager::playerInfo.mapIndex == kPrologueMap) {
        UnlockFree(*item);
        return;
      }
      // The reward may come after the popup moved on to another item (or went
      // away): the item asked for is unlocked and saved either way, the popup
      // shows the hint only while it still shows that item.
      LifeRef life = Life();
      auto onWatched = [this, life, item] {
        Statistics::Instance().Event("Normal_Event", "Normal_Event_Watch_Ad_On_Item");
        if (GameManager* gm = GameManager::Instance) {
          gm->UnlockItem(item->index);
          stage_access::RequestSave("item details");
        }
        if (life.Alive() && Shown() && Shown()->index == item->index) ShowHint(*item);
      };
      if (GameManager::Instance)
        GameManager::Instance->ShowVideo(onWatched);
      else
        ADManager::Instance().ShowRewardAd(onWatched);
    });
  }

  closeBtn->SetListener([this] { Close(); });
  stage_access::UnSelectItem();
}

void ItemInfoPanel::ShowHint(const ItemData& item) {
  tipsBtn->GetNode()->SetActive(false);
  tipsLabel->GetNode()->SetActive(true);
  tipsLabel->text = ShownItemTips(item);
}

void ItemInfoPanel::UnlockFree(const ItemData& item) {
  ShowHint(item);
  if (GameManager* gm = GameManager::Instance) {
    gm->UnlockItem(item.index);
    stage_access::RequestSave("item details");
  }
  if (guidePanel) guidePanel->SetActive(false);
  if (GuideStep() == kGuidePopupStep) AdvanceGuide();
}

void ItemInfoPanel::Close() {
  itemTips->SetActive(false);
  if (GuideStep() == kGuidePopupStep) {
    if (guidePanel) guidePanel->SetActive(false);
    AdvanceGuide();
  }
}

}  // namespace yh
