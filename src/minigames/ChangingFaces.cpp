/*
 * Plays a memory game behind a locked door. The key opens the door, the performer shows a random
 * row, and the mask buttons answer over the Bus with SelectFace messages that are compared with
 * the row one by one. A finished row leads to the next longer one, a miss back to the first, and
 * the last row or a skip to the reward and the closing of the panel. The static gameStart opens
 * and shuts the buttons, while finished_ keeps the win from being paid twice.
 */
#include "minigames/ChangingFaces.h"

#include <random>
#include <string>

#include "content/Records.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PageReader.h"
#include "minigames/PanelOpening.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

// Static because the buttons read it without holding a pointer to the game; it therefore outlives
// a panel, and AwakePanel has to reset it.
bool ChangingFacesGame::gameStart = false;

namespace {
constexpr float kDoorFade = 0.5f;
constexpr float kDoorOpenDelay = 1.0f;
constexpr float kShowLead = 0.5f;
constexpr float kChangeGap = 0.3f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
}  // namespace

// --- FaceBtn -------------------------------------------------------------------

void FaceBtn::Awake() {
  Bind(OnSelect, "Highlight");
  selfBtn = GetNode()->Get<Button>();
  if (!selfBtn) {
    Log::Error("变脸：面具按钮" + std::to_string(selfIndex) + "没有按钮");
    return;
  }
  if (OnSelect) OnSelect->SetActive(false);
  listener_ = selfBtn->AddListener([this] { OnSelfSelect(); });
}

void FaceBtn::OnDestroy() {
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void FaceBtn::OnSelfSelect() {
  // Both tests are needed: gameStart says a row is waiting for answers, while Busy also covers
  // dialogues and masks.
  if (!ChangingFacesGame::gameStart || PanelBase::Busy()) return;
  if (OnSelect) OnSelect->SetActive(true);
  AudioController::PlayEffect("小鸡啄米");
  Bus::Instance().Send(SelectFace{selfIndex});
  Invoke("OnHideSelf", kHighlight, [this] {
    if (OnSelect) OnSelect->SetActive(false);
  });
}

// --- ChangingFacesGame ---------------------------------------------------------

YH_PANEL_UNIT(ChangingFace) {
  registry.Register("ChangingFacesGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ChangingFacesGame>();
    ReadSpriteList(r, "faceList", c->faceList);
    r.ReadSprite("defaulFace", c->defaulFace);
    if (r.Has("waitingTime")) r.Read("waitingTime", c->waitingTime);
    return c;
  });
  registry.Register("FaceBtn", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<FaceBtn>();
    r.Read("selfIndex", c->selfIndex);
    return c;
  });
}

void ChangingFacesGame::AwakePanel() {
  Bind(openedDoor, "OpenedDoor");
  Bind(closedDoor, "ClosedDoor");
  Bind(bigPeopleObj, "Performer");
  Bind(showFace, "Performer/ShowFace");
  Bind(changingFace, "Performer/ChangingFace");
  Bind(faces, "Performer/ShowFace/Face");
  if (!closedDoor || !bigPeopleObj || !showFace || !changingFace || !faces) return;
  closedDoorImage = closedDoor->GetNode()->Get<Image>();
  // A wrong count is only logged. ShowRoutine leaves the sprite unchanged for an index beyond the
  // list.
  if (faceList.size() != kMasks) Log::Error("变脸：应有八张脸谱，实有" + std::to_string(faceList.size()));
  // A row left half done in an earlier opening does not carry its taps over.
  gameStart = false;

  bindings_.emplace_back(closedDoor, closedDoor->AddListener([this] { OnCloseDoorClick(); }));
  Listen<SelectFace>([this](const SelectFace& m) { SelectFaceEvent(m); });

  bigPeopleObj->SetActive(false);
  const bool open = On(kSwitchDoorOpen);
  if (open) {
    closedDoor->GetNode()->SetActive(false);
    if (closedDoorImage) closedDoorImage->color.a = 0;
    // The performer stands there from the start; he begins once the screen is up.
    bigPeopleObj->SetActive(true);
  }
  // With the first line heard and the door still locked there is nothing to play, so no routine is
  // started.
  if (!On(kSwitchFirstLook) || open) StartRoutine(Opening());
}

void ChangingFacesGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

Routine ChangingFacesGame::Opening() {
  // Lines and shows wait for the host's mask to lift, which would otherwise
  // end their busy time under them.
  co_await WaitForOpening();
  if (!On(kSwitchFirstLook)) {
    SetBusy(true);
    bool ended = false;
    ShowDialog(kDialogFirstLook, [&ended] { ended = true; });
    co_await WaitUntil([&ended] { return ended; });
    // Set after the line has ended, so the line counts as heard only when it was played through.
    Set(kSwitchFirstLook, true);
    SetBusy(false);
  }
  if (On(kSwitchDoorOpen)) {
    SetBusy(true);
    OnOpenDoor();
  }
}

void ChangingFacesGame::OnCloseDoorClick() {
  if (Busy() || On(kSwitchDoorOpen)) return;
  SetBusy(true);
  // A negative number means an empty hand. It differs from the key too, so tapping the door with
  // nothing in hand gives the same line as a wrong item.
  const int hand = HandItem();
  if (hand >= 0) TakeHandItem(hand);
  if (hand != kItemKey) {
    ShowDialog(kDialogWrongItem, [] { SetBusy(false); });
    return;
  }
  UseUpItem(kItemKey);
  Set(kSwitchDoorOpen, true);
  // Must follow the switch above, because SkipOffered reads it.
  RefreshSkip();
  AudioController::PlayEffect("开门音效");
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  // Runs after the 0.5 second fade and waits 1.0 more, so the performer appears 1.5 seconds after
  // the key was used. Without an image the fade drops out and it takes 1.0.
  auto opened = [this] {
    closedDoor->GetNode()->SetActive(false);
    Invoke("OnOpenDoor", kDoorOpenDelay, [this] { OnOpenDoor(); });
  };
  if (closedDoorImage) Tw::Fade(closedDoorImage, 0, kDoorFade).OnComplete(opened, Life());
  else opened();
}

// Reached from the key and from Opening when the door was open already; either way play begins at
// the first row, once the performer's line has ended.
void ChangingFacesGame::OnOpenDoor() {
  bigPeopleObj->SetActive(true);
  ShowDialog(kDialogPerformer, [this] {
    gameCount = 0;
    StartShow();
  });
}

void ChangingFacesGame::StartShow() {
  if (finished_) return;
  SetBusy(true);
  showing_ = true;
  gameStart = false;
  StartRoutine(ShowRoutine());
}

Routine ChangingFacesGame::ShowRoutine() {
  // Rows 0, 1 and 2 have 3, 5 and 8 masks; a count outside that range falls back to the first row.
  const int length = kLevelLength[gameCount < 0 || gameCount >= kLevels ? 0 : gameCount];
  changingFace->SetActive(true);
  showFace->SetActive(false);
  co_await Wait(kShowLead);
  resultArray.assign(length, 0);
  faceIndex = 0;
  // Both bounds are included, so the draw gives 0 to 7.
  std::uniform_int_distribution<int> pick(0, kMasks - 1);
  // Each mask takes waitingTime plus the 0.3 second gap. With the default of 1 second and the 0.5
  // lead, a row of 3 lasts 0.5 + 3 * 1.3 = 4.4 seconds and a row of 8 lasts 10.9.
  for (int i = 0; i < length; ++i) {
    // Without an engine there is no random source, and the row is simply 0, 1, 2 and so on.
    int n = GetEngine() ? pick(GetEngine()->Random()) : i % kMasks;
    resultArray[i] = n;
    if (n < static_cast<int>(faceList.size())) faces->sprite = faceList[n];
    showFace->SetActive(true);
    changingFace->SetActive(false);
    co_await Wait(waitingTime);
    changingFace->SetActive(true);
    showFace->SetActive(false);
    AudioController::PlayEffect("脸谱");
    co_await Wait(kChangeGap);
  }
  faces->sprite = defaulFace;
  // The performer is hidden while the player answers; SelectFaceEvent brings him back before the
  // next show.
  bigPeopleObj->SetActive(false);
  showing_ = false;
  if (finished_) co_return;
  gameStart = true;
  SetBusy(false);
}

// For the row 2, 2, 5 the taps 2 and 2 move faceIndex to 2, and the tap 5 makes it 3, the row's
// length, which ends the row. A 4 as the second tap would be a miss.
void ChangingFacesGame::SelectFaceEvent(const SelectFace& message) {
  if (!gameStart || finished_ || faceIndex >= static_cast<int>(resultArray.size())) return;
  if (message.faceIndex == resultArray[faceIndex]) {
    ++faceIndex;
    if (faceIndex < static_cast<int>(resultArray.size())) return;
    gameStart = false;
    ++gameCount;
    if (gameCount < kLevels) {
      bigPeopleObj->SetActive(true);
      StartShow();
      return;
    }
    SetBusy(true);
    // Set before the skip control is refreshed, since SkipOffered must already see the game as
    // over.
    finished_ = true;
    HideSkip();
    RefreshSkip();
    ShowDialog(kDialogWin, [this] { OnFinishGame(); });
    return;
  }
  // A miss: no more taps until the performer has shown the first row again.
  gameStart = false;
  SetBusy(true);
  ShowDialog(kDialogWrongMask, [this] {
    bigPeopleObj->SetActive(true);
    gameCount = 0;
    StartShow();
  });
}

bool ChangingFacesGame::SkipOffered() const { return !finished_ && !skipping_ && On(kSwitchDoorOpen); }

void ChangingFacesGame::Skip() {
  // Raised before the wait begins, so the panel can't be left and the skip is not offered again in
  // the meantime.
  skipping_ = true;
  StartRoutine(SkipRoutine());
}

Routine ChangingFacesGame::SkipRoutine() {
  // A reward never cuts into a show or a line under way.
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  // The player may have won by tapping during the wait; the reward has then been given and must
  // not come twice.
  if (finished_) co_return;
  finished_ = true;
  gameStart = false;
  SetBusy(true);
  ShowDialog(kDialogWin, [this] { OnFinishGame(); });
}

void ChangingFacesGame::OnFinishGame() {
  Set(kSwitchWon, true);
  Set(kSwitchTrunkStory, false);
  if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemReward, 1);
  Set(kSwitchWonStory, true);
  finished_ = true;
  gameStart = false;
  HideSkip();
  RefreshSkip();
  SetBusy(false);
  // The door shuts again, then the panel closes as the exit does.
  closedDoor->interactable = false;
  // The door was left at zero alpha when it opened, so it can be switched on first and then faded
  // in.
  closedDoor->GetNode()->SetActive(true);
  if (closedDoorImage) {
    Tw::Fade(closedDoorImage, 1, kDoorFade).OnComplete([this] { StartRoutine(CloseAfterWin()); }, Life());
  } else {
    StartRoutine(CloseAfterWin());
  }
}

Routine ChangingFacesGame::CloseAfterWin() {
  // The new item's popup or a line may still hold the game.
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  ClosePanel();
}

}  // namespace yh
