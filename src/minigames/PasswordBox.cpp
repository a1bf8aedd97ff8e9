/*
 * Runs a cabinet whose drawer and box are each a pair of buttons, one per state, and a tap swaps
 * which of the two nodes is active. A tap on the closed box opens it if the unlocked switch is
 * set, otherwise it brings up the dial panel. The wheels write their digits into curNum, and
 * CheckPassword reads that array, sets the switch and goes back through OpenBox. What must outlast
 * the panel goes into GameManager switches, which AwakePanel reads to hide a key or knife already
 * taken.
 */
#include "minigames/PasswordBox.h"

#include <string>

#include "content/Records.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/WheelList.h"
#include "engine/scene/Widgets.h"
#include "minigames/DigitWheel.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

// Shifts one decimal place per wheel, so 2, 0, 1, 0, 1, 2, 6 becomes 2, 20, 201 and at last
// 2010126. Leading zeros vanish: six zeros and a 5 give 5. Seven digits of 0 to 6 stay at or below
// 6666666, well inside an int.
int PasswordBox::CodeOf(const std::array<int, kWheels>& digits) {
  int value = 0;
  for (int d : digits) value = value * 10 + d;
  return value;
}

YH_PANEL_UNIT(PasswordBox) { registry.Register<PasswordBox>("PasswordBox"); }

void PasswordBox::AwakePanel() {
  Bind(inputPasswordPanel, "InputPasswordPanel");
  Bind(tips, "InputPasswordPanel/Tips");
  Bind(closedBox, "Cabinet/ClosedBox");
  Bind(openBox, "Cabinet/OpenBox");
  Bind(closedDrawer, "Cabinet/ClosedDrawer");
  Bind(openDrawer, "Cabinet/OpenDrawer");
  Bind(key, "Cabinet/OpenBox/Key");
  Bind(knife, "Cabinet/OpenBox/Knife");
  Bind(exitInputPasswordPanel, "InputPasswordPanel/ExitBtn");
  Bind(checkPasswordBtn, "InputPasswordPanel/CheckBtn");
  curNum.fill(0);
  mLoopListNum.clear();
  delegateList.clear();
  for (int i = 0; i < kWheels; ++i) {
    WheelList* wheel = Require<WheelList>("InputPasswordPanel/Wheels/Wheel" + std::to_string(i));
    mLoopListNum.push_back(wheel);
    // The index is captured by value, so wheel 3 keeps writing curNum[3] after the loop has ended.
    delegateList.push_back([this, i](int digit) { curNum[i] = digit; });
    SetUpDigitWheel(wheel, kDigits, delegateList.back(), "密码箱");
  }
  // Stops before any listener is added: the handlers use these pointers without testing them.
  if (!inputPasswordPanel || !tips || !closedBox || !openBox || !closedDrawer || !openDrawer || !key ||
      !knife || !exitInputPasswordPanel || !checkPasswordBtn)
    return;

  auto bind = [this](Button* b, void (PasswordBox::*fn)()) {
    // The listener holds a bare `this`, so its id is kept for OnDestroy to disconnect it.
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(closedDrawer, &PasswordBox::ShowDrawer);
  bind(openDrawer, &PasswordBox::HideDrawer);
  bind(closedBox, &PasswordBox::OpenBox);
  bind(openBox, &PasswordBox::CloseBox);
  bind(exitInputPasswordPanel, &PasswordBox::HidePasswordPanel);
  bind(checkPasswordBtn, &PasswordBox::CheckPassword);
  bind(key, &PasswordBox::GetKey);
  bind(knife, &PasswordBox::GetKnife);

  GameManager* gm = GameManager::Instance;
  if (gm && gm->GetSwitch(kSwitchKeyTaken)) key->GetNode()->SetActive(false);
  if (gm && gm->GetSwitch(kSwitchKnifeTaken)) knife->GetNode()->SetActive(false);
}

void PasswordBox::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void PasswordBox::ShowDrawer() {
  if (Busy()) return;
  AudioController::PlayEffect("抽屉");
  openDrawer->GetNode()->SetActive(true);
  closedDrawer->GetNode()->SetActive(false);
}

void PasswordBox::HideDrawer() {
  if (Busy()) return;
  closedDrawer->GetNode()->SetActive(true);
  openDrawer->GetNode()->SetActive(false);
}

void PasswordBox::OpenBox() {
  if (Busy()) return;
  GameManager* gm = GameManager::Instance;
  // CheckPassword also comes through here after a right code, so the switch has to be set before
  // that call; otherwise the dial panel would come up again.
  if (gm && gm->GetSwitch(kSwitchUnlocked)) {
    openBox->GetNode()->SetActive(true);
    closedBox->GetNode()->SetActive(false);
  } else {
    ShowPasswordPanel();
  }
}

void PasswordBox::CloseBox() {
  if (Busy()) return;
  closedBox->GetNode()->SetActive(true);
  openBox->GetNode()->SetActive(false);
}

void PasswordBox::ShowPasswordPanel() {
  inputPasswordPanel->SetActive(true);
  GameManager* gm = GameManager::Instance;
  tips->SetActive(gm && gm->GetSwitch(kSwitchClue));
  if (gm && !gm->GetSwitch(kSwitchIntroShown)) {
    // Set before the dialogue starts, so the introduction is shown once even if the panel goes
    // before it ends.
    gm->SetSwitch(kSwitchIntroShown, true);
    ShowDialog(kDialogIntro, [] { SetBusy(false); });
  }
}

void PasswordBox::HidePasswordPanel() {
  if (Busy()) return;
  inputPasswordPanel->SetActive(false);
}

void PasswordBox::CheckPassword() {
  if (Busy()) return;
  int value = CodeOf(curNum);
  Log::Info("密码箱输入" + std::to_string(value));
  // The code is compared before the clue: a wrong code stays silent, and the missing-clue line
  // answers the right code alone.
  if (value != kCode) return;
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (!gm->GetSwitch(kSwitchClue)) {
    ShowDialog(kDialogNoClue, [] { SetBusy(false); });
    return;
  }
  gm->SetSwitch(kSwitchUnlocked, true);
  AudioController::PlayEffect("开锁");
  inputPasswordPanel->SetActive(false);
  UseUpItem(kItemClue);
  OpenBox();
}

void PasswordBox::GetKey() {
  if (Busy()) return;
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemKey, 1);
    // Recorded together with the item, so a panel created later hides the key instead of giving a
    // second one.
    gm->SetSwitch(kSwitchKeyTaken, true);
  }
  key->GetNode()->SetActive(false);
}

void PasswordBox::GetKnife() {
  if (Busy()) return;
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemKnife, 1);
    gm->SetSwitch(kSwitchKnifeTaken, true);
    VariableData progress;
    progress.value = kProgressOnKnife;
    progress.type = 0;
    gm->SetVariable(kProgressVariable, progress);
  }
  knife->GetNode()->SetActive(false);
}

}  // namespace yh
