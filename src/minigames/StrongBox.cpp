#include "minigames/StrongBox.h"

#include <cmath>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/HoldButton.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kNotchDegrees = 30;
constexpr int kPerNotch = 5;
constexpr float kSnap = 0.5f;   // to the notch, and back to the top mark
constexpr float kPause = 0.5f;  // resting on the notch
constexpr float kDoorFade = 0.5f;
constexpr float kDoorOpenAfter = 0.6f;
constexpr float kPaperFade = 0.5f;

// Every image and text on a subtree (the door and everything on it).
void FadeAll(Node* n, float alpha, float seconds) {
  if (!n) return;
  for (auto& c : n->Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) Tw::Fade(g, alpha, seconds);
  for (auto& child : n->Children()) FadeAll(child.get(), alpha, seconds);
}
}  // namespace

int StrongBox::NotchOf(float degrees) {
  double a = std::fmod(static_cast<double>(degrees), 360.0);
  if (a < 0) a += 360.0;
  double q = a / kNotchDegrees;
  double whole = std::floor(q);
  double frac = q - whole;
  int n = static_cast<int>(whole);
  if (frac > 0.5 || (frac == 0.5 && n % 2 == 1)) ++n;
  return n;
}

int StrongBox::EntryOf(float degrees, bool leftTurn) {
  int value = NotchOf(degrees) * kPerNotch;
  return leftTurn ? -value : value;
}

YH_PANEL_UNIT(StrongBox) {
  registry.Register("StrongBox", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<StrongBox>();
    if (r.Has("rotateSpeed")) r.Read("rotateSpeed", c->rotateSpeed);
    return c;
  });
}

void StrongBox::AwakePanel() {
  Bind(doorObj, "Door");
  Bind(turntable, "Door/Turntable");
  Bind(leftBtn, "Door/LeftBtn");
  Bind(rightBtn, "Door/RightBtn");
  Bind(paper, "Paper");
  Bind(tipsObj, "Tips");
  if (!doorObj || !turntable || !leftBtn || !rightBtn || !paper || !tipsObj) return;

  GameManager* gm = GameManager::Instance;
  auto on = [gm](int s) { return gm && gm->GetSwitch(s); };
  tipsObj->SetActive(on(kSwitchClue));
  if (on(kSwitchOpened)) doorObj->SetActive(false);
  if (on(kSwitchPaperTaken)) paper->GetNode()->SetActive(false);

  bindings_.emplace_back(paper, paper->AddListener([this] { GetPaper(); }));
  holds_.emplace_back(rightBtn, rightBtn->AddPressListener([this] { OnRightBtnClick(); }));
  holds_.emplace_back(leftBtn, leftBtn->AddPressListener([this] { OnLeftBtnClick(); }));
  // A release counts only for the button whose press was taken: a second
  // finger on the other button ends nothing.
  for (HoldButton* b : {rightBtn, leftBtn})
    holds_.emplace_back(b, b->AddReleaseListener([this, b] {
      if (pressedBy_ == b) UnClick();
    }));
}

void StrongBox::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  for (auto& [b, id] : holds_) b->RemoveListener(id);
  bindings_.clear();
  holds_.clear();
  PanelBase::OnDestroy();
}

void StrongBox::Update(float dt) {
  if (isPress && turntable) turntable->rotation += rotateArrow * dt * rotateSpeed;
}

void StrongBox::OnRightBtnClick() { Press(-1, rightBtn); }

void StrongBox::OnLeftBtnClick() { Press(1, leftBtn); }

void StrongBox::Press(float arrowZ, HoldButton* by) {
  if (Busy() || isPress) return;
  SetBusy(true);
  isPress = true;
  rotateArrow = arrowZ;
  pressedBy_ = by;
}

void StrongBox::UnClick() {
  if (!isPress) return;  // no hold of ours was running
  isPress = false;
  pressedBy_ = nullptr;
  float angle = turntable->rotation;
  int notch = NotchOf(angle);
  // The dial springs back whether or not the stop is taken.
  double shown = std::fmod(static_cast<double>(angle), 360.0);
  turntable->rotation = static_cast<float>(shown < 0 ? shown + 360.0 : shown);
  bool stored = arrayIndex >= 0 && arrayIndex < kEntries;
  if (stored) {
    int entry = EntryOf(angle, rotateArrow > 0);
    password[arrayIndex] = entry;
    ++arrayIndex;
    Log::Info("保险箱输入" + std::to_string(entry));
  } else {
    // Never expected (the third entry always ends in a test that resets the
    // attempt or opens the door), but a stop beyond the code's length must
    // not write past the entries.
    Log::Warning("保险箱已有" + std::to_string(arrayIndex) + "个输入，忽略这一次");
  }
  Node* dial = turntable;
  Tw::NewSequence()
      .Append(Tw::LocalRotate(dial, notch * kNotchDegrees, kSnap))
      .AppendInterval(kPause)
      .AppendCallback([] { AudioController::PlayEffect("保险箱密码"); }, Life())
      .Append(Tw::LocalRotate(dial, 0, kSnap))
      .OnComplete([this] {
        turntable->rotation = 0;
        if (arrayIndex >= kEntries) CheckPassword();
        else SetBusy(false);
      }, Life());
}

void StrongBox::CheckPassword() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->GetSwitch(kSwitchClue)) {
    arrayIndex = 0;
    SetBusy(false);
    return;
  }
  for (int i = 0; i < kEntries; ++i) {
    if (password[i] != resultList[i]) {
      arrayIndex = 0;
      ShowDialog(kDialogWrong, [] { SetBusy(false); });
      return;
    }
  }
  OpenDoor();
}

void StrongBox::OpenDoor() {
  if (GameManager* gm = GameManager::Instance) {
    VariableData progress;
    progress.value = kProgressOnOpen;
    progress.type = 0;
    gm->SetVariable(kProgressVariable, progress);
  }
  AudioController::PlayEffect("开锁");
  FadeAll(doorObj, 0, kDoorFade);
  Invoke("OpenBox", kDoorOpenAfter, [this] { OpenBox(); });
}

void StrongBox::OpenBox() {
  doorObj->SetActive(false);
  SetBusy(false);
  if (GameManager* gm = GameManager::Instance) {
    UseUpItem(kItemSlip);
    gm->SetSwitch(kSwitchOpened, true);
  }
}

void StrongBox::GetPaper() {
  if (Busy()) return;
  SetBusy(true);
  // The paper is marked taken with the item, not after the fade: a panel
  // closed during the fade must not offer it a second time.
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemPaper, 1);
    gm->SetSwitch(kSwitchPaperTaken, true);
  }
  Node* sheet = paper->GetNode();
  Image* image = sheet->Get<Image>();
  auto done = [sheet] {
    SetBusy(false);
    sheet->SetActive(false);
  };
  if (image) Tw::Fade(image, 0, kPaperFade).OnComplete(done, Life());
  else done();
}

}  // namespace yh
