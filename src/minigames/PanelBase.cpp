/*
 * Gives panels their shared frame: exit and skip controls, the covered way out, hand items and
 * dialogs. Awake binds the controls a panel asks for, then hands over to AwakePanel. Every exit
 * passes through Cover, which takes the stage's busy lock and sends a mask message whose callback
 * hides the panel. A skip runs from ShowSkip through the confirm button and a video to
 * OnSkipRewarded, which spends it. Callbacks that finish later are wrapped in Guard, so they do
 * nothing once the panel is gone.
 */
#include "minigames/PanelBase.h"

#include "engine/bus/Bus.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/DollPrefs.h"
#include "state/GameManager.h"
#include "ui/StageAccess.h"

namespace yh {

bool PanelBase::Busy() { return stage_access::Busy(); }
void PanelBase::SetBusy(bool busy) {
  if (StageAccess* stage = stage_access::Current()) stage->HoldForPanel(busy);
}

void PanelBase::Awake() {
  const Controls controls = PanelControls();
  bool ok = true;
  if (controls.exit) {
    ok = Bind(exitBtn, controls.exit);
    if (exitBtn) exitId_ = exitBtn->AddListener([this] { Leave(); });
  }
  if (controls.skip) {
    Node* container = nullptr;
    // Bind stands to the left of `&& ok` so that it runs even after an earlier miss; the other way
    // round, one missing control would leave the later ones unbound.
    ok = Bind(skipBtn, "SkipBtn") && ok;
    ok = Bind(container, "SkipContainer") && ok;
    if (skipBtn) skipId_ = skipBtn->AddListener([this] { ShowSkip(); });
    if (container) SetUpSkip(container, [this] { Skip(); });
  }
  if (!ok) return;  // the miss is logged and fails the instantiation
  AwakePanel();
  // This comes after AwakePanel because SkipOffered may depend on state the panel sets up there.
  RefreshSkip();
}

// The life token is captured by value and tested before fn, so a callback that captured `this` is
// not entered after the panel's end.
std::function<void()> PanelBase::Guard(std::function<void()> fn) const {
  return [life = Life(), fn = std::move(fn)] {
    if (life.Alive() && fn) fn();
  };
}

bool PanelBase::Cover(std::function<void()> then) {
  if (Busy()) return false;
  // The lock is taken before the mask is sent, so a second Leave or Cover in the meantime is
  // refused. Cover does not release it itself.
  SetBusy(true);
  if (StageManager* stage = StageManager::Instance()) stage->allowShowPhoneBtn = true;
  ShowMask mask;
  mask.callBack = Guard(std::move(then));
  Bus::Instance().Send(mask);
  return true;
}

bool PanelBase::Leave() {
  // Busy is tested first because BeforeLeave may change the panel, for example by closing a
  // close-up, and must not do so while input is locked.
  if (Busy() || !BeforeLeave()) return false;
  return ClosePanel([this] { WhileLeaving(); });
}

bool PanelBase::ClosePanel(std::function<void()> beforeHide) {
  return Cover([beforeHide = std::move(beforeHide)] {
    // beforeHide runs first, while the panel is still on the stage.
    if (beforeHide) beforeHide();
    if (StageManager* stage = StageManager::Instance()) stage->HideGamePanel();
  });
}

bool PanelBase::ClosePanelAndMoveMap(int mapIndex, bool isCloseEye, std::function<void()> beforeHide) {
  return Cover([mapIndex, isCloseEye, beforeHide = std::move(beforeHide)] {
    if (beforeHide) beforeHide();
    if (StageManager* stage = StageManager::Instance()) stage->HideGamePanelAndMoveMap(mapIndex, isCloseEye);
  });
}

int PanelBase::HandItem() {
  StageManager* stage = StageManager::Instance();
  return stage ? stage->SelectItemIndex : -1;
}

bool PanelBase::TakeHandItem(int item) {
  StageManager* stage = StageManager::Instance();
  // A negative item is refused outright, so passing on HandItem's -1 takes nothing.
  if (!stage || item < 0 || stage->SelectItemIndex != item) return false;
  stage->UnSelectItem();
  return true;
}

void PanelBase::UnlockTips(const TargetTipsData& page) { UnlockTipsPage(page); }

void PanelBase::SetOwnTips(int record) {
  if (StageManager* stage = StageManager::Instance()) stage->SetGamePanelTips(record);
}

void PanelBase::UseUpItem(int item) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // The player's own item is used first; the dolls are tried only when HasItem says no. If they do
  // not yield it either, RemoveItem is still called.
  if (!gm->HasItem(item))
    if (Prefs* prefs = GameManager::GetPrefs(); prefs && TakeItemFromDolls(*prefs, item)) {
      Log::Info("用掉了娃娃里的" + std::to_string(item) + "号物品");
      return;
    }
  gm->RemoveItem(item, -1);
}

bool PanelBase::SetUpSkip(Node* container, std::function<void()> onSkip) {
  Engine* engine = GetEngine();
  if (!container || !engine) {
    Log::Error("跳过对话框没有容器");
    return false;
  }
  skipObj = container;
  onSkip_ = std::move(onSkip);
  skipItem = engine->Templates().Instantiate("SkipObj", container);
  if (!skipItem) return false;
  auto button = [&](const char* name) -> Button* {
    Node* n = skipItem->Find(name);
    Button* b = n ? n->Get<Button>() : nullptr;
    if (!b) Log::Error(std::string("模板 \"SkipObj\" 缺少按钮 ") + name);
    return b;
  };
  confirmSkip = button("confirmSkip");
  cancelSkip = button("cancelSkip");
  if (confirmSkip) confirmId_ = confirmSkip->AddListener([this] { OnConfirmSkip(); });
  if (cancelSkip) cancelId_ = cancelSkip->AddListener([this] { HideSkip(); });
  container->SetActive(false);
  // False means at least one button is missing; the one that was found is wired all the same.
  return confirmSkip && cancelSkip;
}

void PanelBase::ShowSkip() {
  if (Busy() || IsMoving() || !skipObj || skipSpent_ || !SkipOffered()) return;
  skipObj->SetActive(true);
}

void PanelBase::HideSkip() {
  if (skipObj) skipObj->SetActive(false);
}

void PanelBase::RefreshSkip() {
  // The button goes away once the skip is spent. SkipOffered is read only at this moment, so a
  // panel whose answer changes has to call this again.
  if (skipBtn) skipBtn->GetNode()->SetActive(!skipSpent_ && SkipOffered());
}

void PanelBase::OnConfirmSkip() {
  if (Busy()) return;
  HideSkip();
  // The reward may arrive after the panel has closed, hence the guard.
  auto reward = Guard([this] { OnSkipRewarded(); });
  if (GameManager* gm = GameManager::Instance) gm->ShowVideo(reward);
  else Log::Warning("没有GameManager，无法观看视频");
}

// A second reward (the dialog confirmed again while the first video played)
// or one that comes when the skip is no longer offered buys nothing.
void PanelBase::OnSkipRewarded() {
  if (skipSpent_ || !SkipOffered()) return;
  // Marked as spent before onSkip_ runs, so a reward arriving from inside that callback is turned
  // away.
  skipSpent_ = true;
  if (onSkip_) onSkip_();
  RefreshSkip();
}

void PanelBase::ShowDialog(int group, std::function<void()> onEnd) {
  StageManager* stage = StageManager::Instance();
  // With no stage to show the text, onEnd runs at once; a caller that set the lock before the
  // dialog still gets to clear it.
  if (!stage) {
    if (onEnd) onEnd();
    return;
  }
  stage->SetShowText(group, Guard(std::move(onEnd)));
}

// An id of 0 means no listener. Clearing the ids makes a repeated call harmless, and a subclass
// that overrides this has to call it to unhook these buttons.
void PanelBase::OnDestroy() {
  if (exitBtn && exitId_) exitBtn->RemoveListener(exitId_);
  if (skipBtn && skipId_) skipBtn->RemoveListener(skipId_);
  exitId_ = skipId_ = 0;
  if (confirmSkip && confirmId_) confirmSkip->RemoveListener(confirmId_);
  if (cancelSkip && cancelId_) cancelSkip->RemoveListener(cancelId_);
  confirmId_ = cancelId_ = 0;
}

}  // namespace yh
