/*
 * Runs a combination lock in two halves joined by the bus: a key takes the shared busy lock and
 * sends its digit, and the panel appends it to the number, shows it and tests it from 1000 up.
 * Whatever ends that step has to release the lock, be it the digit itself, a dialogue or the
 * drawer's fade, or no further key is taken. Game switches record the opened drawer and the taken
 * item, and the panel sets itself up from them on waking.
 */
#include "minigames/Calculator.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kFade = 0.5f;

// Without a GameManager every switch reads false, so CheckPassword takes the no-clue branch.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
}  // namespace

// --- CalculatorInputBtn --------------------------------------------------------

void CalculatorInputBtn::Awake() {
  Bind(selfBtn, ".");
  if (selfBtn) listener_ = selfBtn->AddListener([this] { OnBtnClick(); });
}

void CalculatorInputBtn::OnDestroy() {
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

// Takes the busy lock without releasing it: GetInput or what follows it does that, and a key
// tapped meanwhile is dropped.
void CalculatorInputBtn::OnBtnClick() {
  if (PanelBase::Busy()) return;
  PanelBase::SetBusy(true);
  AudioController::PlayEffect("密码箱");
  Bus::Instance().Send(CalculatorInput{inputNum});
}

// --- CalculatorGame ------------------------------------------------------------

YH_PANEL_UNIT(CalculatorGame) {
  registry.Register<CalculatorGame>("CalculatorGame");
  registry.Register("CalculatorInputBtn", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<CalculatorInputBtn>();
    r.Read("inputNum", c->inputNum);
    return c;
  });
}

void CalculatorGame::AwakePanel() {
  Node* display = nullptr;
  Node* open = nullptr;
  Bind(display, "Calculator/Display");
  Bind(open, "Drawer");
  Bind(itemBtn, "Drawer/Item");
  if (!display || !open || !itemBtn) return;
  inputText = display->Get<Text>();
  openObj = open->Get<Image>();
  Listen<CalculatorInput>([this](const CalculatorInput& m) { GetInput(m.inputIndex); });
  bindings_.emplace_back(itemBtn, itemBtn->AddListener([this] { GetItem(); }));

  Image* itemImage = itemBtn->GetNode()->Get<Image>();
  bool opened = On(kSwitchOpened);
  open->SetActive(opened);
  itemBtn->interactable = opened;
  // Alpha 0 while shut is where the fades to 1 in CheckPassword start from.
  if (openObj) openObj->color = opened ? Color::White() : Color{1, 1, 1, 0};
  if (itemImage) itemImage->color = opened ? Color::White() : Color{1, 1, 1, 0};
  // With the item's node off, a right code typed later takes the branch in CheckPassword for the
  // drawer alone.
  if (opened && On(kSwitchItemTaken)) itemBtn->GetNode()->SetActive(false);
  ClearDisplay();
}

void CalculatorGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void CalculatorGame::ShowResult() {
  if (inputText) inputText->text = std::to_string(result);
}

void CalculatorGame::ClearDisplay() {
  result = 0;
  if (inputText) inputText->text.clear();
}

void CalculatorGame::GetInput(int inputIndex) {
  // Typing 1, 9, 8, 7 gives 1, 19, 198, 1987; a leading 0 leaves the number at 0.
  result = result * 10 + inputIndex;
  ShowResult();
  if (result >= 1000) {
    CheckPassword();  // the key's hold stays until the test is done
    return;
  }
  SetBusy(false);
}

void CalculatorGame::CheckPassword() {
  // Tested before the number itself, so even the right code is refused until the clue switch is
  // on.
  if (!On(kSwitchClueFound)) {
    // The line is read before the next key is taken.
    ClearDisplay();
    ShowDialog(kDialogNoClue, [] { SetBusy(false); });
    return;
  }
  if (result != password) {
    ClearDisplay();
    ShowDialog(kDialogWrong, [] { SetBusy(false); });
    return;
  }
  Set(kSwitchOpened, true);
  // The drawer has to be active first: the item lies under it, so ActiveInHierarchy below would
  // otherwise be false and the item's fade skipped.
  openObj->GetNode()->SetActive(true);
  itemBtn->interactable = true;
  AudioController::PlayEffect("开锁");
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  Tw::Fade(openObj, 1, kFade);
  Image* itemImage = itemBtn->GetNode()->Get<Image>();
  if (itemImage && itemBtn->GetNode()->ActiveInHierarchy()) {
    Tw::Fade(itemImage, 1, kFade).OnComplete([] { SetBusy(false); }, Life());
  } else {
    // The item was taken on an earlier opening: the drawer alone opens.
    Invoke("Opened", kFade, [] { SetBusy(false); });
  }
}

void CalculatorGame::GetItem() {
  // The taken switch is set only once the fade has ended; until then the busy lock keeps a second
  // tap from adding the item again.
  if (Busy() || On(kSwitchItemTaken)) return;
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItem, 1);
    gm->SetSwitch(kSwitchItemStory, true);
  }
  Image* itemImage = itemBtn->GetNode()->Get<Image>();
  auto done = [this] {
    itemBtn->GetNode()->SetActive(false);
    Set(kSwitchItemTaken, true);
    SetBusy(false);
  };
  if (itemImage) Tw::Fade(itemImage, 0, kFade).OnComplete(done, Life());
  else done();
}

}  // namespace yh
