/*
 * Runs five nesting dolls, each holding at most one item and able to turn one particular item into
 * another. A click goes to OnButtonClick, which chooses between opening, putting in, closing and
 * taking out from the doll's flags. Putting in and taking out change the bag, the doll's
 * preference and the save together, while closing changes the item in memory only. The panel sets
 * each doll up from its preference and otherwise only handles the tips.
 */
#include "minigames/MatryoshkaDoll.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/DollPrefs.h"
#include "ui/StageAccess.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kIconScale = 0.7f;
}  // namespace

// --- DollObj ----------------------------------------------------------------

void DollObj::Awake() {
  Bind(selfBtn, ".");
  Bind(UpDoll, "UpDoll");
  Bind(ItemImage, "ItemImage");
  if (UpDoll) upDollPos = UpDoll->localPosition;
  if (selfBtn) listener_ = selfBtn->AddListener([this] { OnButtonClick(); });
}

void DollObj::OnDestroy() {
  // A listener number of 0 stands for none, so a doll whose button was not bound has nothing to
  // remove.
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void DollObj::WritePref(int item) const {
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetInt(DollItemKey(targetVarIndex), item);
}

void DollObj::ShowItemImage(int item) {
  if (!ItemImage) return;
  Engine* engine = GetEngine();
  AssetLoader* assets = engine ? engine->Assets() : nullptr;
  const std::string name = std::to_string(item);
  std::shared_ptr<const Sprite> sprite;
  float scale = 1;
  if (assets && assets->HasSprite("DollImage", name)) {
    sprite = assets->LoadSprite("DollImage", name);
  } else if (assets) {
    sprite = assets->LoadSprite("ItemIcon", name);
    scale = kIconScale;
  }
  // With no picture found the sprite becomes null, so the former item's picture does not stay.
  ItemImage->sprite = sprite;
  if (sprite) ItemImage->SetNativeSize();
  // Set on every call, because the same image shows both kinds of picture; otherwise the 0.7 of an
  // icon would stay on a later doll picture.
  ItemImage->GetNode()->scale = {scale, scale};
  ItemImage->GetNode()->SetActive(true);
}

void DollObj::InitSelf(int item) {
  if (!UpDoll || !ItemImage) return;
  // A doll with a stored item starts open and an empty one closed. isInput and trueItem are not
  // touched: on a fresh doll they are false, so the first click on a filled doll takes the item
  // out and cannot bring the story step.
  if (item >= 0) {
    isOpen = true;
    hasItem = true;
    itemIndex = item;
    UpDoll->localPosition.y = kOpenY;
    ShowItemImage(item);
  } else {
    isOpen = false;
    hasItem = false;
    itemIndex = -1;
    UpDoll->localPosition = upDollPos;
    ItemImage->GetNode()->SetActive(false);
  }
}

void DollObj::OnButtonClick() {
  if (PanelBase::Busy() || !UpDoll || !ItemImage) return;
  // A closed doll opens. An open one takes an item if empty, closes if its item was put in during
  // this opening, and otherwise gives the item out.
  if (!isOpen) OpenDoll();
  else if (!hasItem) InputItem();
  else if (isInput) CloseDoll();
  else OutputItem();
}

void DollObj::OpenDoll() {
  PanelBase::SetBusy(true);
  // The state changes at once and the lid follows; the busy flag keeps clicks out until the move
  // ends.
  isOpen = true;
  AudioController::PlayEffect("套娃");
  Tw::MoveY(UpDoll, kOpenY, kMoveSeconds).OnComplete([] { PanelBase::SetBusy(false); }, Life());
}

void DollObj::InputItem() {
  const int item = PanelBase::HandItem();
  // A click on an open, empty doll with nothing in hand closes it.
  if (item < 0) {
    CloseDoll();
    return;
  }
  hasItem = true;
  isInput = true;
  ShowItemImage(item);
  itemIndex = item;
  PanelBase::TakeHandItem(item);
  if (GameManager* gm = GameManager::Instance) gm->RemoveItem(item, -1);
  WritePref(item);
  // An item in hand is 0 or more, so a doll whose inputItem is -1 can never set this.
  trueItem = item == inputItem;
  SaveWithPref();
}

// The doll's preference is written at once; the save must follow at once,
// or leaving before the next save point (the title, the app closed) would
// bring back a save that still has the item in the bag while the doll holds
// it too, or, after a take-out, an empty doll and a bag without the item.
void DollObj::SaveWithPref() { stage_access::RequestSave("doll"); }

void DollObj::CloseDoll() {
  PanelBase::SetBusy(true);
  isOpen = false;
  // Cleared here so that the click after the next opening takes the item out instead of closing
  // the doll again.
  isInput = false;
  Tw::MoveY(UpDoll, upDollPos.y, kMoveSeconds).OnComplete([this] {
    PanelBase::SetBusy(false);
    // The item changes once the lid is down, so the swap is not seen. With inputItem 7 and
    // outputItem 110, putting in 7 stores 7; after closing, itemIndex is 110 while the preference
    // still says 7.
    if (hasItem && inputItem >= 0 && itemIndex == inputItem) {
      itemIndex = outputItem;
      ShowItemImage(outputItem);
    }
  }, Life());
}

void DollObj::OutputItem() {
  ItemImage->GetNode()->SetActive(false);
  // Copied first, because itemIndex is reset below.
  const int item = itemIndex;
  GameManager* gm = GameManager::Instance;
  if (gm) {
    gm->AddItem(item, 1);
    // Item 110 alone is not enough: trueItem shows that the right input went in since the panel
    // was set up. A 110 restored from the preference goes to the bag without the story step.
    if (item == kItemStory && trueItem) {
      gm->SetVariable(kProgressVariable, VariableData{kProgressStory, 0});
      gm->SetSwitch(kSwitchCleared, false);
      gm->SetSwitch(kSwitchSet, true);
    }
  }
  hasItem = false;
  itemIndex = -1;
  WritePref(-1);
  // The doll stays open and empty, so the next click puts an item in or closes it.
  trueItem = false;
  SaveWithPref();
}

// --- DollLine ---------------------------------------------------------------

void DollLine::FixedUpdate(float) {
  Node* self = GetNode();
  Node* start = startPos.Get();
  Node* parent = self ? self->Parent() : nullptr;
  if (!start || !parent) return;
  // A pivot at the middle of the bottom edge keeps the line's foot on the start point, whatever
  // its length.
  self->pivot = {0.5f, 0};
  // Taken through world space, because the start node may have another parent than the line.
  self->localPosition = parent->WorldToLocal(start->WorldPosition());
  self->size.y = lineLength;
}

// --- MatryoshkaDoll ---------------------------------------------------------

YH_PANEL_UNIT(MatryoshkaDoll) {
  registry.Register<MatryoshkaDoll>("MatryoshkaDoll");
  registry.Register("DollObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DollObj>();
    r.Read("targetVarIndex", c->targetVarIndex);
    r.Read("inputItem", c->inputItem);
    r.Read("outputItem", c->outputItem);
    // A doll with a number out of range is still created, but Start writes no -1 for its missing
    // preference.
    if (c->targetVarIndex < kFirstDoll || c->targetVarIndex > kLastDoll)
      Log::Warning(r.Where() + ": 套娃编号 " + std::to_string(c->targetVarIndex) + " 不在 8 到 12 之间");
    return c;
  });
  registry.Register("DollLine", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DollLine>();
    r.ReadNode("startPos", c->startPos);
    r.Read("lineLength", c->lineLength);
    return c;
  });
}

void MatryoshkaDoll::AwakePanel() {
  // The chain stops at the first node that is missing, and the pointers after it stay null.
  if (!(Bind(DadDoll, "DadDoll") && Bind(MomDoll, "MomDoll") && Bind(SonDoll, "SonDoll") &&
        Bind(DaughterDoll, "DaughterDoll") && Bind(BuddhaDoll, "BuddhaDoll") &&
        Bind(tipsBtn, "TipsBtn") && Bind(exitTipsBtn, "ExitTipsBtn") && Bind(tipsObj, "TipsObj")))
    return;
  auto bind = [this](Button* b, std::function<void()> fn) { bindings_.emplace_back(b, b->AddListener(std::move(fn))); };
  bind(tipsBtn, [this] { tipsObj->SetActive(true); });
  bind(exitTipsBtn, [this] { tipsObj->SetActive(false); });
}

// The dolls bind their own nodes in their Awake, which runs after this
// panel's: they are set up from the preferences once all of them exist.
void MatryoshkaDoll::Start() {
  // BuddhaDoll is the last doll in the binding chain, so when it is set the other four are too.
  if (!BuddhaDoll) return;
  Prefs* prefs = GameManager::GetPrefs();
  for (int doll = kFirstDoll; doll <= kLastDoll; ++doll)
    if (prefs && !prefs->HasKey(DollItemKey(doll))) prefs->SetInt(DollItemKey(doll), -1);
  // Without preferences, or without a stored value, a doll starts closed and empty.
  for (DollObj* doll : Dolls()) doll->InitSelf(prefs ? prefs->GetInt(DollItemKey(doll->targetVarIndex), -1) : -1);
}

void MatryoshkaDoll::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

}  // namespace yh
