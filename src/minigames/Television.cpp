/*
 * Stages a puppet show on a television set, with the stage of the story picked from the game's
 * switches. AwakePanel binds the nodes, then walks the switches in story order and returns at the
 * first play or wait still to come. The two play stages hand over to StartPlay, a coroutine that
 * awaits FirstPlay or SecondPlay, which in turn await Flicker and Speak. Each play ends by setting
 * its own switch, which the next opening reads. The playing_ flag and the shared busy flag keep
 * taps out meanwhile, and Update turns over the snow pictures while showSnow is set.
 */
#include "minigames/Television.h"

#include <string>

#include "content/Records.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PageReader.h"
#include "minigames/PanelOpening.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kBlackFade = 1.0f;
constexpr float kCurtainFade = 0.5f;
constexpr float kDeskMove = 1.0f;
constexpr const char* kNoise = "雪花屏";

// Reads as off when there is no GameManager, so the panel then opens on the dark set.
bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Set(int s, bool v) {
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(s, v);
}
void Shown(Node* n, bool on) {
  if (n) n->SetActive(on);
}
void Shown(Component* c, bool on) {
  if (c) c->GetNode()->SetActive(on);
}
}  // namespace

YH_PANEL_UNIT(Television) {
  registry.Register("TelevisionGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<TelevisionGame>();
    ReadSpriteList(r, "snowImg", c->snowImg);
    if (r.Has("showTime")) r.Read("showTime", c->showTime);
    // Copied after the optional read, so the first snow picture lasts as long as the later ones
    // whether showTime came from the template or kept its default.
    c->showTimer = c->showTime;
    return c;
  });
}

void TelevisionGame::AwakePanel() {
  Bind(brokenImg, "BrokenImg");
  Bind(sceneCloseImg, "Screen/SceneCloseImg");
  Bind(sceneOpenImg, "Screen/SceneOpenImg");
  Bind(snowSceneImg, "Screen/SnowSceneImg");
  Bind(dollImg, "Screen/DollImg");
  Bind(dollCamera, "DollStage");
  Bind(blackBtn, "BlackBtn");
  Bind(chessBtn, "ChessBtn");
  Bind(deskHole, "DeskHole");
  Bind(mapBtn, "BrokenImg/MapBtn");
  Bind(moveTrans, "MoveTrans");
  Bind(fatherDoll, "DollStage/FatherDoll");
  Bind(witchDoll, "DollStage/WitchDoll");
  if (!brokenImg || !sceneCloseImg || !sceneOpenImg || !snowSceneImg || !dollImg || !dollCamera || !blackBtn ||
      !exitBtn || !chessBtn || !deskHole || !mapBtn || !moveTrans || !fatherDoll || !witchDoll)
    return;

  // The camera view: the doll stage rendered into the screen's picture,
  // held while this panel lives.
  dollImg->source = dollCamera;
  dollImg->live = true;

  bindings_.emplace_back(blackBtn, blackBtn->AddListener([this] { OnBlackClick(); }));
  bindings_.emplace_back(chessBtn, chessBtn->AddListener([this] { GetChess(); }));
  bindings_.emplace_back(mapBtn, mapBtn->AddListener([this] { GetMap(); }));

  // Both pick buttons start out refusing taps. A button is turned on again either by the stage
  // below that offers its item or by the end of the play that reveals it.
  chessBtn->interactable = false;
  mapBtn->interactable = false;
  Shown(sceneOpenImg, false);
  Shown(brokenImg, false);

  // 1. dark
  if (!On(kSwitchPower)) return;
  // 3. the first play
  if (!On(kSwitchFirstSeen)) {
    StartNoise();
    StartRoutine(StartPlay(false));
    return;
  }
  // 4. the chess piece behind the moved desk
  Shown(blackBtn, false);
  // Puts the desk straight where the tween in FirstPlay ends, so a reopened panel matches what the
  // player saw last.
  deskHole->GetNode()->localPosition = moveTrans->localPosition;
  if (On(kSwitchChessTaken)) Shown(chessBtn, false);
  else chessBtn->interactable = true;
  // 5. waiting for the second play
  if (!On(kSwitchSecondReady)) {
    StartNoise();
    return;
  }
  // 6. the second play
  Shown(sceneOpenImg, true);
  Shown(sceneCloseImg, false);
  if (!On(kSwitchBroken)) {
    StartNoise();
    StartRoutine(StartPlay(true));
    return;
  }
  // 7. the broken set: no picture and no noise any more
  Shown(sceneOpenImg, false);
  Shown(snowSceneImg, false);
  Shown(brokenImg, true);
  Shown(dollImg, false);
  ReleaseView();
  if (On(kSwitchMapTaken)) Shown(mapBtn, false);
  else mapBtn->interactable = true;
}

void TelevisionGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  ReleaseView();
  // Destroyed by the host for another panel: the set's sound goes with it.
  if (loopStarted_)
    if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  loopStarted_ = false;
  PanelBase::OnDestroy();
}

bool TelevisionGame::HoldsView() const { return dollImg && dollImg->source.Get() != nullptr; }

void TelevisionGame::ReleaseView() {
  if (!dollImg) return;
  dollImg->source = NodeRef();
  dollImg->live = false;
}

// Snow and sound are tracked apart: showSnow drives the pictures in Update, loopStarted_ records
// the looping sound. A call while the loop is running only sets showSnow, so the sound is not
// started over.
void TelevisionGame::StartNoise() {
  showSnow = true;
  if (loopStarted_) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlayLoopSe(kNoise);
  loopStarted_ = true;
}

void TelevisionGame::StopNoise() {
  showSnow = false;
  if (!loopStarted_) return;
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  loopStarted_ = false;
}

// Counts showTimer down and steps to the next picture when it runs out, wrapping at the end of the
// list. With showTime 0.1 and frames of 0.04 s the timer goes 0.06, 0.02, -0.02 and the picture
// changes on the third frame; the overshoot is dropped. The index moves before it is used, so with
// several pictures the first change shows snowImg[1].
void TelevisionGame::Update(float dt) {
  if (!showSnow || snowImg.empty() || !snowSceneImg) return;
  showTimer -= dt;
  if (showTimer > 0) return;
  targetIndex = (targetIndex + 1) % static_cast<int>(snowImg.size());
  snowSceneImg->sprite = snowImg[targetIndex];
  showTimer = showTime;
}

Routine TelevisionGame::StartPlay(bool second) {
  // Nothing to tap and no way out from the start; the busy time of the play
  // begins once the host's mask has lifted.
  playing_ = true;
  blackBtn->interactable = false;
  Shown(exitBtn, false);
  co_await WaitForOpening();
  SetBusy(true);
  // For the second play AwakePanel has already hidden the black button, so black is null and the
  // fade is skipped. In the first play the button is hidden only after its picture has faded out.
  if (Image* black = blackBtn->GetNode()->ActiveSelf() ? blackBtn->GetNode()->Get<Image>() : nullptr) {
    bool faded = false;
    Tw::Fade(black, 0, kBlackFade).OnComplete([&faded] { faded = true; }, Life());
    co_await WaitUntil([&faded] { return faded; });
  }
  Shown(blackBtn, false);
  if (second) co_await SecondPlay();
  else co_await FirstPlay();
}

// Blinks the snow off and on twice, 0.4 s in all, then leaves it hidden for 2 s more. Only the
// sound's flag is cleared, while showSnow stays set; with loopStarted_ false again, the later
// StartNoise in FirstPlay really restarts the loop.
Routine TelevisionGame::Flicker() {
  for (int i = 0; i < 2; ++i) {
    Shown(snowSceneImg, false);
    co_await Wait(0.1f);
    Shown(snowSceneImg, true);
    co_await Wait(0.1f);
  }
  Shown(snowSceneImg, false);
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopSe();
  loopStarted_ = false;
  co_await Wait(2);
}

// Shows one line and finishes once its dialogue has closed. The callback clears talking, a local
// kept alive by the suspended coroutine, and the loop looks at it every 0.1 s. SecondPlay passes
// fatherTalks as false, so the father's lines there have no speaker and set no talk parameter.
Routine TelevisionGame::Speak(const TelevisionShowDollItem& line, bool fatherTalks) {
  SpriteAnimator* speaker = line.isWitch ? witchDoll : (fatherTalks ? fatherDoll : nullptr);
  const char* parameter = line.isWitch ? "talk" : "Talk";
  bool talking = true;
  if (speaker) speaker->SetBool(parameter, true);
  ShowDialog(line.textIndex, [&talking, speaker, parameter] {
    talking = false;
    if (speaker) speaker->SetBool(parameter, false);
  });
  while (talking) co_await Wait(0.1f);
  // Taken again after each line, so the play stays busy up to its next step even if closing the
  // dialogue released the flag.
  SetBusy(true);
}

Routine TelevisionGame::FirstPlay() {
  co_await Wait(2);
  co_await Flicker();
  for (const TelevisionShowDollItem& line : showItem01) co_await Speak(line, true);
  co_await Wait(0.5f);
  Shown(sceneOpenImg, true);
  Tw::Fade(sceneCloseImg, 0, kCurtainFade);
  fatherDoll->Play("xiagui");
  co_await Wait(3);
  Shown(snowSceneImg, true);
  StartNoise();
  AudioController::PlayEffect("象棋");
  bool moved = false;
  Tw::Move(deskHole->GetNode(), moveTrans->localPosition, kDeskMove).OnComplete([&moved] { moved = true; }, Life());
  co_await WaitUntil([&moved] { return moved; });
  // Recorded only once the desk has come to rest: if the panel is destroyed earlier, the switch
  // stays off and the next opening runs the play from the start.
  Set(kSwitchFirstSeen, true);
  playing_ = false;
  SetBusy(false);
  chessBtn->interactable = true;
  Shown(exitBtn, true);
}

Routine TelevisionGame::SecondPlay() {
  co_await Wait(2);
  showSnow = true;
  fatherDoll->Play("wulian");
  co_await Flicker();
  for (const TelevisionShowDollItem& line : showItem02) co_await Speak(line, false);
  co_await Wait(0.5f);
  AudioController::PlayEffect("爆炸");
  Shown(brokenImg, true);
  Shown(sceneOpenImg, false);
  Shown(sceneCloseImg, false);
  Shown(dollImg, false);
  // Flicker has already stopped the sound, so what this call changes is showSnow: Update no longer
  // swaps pictures behind the broken set.
  StopNoise();
  ReleaseView();
  Set(kSwitchBroken, true);
  playing_ = false;
  SetBusy(false);
  mapBtn->interactable = true;
  Shown(exitBtn, true);
}

void TelevisionGame::OnBlackClick() {
  if (Busy() || playing_) return;
  SetBusy(true);
  ShowDialog(kDialogNoPower, [] { SetBusy(false); });
}

void TelevisionGame::GetChess() {
  if (Busy() || playing_ || !chessBtn->interactable || On(kSwitchChessTaken)) return;
  Set(kSwitchChessStory, true);
  // This switch refuses a second pick and also hides the piece at later openings, so the item is
  // added once.
  Set(kSwitchChessTaken, true);
  Shown(chessBtn, false);
  if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemChess, 1);
}

void TelevisionGame::GetMap() {
  if (Busy() || playing_ || !mapBtn->interactable || On(kSwitchMapTaken)) return;
  Set(kSwitchMapTaken, true);
  Set(kSwitchMapStory, true);
  UnlockTips(TargetTipsData{kTipsRecord, kTipsPage});
  Shown(mapBtn, false);
  if (GameManager* gm = GameManager::Instance) gm->AddItem(kItemMap, 1);
  SetBusy(true);
  ShowDialog(kDialogMap, [] { SetBusy(false); });
}

}  // namespace yh
