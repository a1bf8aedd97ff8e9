/*
 * Builds the bag puzzle from its template and plays it out through delayed callbacks. AwakePanel
 * binds the nodes, lets WireLock link sockets, tiles and rings, then restores the view from the
 * game's switches. A tap on a hub goes to OnChangeIcon, which first reorders the sockets' tile
 * pointers, then animates, and after a settling delay asks AllHome whether to call OpenBag; Skip
 * reaches OpenBag through the same delay. The handlers share the panel's busy flag, so a path that
 * raises it must also lower it, while isChange and opening_ lock the rings separately.
 */
#include "minigames/BagGame.h"

#include <functional>
#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PanelTweens.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// Without a GameManager a write is dropped and On() reads false, so the panel then behaves as if
// nothing had been done yet.
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}
void Show(Component* c, bool on) {
  if (c) c->GetNode()->SetActive(on);
}
void SetAlpha(Graphic* g, float a) {
  if (g) g->color.a = a;
}
}  // namespace

YH_PANEL_UNIT(BagGame) {
  registry.Register<BagGameObj>("BagGameObj");
  registry.Register("BagGameIcon", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BagGameIcon>();
    r.Read("targetIndex", c->targetIndex);
    return c;
  });
  registry.Register("BagGameIconImg", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BagGameIconImg>();
    r.Read("iconIndex", c->iconIndex);
    return c;
  });
  registry.Register("BagGameBtn", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<BagGameBtn>();
    r.Read("slots", c->slots);
    return c;
  });
}

void BagGameIcon::OnMoveIcon() {
  if (!selfIndex) return;
  Node* tile = selfIndex->GetNode();
  // The tile becomes a child of this socket first, so that the target {0, 0} means this socket's
  // centre. A move still running on it is killed, or two tweens would pull at the same tile.
  tile->SetParent(GetNode(), true);
  Tw::Kill(tile);
  Tw::Move(tile, {0, 0}, BagGameObj::kMoveSeconds);
}

void BagGameIcon::OnSkip() {
  selfIndex = targetIndexObj;
  OnMoveIcon();
}

void BagGameIconImg::OnReset() {
  if (!baseIcon) return;
  // baseIcon is set in WireLock and turns do not change it. One call alone could leave the tile
  // named by two sockets, so the panel resets all tiles in one go, after which the starting
  // sockets name their own tiles again.
  baseIcon->selfIndex = this;
  baseIcon->OnMoveIcon();
}

// Works in three passes: collect sockets and tiles, match each socket with the tile of its number,
// then resolve the rings' slot numbers. False means something was missing, and AwakePanel then
// registers no listeners.
bool BagGameObj::WireLock() {
  // Sockets and their starting tiles, in the order of the template.
  for (const auto& child : slotsObj->Children()) {
    auto* slot = child->Get<BagGameIcon>();
    if (!slot) continue;
    // A child without a socket component takes no number, so the rings' slot numbers count
    // sockets, not children.
    iconList.push_back(slot);
    for (const auto& t : child->Children())
      if (auto* img = t->Get<BagGameIconImg>()) {
        slot->selfIndex = img;
        img->baseIcon = slot;
        imgList.push_back(img);
      }
  }
  // Needs the full imgList, since a socket's own tile may start in another socket.
  for (BagGameIcon* slot : iconList) {
    for (BagGameIconImg* img : imgList)
      if (img->iconIndex == slot->targetIndex) slot->targetIndexObj = img;
    // A socket with no tile would make a ring pass a null along, and one whose own tile is missing
    // could never count as home, so either ends the wiring.
    if (!slot->selfIndex || !slot->targetIndexObj) {
      Log::Error("背包：第" + std::to_string(slot->targetIndex) + "号字牌的孔位缺少字牌");
      return false;
    }
  }
  for (Node* group : {leftIcon, rightIcon}) {
    auto* ring = group->Get<BagGameBtn>();
    if (!ring) {
      Log::Error("背包：" + group->Name() + "不是铜环");
      return false;
    }
    ring->selfObj = this;
    ring->rotateTrans = group->Find("Pic");
    Node* hub = group->Find("Hub");
    ring->changeIcon = hub ? hub->Get<Button>() : nullptr;
    for (int s : ring->slots) {
      if (s < 0 || s >= static_cast<int>(iconList.size())) {
        Log::Error("背包：铜环" + group->Name() + "指向不存在的孔位" + std::to_string(s));
        return false;
      }
      // The ring keeps pointers to the panel's sockets: one named by both rings is a single
      // object, and that is how a turn of one ring changes what the other carries.
      ring->iconList.push_back(iconList[s]);
    }
    // OnChangeIcon takes front() and back() of this list, which needs at least one socket, and
    // with a single one a turn would move nothing.
    if (!ring->rotateTrans || !ring->changeIcon || ring->iconList.size() < 2) {
      Log::Error("背包：铜环" + group->Name() + "缺少图片、转钮或孔位");
      return false;
    }
    btnList.push_back(ring);
  }
  return true;
}

void BagGameObj::AwakePanel() {
  Bind(bagObj, "BagObj");
  Bind(bagBtn, "BagBtn");
  Bind(waterObj, "WaterObj");
  Bind(foodObj, "FoodObj");
  Bind(bagGameMaskBtn, "BagObj/Vines");
  Bind(leftIcon, "BagObj/LeftIcon");
  Bind(rightIcon, "BagObj/RightIcon");
  Bind(slotsObj, "BagObj/Slots");
  Bind(exitBagBtn, "BagObj/ExitBagBtn");
  Bind(openObj, "BagObj/OpenObj");
  Bind(itemObj, "BagObj/OpenObj/ItemObj");
  Bind(itemImg, "BagObj/OpenObj/ItemObj");
  Bind(resetBtn, "BagObj/ResetBtn");
  // WireLock stands last because it uses slotsObj, leftIcon and rightIcon unchecked; the
  // short-circuit keeps it from running without them.
  if (!bagObj || !bagBtn || !waterObj || !foodObj || !bagGameMaskBtn || !leftIcon || !rightIcon || !slotsObj ||
      !exitBagBtn || !openObj || !itemObj || !itemImg || !resetBtn || !WireLock()) {
    isChange = true;  // nothing turns on a lock that is not all there
    return;
  }
  auto wire = [this](Button* b, std::function<void()> fn) { bindings_.emplace_back(b, b->AddListener(std::move(fn))); };
  wire(waterObj, [this] { GetWater(); });
  wire(foodObj, [this] { ClickFood(); });
  wire(exitBagBtn, [this] { HideBagObj(); });
  wire(itemObj, [this] { GetItem(); });
  wire(bagBtn, [this] { ShowBagObj(); });
  wire(resetBtn, [this] { OnReset(); });
  wire(bagGameMaskBtn, [this] { BagMaskEvent(); });
  // i is captured by value: 0 is the left ring and 1 the right, the order in which WireLock fills
  // btnList.
  for (int i = 0; i < static_cast<int>(btnList.size()); ++i) wire(btnList[i]->changeIcon, [this, i] { OnChangeIcon(i); });
  isChange = false;

  bagObj->SetActive(false);
  openObj->SetActive(false);
  if (On(kSwitchWaterTaken)) Show(waterObj, false);
  if (On(kSwitchVinesCut)) ShowLock();
  // An opened bag appears in its end state, fully opaque, without replaying the line or the fades.
  if (On(kSwitchOpened)) {
    Show(resetBtn, false);
    openObj->SetActive(true);
    SetAlpha(openObj->Get<Image>(), 1);
    SetAlpha(itemImg, 1);
    isChange = true;  // the opened bag lies over the rings
  }
  if (On(kSwitchItemTaken)) Show(itemObj, false);
  RefreshSkip();
}

void BagGameObj::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void BagGameObj::WhileLeaving() { KillPanelTweens(GetNode()); }

void BagGameObj::ShowLock() {
  Show(bagGameMaskBtn, false);
  Show(leftIcon, true);
  Show(rightIcon, true);
  Show(slotsObj, true);
  Show(resetBtn, true);
}

bool BagGameObj::SkipOffered() const {
  // opening_ covers the time between a solve and switch 2056, which OpenBag sets only after its
  // last fade.
  return On(kSwitchVinesCut) && !On(kSwitchOpened) && !opening_ && !btnList.empty();
}

// opening_ is raised before RefreshSkip so that SkipOffered already says no. The tiles then move
// straight to their own sockets from whatever layout the rings had.
void BagGameObj::Skip() {
  SetBusy(true);
  opening_ = true;
  isChange = true;
  RefreshSkip();
  for (BagGameIcon* slot : iconList) slot->OnSkip();
  AfterSettle([this] { OpenBag(); });
}

void BagGameObj::AfterSettle(std::function<void()> then) {
  // The 0.6 s wait outlasts the 0.5 s moves, so the callback finds tiles and ring pictures at
  // rest.
  Tw::NewSequence().AppendInterval(kSettleSeconds).AppendCallback(std::move(then), Life()).SetLink(Life());
}

bool BagGameObj::AllHome() const {
  // An empty list would pass the loop below and count as solved.
  if (iconList.empty()) return false;
  for (const BagGameIcon* slot : iconList)
    if (!slot->Home()) return false;
  return true;
}

void BagGameObj::BagMaskEvent() {
  if (Busy() || On(kSwitchVinesCut)) return;
  if (!TakeHandItem(kItemKnife)) {
    SetBusy(true);
    ShowDialog(kDialogVines, [] { SetBusy(false); });
    return;
  }
  UseUpItem(kItemKnife);
  // Set before RefreshSkip, because SkipOffered reads this switch.
  Set(kSwitchVinesCut, true);
  ShowLock();
  RefreshSkip();
}

void BagGameObj::ClickFood() {
  if (Busy()) return;
  SetBusy(true);
  ShowDialog(kDialogFood, [] { SetBusy(false); });
}

void BagGameObj::GetWater() {
  if (Busy() || On(kSwitchWaterTaken)) return;
  SetBusy(true);
  waterObj->interactable = false;
  // The water is handed over when the fade has ended; with no image to fade, the same steps run at
  // once.
  auto done = [this] {
    Show(waterObj, false);
    Set(kSwitchWaterTaken, true);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemWater, 1);
    SetBusy(false);
  };
  if (Image* img = waterObj->GetNode()->Get<Image>()) Tw::Fade(img, 0, kFadeSeconds).OnComplete(done, Life());
  else done();
}

void BagGameObj::GetItem() {
  if (Busy() || On(kSwitchItemTaken) || !On(kSwitchOpened)) return;
  SetBusy(true);
  itemObj->interactable = false;
  Tw::Fade(itemImg, 0, kFadeSeconds).OnComplete([this] {
    Show(itemObj, false);
    Set(kSwitchItemTaken, true);
    if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemIncense, 1);
    SetBusy(false);
  }, Life());
}

void BagGameObj::ShowBagObj() {
  if (Busy()) return;
  bagObj->SetActive(true);
}

void BagGameObj::HideBagObj() {
  if (Busy()) return;
  bagObj->SetActive(false);
}

void BagGameObj::OnReset() {
  if (Busy() || isChange || opening_) return;
  SetBusy(true);
  for (BagGameIconImg* img : imgList) img->OnReset();
  for (BagGameBtn* ring : btnList) Tw::LocalRotate(ring->rotateTrans, 0, kMoveSeconds);
  // No AllHome follows here, so a reset by itself does not open the bag.
  AfterSettle([] { SetBusy(false); });
}

void BagGameObj::OnChangeIcon(int i) {
  if (Busy() || isChange || opening_ || On(kSwitchOpened) || i < 0 || i >= static_cast<int>(btnList.size())) return;
  BagGameBtn* ring = btnList[i];
  auto& slots = ring->iconList;
  BagGameIconImg* first = slots.front()->selfIndex;
  // Each socket takes the tile of the next one and the last takes the first's: tiles A B C D
  // become B C D A. The first tile is saved beforehand because the loop overwrites slot 0 at once.
  for (size_t k = 0; k + 1 < slots.size(); ++k) slots[k]->selfIndex = slots[k + 1]->selfIndex;
  slots.back()->selfIndex = first;
  AudioController::PlayEffect(kTurnSound);
  isChange = true;
  SetBusy(true);
  for (BagGameIcon* slot : slots) slot->OnMoveIcon();
  // The target is worked out from the current angle, so the picture must be at rest: 0 goes to 90,
  // 90 to 180. A turn begun halfway through another would leave the ring askew.
  Tw::LocalRotate(ring->rotateTrans, ring->rotateTrans->rotation + kQuarter, kMoveSeconds);
  AfterSettle([this] {
    // On a solve the flags stay raised and pass to OpenBag, which lowers the busy flag itself.
    if (AllHome()) {
      OpenBag();
      return;
    }
    isChange = false;
    SetBusy(false);
  });
}

void BagGameObj::OpenBag() {
  opening_ = true;
  isChange = true;
  SetBusy(true);
  HideSkip();
  RefreshSkip();
  Show(resetBtn, false);
  openObj->SetActive(true);
  Image* bag = openObj->Get<Image>();
  // Both pictures are made transparent while the line is spoken, so the node is active but shows
  // nothing until the fades start.
  SetAlpha(bag, 0);
  SetAlpha(itemImg, 0);
  Log::Info("背包打开了");
  ShowDialog(kDialogOpened, [this, bag] {
    if (bag) Tw::Fade(bag, 1, kFadeSeconds);
    AudioController::PlayEffect(kOpenSound);
    if (GameManager* gm = GameManager::Instance) gm->SetVariable(kChapterVariable, VariableData{kChapterValue, 0});
    Tw::Fade(itemImg, 1, kFadeSeconds).OnComplete([] {
      // Set last, since GetItem tests this switch: the item can be taken once it is fully visible.
      // isChange and opening_ stay raised, so the rings remain locked.
      Set(kSwitchOpened, true);
      SetBusy(false);
    }, Life());
  });
}

}  // namespace yh
