/*
 * Runs the trigram lock through stages that are kept in switches: plate placed, solved, flower
 * taken. A tap on the centre either tries to place the plate or pushes the sticks, depending on
 * the first switch. Turn moves the disc and the three pin indices together, and a push toggles the
 * pins at those indices. A push that brings the last pin in and the skip both end in OpenCentre,
 * which frees the flower. Placing, turning and pushing set the busy flag, and their last step
 * clears it.
 */
#include "minigames/EightTrigrams.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kTurnSeconds = 0.5f;
constexpr float kStickSeconds = 0.5f;
constexpr float kStickRest = 0.7f;
constexpr float kPlateSeconds = 0.5f;
constexpr float kSpinSeconds = 1.0f;
constexpr float kHalvesSeconds = 0.5f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
// Keeps an index within 0 to 7 in both directions: -1 becomes 7 and 8 becomes 0.
int Wrap(int i) { return ((i % TheEightTrigrams::kPins) + TheEightTrigrams::kPins) % TheEightTrigrams::kPins; }
}  // namespace

// --- ToothObj ----------------------------------------------------------------

void ToothObj::Awake() {
  Bind(toothObj, "Pin");
  Bind(outPos, "Out");
  Bind(inPos, "In");
}

void ToothObj::Start() {
  if (!toothObj || !outPos || !inPos) return;
  // A solved lock shows every pin in, whatever the template starts them at.
  bool in = value || On(TheEightTrigrams::kSwitchSolved);
  toothObj->localPosition = (in ? inPos : outPos)->localPosition;
}

// The slide's target is chosen from the old `value`, so the flip must come after it. `value`
// changes at once while the picture takes kMove seconds, and it flips even if the picture is
// missing.
void ToothObj::OnClick() {
  if (toothObj && outPos && inPos) Tw::Move(toothObj, (value ? outPos : inPos)->localPosition, kMove);
  value = !value;
}

// As `value` stays false, AllIn can still be false after a skip; from then on the solved switch is
// what counts.
void ToothObj::OnSkip() {
  if (!value && toothObj && inPos) Tw::Move(toothObj, inPos->localPosition, kMove);
}

// --- TheEightTrigrams --------------------------------------------------------

YH_PANEL_UNIT(TheEightTrigrams) {
  registry.Register<TheEightTrigrams>("TheEightTrigrams");
  registry.Register("ToothObj", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ToothObj>();
    r.Read("value", c->value);
    return c;
  });
}

void TheEightTrigrams::AwakePanel() {
  Node* teeth = nullptr;
  Node* plate = nullptr;
  Bind(clickBtn, "Mechanism/Centre");
  Bind(clockWiseRotateBtn, "ClockwiseBtn");
  Bind(counterClockWiseRotateBtn, "CounterClockwiseBtn");
  Bind(flowerBtn, "Mechanism/Flower");
  Bind(rotateObj, "Mechanism/Disc");
  Bind(teeth, "Mechanism/Teeth");
  Bind(plate, "Mechanism/Plate");
  Bind(blackObj, "Mechanism/Centre/Black");
  Bind(whiteObj, "Mechanism/Centre/White");
  Bind(bgObj, "Mechanism/Centre/Hollow");
  Bind(blackPos, "Mechanism/Centre/BlackPos");
  Bind(whitePos, "Mechanism/Centre/WhitePos");
  if (!clickBtn || !clockWiseRotateBtn || !counterClockWiseRotateBtn || !flowerBtn || !rotateObj || !teeth ||
      !plate || !blackObj || !whiteObj || !bgObj || !blackPos || !whitePos)
    return;
  theEightTrigramsObj = plate->Get<Image>();
  // The order of the children is the pin numbering that leftIndex, bottomIndex and rightIndex use,
  // so reordering them in the template changes which pins a push toggles.
  for (const auto& child : teeth->Children())
    if (auto* t = child->Get<ToothObj>()) teethList.push_back(t);
  for (const auto& child : rotateObj->Children())
    if (child->Name().rfind("Stick", 0) == 0) woodenStickList.push_back(child.get());
  if (teethList.size() != kPins) Log::Error("八卦：模板应有八个齿，实有" + std::to_string(teethList.size()));

  // 1. bindings
  bindings_.emplace_back(clockWiseRotateBtn, clockWiseRotateBtn->AddListener([this] { OnClockWiseRotate(); }));
  bindings_.emplace_back(counterClockWiseRotateBtn,
                         counterClockWiseRotateBtn->AddListener([this] { OnCounterClockWiseRotate(); }));
  bindings_.emplace_back(clickBtn, clickBtn->AddListener([this] { OnClick(); }));
  bindings_.emplace_back(flowerBtn, flowerBtn->AddListener([this] { OnGetFlower(); }));

  // 2. the story stands here on every opening
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(kProgressVariable, VariableData{kProgressOnOpen, 0});

  // 3. the plate already in place
  bool placed = On(kSwitchPlatePlaced);
  plate->SetActive(!placed);
  // An unplaced plate is active but transparent; PlacePlate fades it in from here.
  if (theEightTrigramsObj) theEightTrigramsObj->color.a = 0;
  bgObj->SetActive(!placed);
  blackObj->SetActive(placed);
  whiteObj->SetActive(placed);
  clockWiseRotateBtn->GetNode()->SetActive(placed);
  counterClockWiseRotateBtn->GetNode()->SetActive(placed);
  flowerBtn->interactable = false;

  // 4. already solved
  if (On(kSwitchSolved)) {
    if (auto* img = clickBtn->GetNode()->Get<Image>()) img->raycastTarget = false;
    flowerBtn->interactable = true;
    blackObj->localPosition = blackPos->localPosition;
    whiteObj->localPosition = whitePos->localPosition;
    for (Node* s : woodenStickList) s->SetActive(false);
  }
  // 5. the flower taken
  if (On(kSwitchFlowerTaken)) flowerBtn->GetNode()->SetActive(false);
}

void TheEightTrigrams::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

// An empty list counts as not solved, otherwise a template without pins would open on the first
// push.
bool TheEightTrigrams::AllIn() const {
  for (const ToothObj* t : teethList)
    if (!t->value) return false;
  return !teethList.empty();
}

void TheEightTrigrams::OnClick() {
  if (Busy() || On(kSwitchSolved)) return;
  SetBusy(true);
  if (On(kSwitchPlatePlaced)) {
    StartRoutine(OnStickClick());
    return;
  }
  int hand = HandItem();
  if (hand >= 0) TakeHandItem(hand);
  if (hand == kItemPlate) {
    PlacePlate();
    return;
  }
  ShowDialog(kDialogNoPlate, [] { SetBusy(false); });
}

// The switch is set before the animation, so a panel closed halfway opens next time with the plate
// in place.
void TheEightTrigrams::PlacePlate() {
  if (GameManager* gm = GameManager::Instance) gm->RemoveItem(kItemPlate, -1);
  Set(kSwitchPlatePlaced, true);
  Node* plate = theEightTrigramsObj ? theEightTrigramsObj->GetNode() : nullptr;
  if (!plate) {
    ShowPlaced();
    return;
  }
  plate->SetActive(true);
  // Usable as the plate's target because Centre and Plate share the parent Mechanism.
  Vec2 centre = clickBtn->GetNode()->localPosition;
  Tw::Fade(theEightTrigramsObj, 1, kPlateSeconds).OnComplete([this, plate, centre] {
    Tw::Move(plate, centre, kPlateSeconds).OnComplete([this] { ShowPlaced(); }, Life());
  }, Life());
}

void TheEightTrigrams::ShowPlaced() {
  whiteObj->SetActive(true);
  blackObj->SetActive(true);
  if (theEightTrigramsObj) theEightTrigramsObj->GetNode()->SetActive(false);
  bgObj->SetActive(false);
  clockWiseRotateBtn->GetNode()->SetActive(true);
  counterClockWiseRotateBtn->GetNode()->SetActive(true);
  RefreshSkip();
  ShowDialog(kDialogPlatePlaced, [] { SetBusy(false); });
}

void TheEightTrigrams::OnClockWiseRotate() { Turn(true); }
void TheEightTrigrams::OnCounterClockWiseRotate() { Turn(false); }

// The target angle builds on the current rotation, so turns must not overlap; the busy flag sees
// to that. Clockwise lowers the indices: 2, 4, 6 become 1, 3, 5, and two more turns give 7, 1, 3.
void TheEightTrigrams::Turn(bool clockwise) {
  if (Busy() || On(kSwitchSolved)) return;
  SetBusy(true);
  AudioController::PlayEffect("象棋");
  float to = rotateObj->rotation + (clockwise ? -45.0f : 45.0f);
  Tw::LocalRotate(rotateObj, to, kTurnSeconds).OnComplete([this, clockwise] {
    SetBusy(false);
    int step = clockwise ? -1 : 1;
    leftIndex = Wrap(leftIndex + step);
    bottomIndex = Wrap(bottomIndex + step);
    rightIndex = Wrap(rightIndex + step);
  }, Life());
}

// Only starts the tweens. Callers do their own waiting, so raising kStickSeconds means raising
// their waits of 0.5 and 0.6 seconds as well.
void TheEightTrigrams::ScaleSticks(float y) {
  for (Node* s : woodenStickList) Tw::ScaleY(s, y, kStickSeconds);
}

Routine TheEightTrigrams::OnStickClick() {
  ScaleSticks(1);
  co_await Wait(0.5f);
  for (int i : {leftIndex, bottomIndex, rightIndex})
    if (i >= 0 && i < static_cast<int>(teethList.size())) teethList[i]->OnClick();
  AudioController::PlayEffect("旋转");
  ScaleSticks(kStickRest);
  // Lets the pins finish their 0.5 second slide before the result shows.
  co_await Wait(0.6f);
  if (!AllIn()) {
    SetBusy(false);
    co_return;
  }
  // Set ahead of the closing animation, so a panel reopened after an interruption shows the lock
  // already open.
  Set(kSwitchSolved, true);
  RefreshSkip();
  HideSkip();
  ScaleSticks(0);
  co_await Wait(0.6f);
  co_await OpenCentre();
}

// Expects the caller to have set the busy flag and the solved switch; it clears the flag once the
// flower can be tapped.
Routine TheEightTrigrams::OpenCentre() {
  for (Node* s : woodenStickList) s->SetActive(false);
  Tw::LocalRotate(clickBtn->GetNode(), 360, kSpinSeconds, RotateMode::FastBeyond360);
  co_await Wait(1.5f);
  AudioController::PlayEffect("象棋");
  Tw::Move(whiteObj, whitePos->localPosition, kHalvesSeconds);
  Tw::Move(blackObj, blackPos->localPosition, kHalvesSeconds);
  co_await Wait(0.5f);
  // The centre's picture stops catching taps, leaving them to the flower beneath.
  if (auto* img = clickBtn->GetNode()->Get<Image>()) img->raycastTarget = false;
  flowerBtn->interactable = true;
  SetBusy(false);
}

void TheEightTrigrams::OnGetFlower() {
  if (Busy() || !On(kSwitchSolved) || On(kSwitchFlowerTaken)) return;
  if (GameManager* gm = GameManager::Instance) {
    gm->AddItem(kItemFlower, 1);
    gm->SetSwitch(kSwitchFlowerStory, true);
  }
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  flowerBtn->GetNode()->SetActive(false);
  Set(kSwitchFlowerTaken, true);
}

// `skipping_` covers the time between the skip and the solved switch, which SkipRoutine sets only
// after the pins have slid in; without it a second skip could start.
bool TheEightTrigrams::SkipOffered() const {
  return !skipping_ && On(kSwitchPlatePlaced) && !On(kSwitchSolved);
}

void TheEightTrigrams::Skip() {
  skipping_ = true;
  StartRoutine(SkipRoutine());
}

Routine TheEightTrigrams::SkipRoutine() {
  // A reward never cuts into a turn or a push under way.
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  // The push being waited for may have solved the lock itself, and OpenCentre must not run twice.
  if (On(kSwitchSolved)) co_return;
  SetBusy(true);
  for (ToothObj* t : teethList) t->OnSkip();
  co_await Wait(0.6f);
  Set(kSwitchSolved, true);
  ScaleSticks(0);
  co_await Wait(0.6f);
  co_await OpenCentre();
}

}  // namespace yh
