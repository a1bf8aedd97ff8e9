/*
 * Runs a short scene without input: after a delay a dialogue plays, its end starts the sequence,
 * and the sequence's end writes two switches and closes the panel. Each step is started by the one
 * before it, through callbacks tied to the panel's life.
 */
#include "minigames/ScreeningRoom.h"

#include "engine/scene/Template.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

YH_PANEL_UNIT(ScreeningRoom) { registry.Register<ScreeningRoom>("ScreeningRoom"); }

void ScreeningRoom::AwakePanel() {
  if (!(Bind(ghost, "Ghost") && Bind(ghostTarget, "GhostTarget") && Bind(door, "Door") && Bind(doorTarget, "DoorTarget")))
    return;
  Invoke("ShowText", kDialogDelay, [this] { ShowDialog(kDialog, [this] { ShowScene(); }); });
}

void ScreeningRoom::OnDestroy() {
  scene_.Kill();
  PanelBase::OnDestroy();
}

void ScreeningRoom::ShowScene() {
  scene_ = Tw::NewSequence();
  scene_.InsertCallback(0, [] { AudioController::PlayEffect("嘘声"); }, Life())
      .Insert(0, Tw::Move(ghost, ghostTarget->localPosition, 0.1f).SetEase(Ease::Linear))
      .AppendInterval(kDoorAt - 0.1f)
      .InsertCallback(kDoorAt, [] { AudioController::PlayEffect("关门"); }, Life())
      .Insert(kDoorAt, Tw::Move(door, doorTarget->localPosition, 0.5f).SetEase(Ease::Linear))
      .OnComplete([this] { OnSceneEnd(); }, Life())
      .SetLink(Life())
      .Pause();
  scene_.Play();
}

void ScreeningRoom::OnSceneEnd() {
  if (GameManager* gm = GameManager::Instance) {
    // Written before the close, because the stage searches again once the panel is gone and should
    // find the scene done.
    gm->SetSwitch(kSwitchDue, false);
    gm->SetSwitch(kSwitchDone, true);
  }
  // The scene held the busy flag since the line began; the close takes it
  // over (it refuses to start while the flag is set).
  SetBusy(false);
  ClosePanel();
}

}  // namespace yh
