/*
 * Runs a door with a digit lock and a peephole, whose progress lives in story switches. The wheels
 * hold their own digits, and the game reads them together only when the check button is tapped. A
 * right entry while the outside is lit sets the code switch; the next opening of the peephole then
 * plays the eye scene, which grants the item and sets the seen switch. Views are swapped under the
 * screen mask, and the busy flag together with showEyeAnim keeps taps out meanwhile.
 */
#include "minigames/CatEye.h"

#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kSceneDelay = 2.0f;

// A missing GameManager reads as switch off, and Set then does nothing.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
void Shown(Component* c, bool on) {
  if (c) c->GetNode()->SetActive(on);
}
}  // namespace

// --- CatEyePassword ---------------------------------------------------------------

void CatEyePassword::Awake() {
  selfBtn = GetNode()->Get<Button>();
  Bind(selfText, "Digit");
  if (!selfBtn) {
    Log::Error("猫眼：密码轮没有按钮");
    return;
  }
  // Brings any starting value from the layout into 0 to 9, negatives included: 12 gives 2, and -3
  // gives -3 + 10 = 7.
  selfValue = ((selfValue % 10) + 10) % 10;
  if (selfText) selfText->text = std::to_string(selfValue);
  listener_ = selfBtn->AddListener([this] { OnSelfClick(); });
}

void CatEyePassword::OnDestroy() {
  // Zero stands for no listener, as when Awake found no button.
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void CatEyePassword::OnSelfClick() {
  if (PanelBase::Busy()) return;
  selfValue = (selfValue + 1) % 10;
  if (selfText) selfText->text = std::to_string(selfValue);
  Bus::Instance().Send(CatEyeCheckPassword{});
}

// --- EyeBallFixRotate ---------------------------------------------------------------

void EyeBallFixRotate::Update(float) {
  // Sums the rotation of all ancestors and cancels it: under parents at 30 and 15 degrees the node
  // gets -45, so the total is 0. It is recomputed on every update because the parent turns during
  // the scene.
  float world = 0;
  for (Node* n = GetNode()->Parent(); n; n = n->Parent()) world += n->rotation;
  GetNode()->rotation = -world;
}

// --- CatEyeGame ---------------------------------------------------------------------

YH_PANEL_UNIT(CatEyeGame) {
  registry.Register("CatEyeGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<CatEyeGame>();
    // Absent fields keep the defaults from the class, so a layout may leave out both.
    if (r.Has("password")) r.Read("password", c->password);
    if (r.Has("eyeBallStartPosY")) r.Read("eyeBallStartPosY", c->eyeBallStartPosY);
    return c;
  });
  registry.Register("CatEyePassword", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<CatEyePassword>();
    if (r.Has("selfValue")) r.Read("selfValue", c->selfValue);
    return c;
  });
  registry.Register<EyeBallFixRotate>("EyeBallFixRotate");
}

void CatEyeGame::AwakePanel() {
  Node* looks = nullptr;
  Bind(catEyeObj, "CatEyeObj");
  Bind(catEyeExitBtn, "CatEyeObj/CatEyeExitBtn");
  Bind(catEyeBgImg, "CatEyeObj/View/CatEyeBg");
  Bind(eyeObj, "CatEyeObj/View/Eye");
  Bind(eyeBallParent, "CatEyeObj/View/Eye/EyeBallParent");
  Bind(eyeBallObj, "CatEyeObj/View/Eye/EyeBallParent/EyeBall");
  Bind(looks, "CatEyeObj/View/Eye/EyeBallParent/Looks");
  Bind(darkCatEyeBtn, "CatEyeObj/DarkCatEyeBtn");
  Bind(catEyeBtn, "CatEyeBtn");
  Bind(lockedBtn, "LockedBtn");
  Bind(unlockedItem, "UnlockedItem");
  Bind(lockedObj, "LockedObj");
  Bind(lockExitBtn, "LockedObj/LockExitBtn");
  Bind(checkPassword, "LockedObj/CheckPassword");
  Bind(inputNum01, "LockedObj/Wheels/Num1");
  Bind(inputNum02, "LockedObj/Wheels/Num2");
  Bind(inputNum03, "LockedObj/Wheels/Num3");
  Bind(inputNum04, "LockedObj/Wheels/Num4");
  // With any node unbound the setup stops before a listener is added, so the handlers below can
  // use these pointers without testing them.
  if (!catEyeObj || !catEyeExitBtn || !catEyeBgImg || !eyeObj || !eyeBallParent || !eyeBallObj || !looks ||
      !darkCatEyeBtn || !catEyeBtn || !lockedBtn || !unlockedItem || !lockedObj || !lockExitBtn || !checkPassword ||
      !inputNum01 || !inputNum02 || !inputNum03 || !inputNum04)
    return;
  // The order of the children under Looks is the order in which the eyeball visits them.
  for (const auto& child : looks->Children()) eyeMoveTransList.push_back(child.get());

  bindings_.emplace_back(catEyeBtn, catEyeBtn->AddListener([this] { ShowCatEyePanel(); }));
  bindings_.emplace_back(catEyeExitBtn, catEyeExitBtn->AddListener([this] { HideCatEyePanel(); }));
  bindings_.emplace_back(lockedBtn, lockedBtn->AddListener([this] { ShowLockPanel(); }));
  bindings_.emplace_back(lockExitBtn, lockExitBtn->AddListener([this] { HideLockPanel(); }));
  bindings_.emplace_back(checkPassword, checkPassword->AddListener([this] { CheckPassword(); }));
  bindings_.emplace_back(darkCatEyeBtn, darkCatEyeBtn->AddListener([this] { OnDarkCatEyeClick(); }));

  catEyeObj->SetActive(false);
  lockedObj->SetActive(false);
  unlockedItem->SetActive(false);
  if (On(kSwitchSeen)) {
    Shown(lockedBtn, false);
    unlockedItem->SetActive(true);
  }
  Shown(catEyeBgImg, On(kSwitchLit));
}

void CatEyeGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

int CatEyeGame::Entry() const {
  // The first wheel is the thousands digit: 1, 1, 2, 9 gives 1000 + 100 + 20 + 9 = 1129.
  return inputNum01->selfValue * 1000 + inputNum02->selfValue * 100 + inputNum03->selfValue * 10 +
         inputNum04->selfValue;
}

// The node is switched in the cover's callback, and the uncovering is sent only after that, so the
// change happens behind the mask. `after` is moved into the callback because it has to outlive
// this call.
void CatEyeGame::Swap(Node* obj, bool show, std::function<void()> after) {
  SetBusy(true);
  ShowMask cover;
  cover.callBack = Guard([this, obj, show, after = std::move(after)] {
    obj->SetActive(show);
    HideMask uncover;
    // The mask's lifting ends the busy time; `after` may take it again.
    uncover.callBack = Guard(after);
    Bus::Instance().Send(uncover);
  });
  Bus::Instance().Send(cover);
}

void CatEyeGame::ShowLockPanel() {
  if (Busy() || showEyeAnim) return;
  Swap(lockedObj, true);
}

void CatEyeGame::HideLockPanel() {
  if (Busy() || showEyeAnim) return;
  Swap(lockedObj, false);
}

void CatEyeGame::ShowCatEyePanel() {
  if (Busy() || showEyeAnim) return;
  Swap(catEyeObj, true, [this] { AfterViewOpened(); });
}

void CatEyeGame::HideCatEyePanel() {
  if (Busy() || showEyeAnim) return;
  Swap(catEyeObj, false);
}

// Three cases: without the code accepted the view just stays open; with the eye already seen it is
// put straight into its end pose; otherwise the scene is due.
void CatEyeGame::AfterViewOpened() {
  if (!On(kSwitchCode)) return;
  if (On(kSwitchSeen)) {
    eyeObj->localPosition.x = 0;
    eyeBallObj->localPosition = {0, 0};
    return;
  }
  // The eye comes: from here to its end nothing leaves or opens.
  SetBusy(true);
  // Kept apart from the busy flag because BeforeLeave and the tap handlers test it too.
  showEyeAnim = true;
  Invoke("ShowEye", kSceneDelay, [this] { StartRoutine(ShowEye()); });
}

// Tweens run by themselves, so each one is followed by a wait of its own length; change both
// together. The fixed steps take 4.0 seconds and each place to look at adds 0.6, so five places
// make 7.0.
Routine CatEyeGame::ShowEye() {
  AudioController::PlayEffect("惊吓音效");
  Tw::MoveX(eyeObj, 0, 0.3f);
  co_await Wait(0.3f);
  co_await Wait(0.5f);
  Tw::MoveY(eyeBallObj, -eyeBallStartPosY, 0.5f);
  co_await Wait(0.5f);
  // The parent makes one full turn, carrying the eyeball round with it; the beyond-360 mode is
  // needed because 360 degrees is otherwise the same angle as 0.
  Tw::LocalRotate(eyeBallParent, 360, 1.0f, RotateMode::FastBeyond360);
  co_await Wait(1.0f);
  for (Node* place : eyeMoveTransList) {
    co_await Wait(0.5f);
    Tw::Move(eyeBallObj, place->localPosition, 0.1f);
    co_await Wait(0.1f);
  }
  co_await Wait(0.5f);
  Tw::Move(eyeBallObj, Vec2{0, 0}, 0.2f);
  co_await Wait(0.2f);
  co_await Wait(1.0f);
  // Until this switch is set, opening the view with the code accepted starts the scene, so it is
  // written only once the eye has finished.
  Set(kSwitchSeen, true);
  if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemVase, 1);
  Set(kSwitchSeenStory, true);
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  // Both flags must be down before HideCatEyePanel below, which returns at once while either is
  // up.
  showEyeAnim = false;
  SetBusy(false);
  Shown(lockedBtn, false);
  unlockedItem->SetActive(true);
  HideCatEyePanel();
}

void CatEyeGame::CheckPassword() {
  if (Busy() || showEyeAnim) return;
  SetBusy(true);
  // The right digits entered while the view is still dark get the wrong-code line and set nothing.
  if (Entry() == password && On(kSwitchLit)) {
    Set(kSwitchCode, true);
    ShowDialog(kDialogCode, [] { SetBusy(false); });
    return;
  }
  ShowDialog(kDialogWrong, [] { SetBusy(false); });
}

void CatEyeGame::OnDarkCatEyeClick() {
  if (Busy() || showEyeAnim) return;
  // A lit view with the eye not yet seen leaves -1, and the tap does nothing. Darkness is tested
  // first, so it wins over an eye already seen.
  int group = -1;
  if (!On(kSwitchLit)) group = kDialogDark;
  else if (On(kSwitchSeen)) group = kDialogGone;
  if (group < 0) return;
  SetBusy(true);
  ShowDialog(group, [] { SetBusy(false); });
}

}  // namespace yh
