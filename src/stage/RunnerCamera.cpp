// The phone camera's shutter: a 0.5 s flash while busy, then the current
// map's camera event (conditions and effects in the map record) and a new
// automatic-event search when its conditions hold. The live view itself is a
// RawImage of the map canvas, wired when the stage wakes.
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "stage/RunnerHelpers.h"
#include "stage/AutoEventRunner.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kFlashTime = 0.5f;

void Flash(Image* img) {
  if (!img) return;
  img->color = Color::White();
  img->GetNode()->SetActive(true);
}
}  // namespace

void AutoEventRunner::OnShutter() {
  if (stage_.Busy().Busy()) return;
  cameraBusy_.Take();
  AudioController::PlayEffect("照相机");
  Flash(cameraFlashImg);
  Flash(screenFlashImg);
  if (cameraFlashImg) {
    Tw::Fade(cameraFlashImg, 0, kFlashTime).OnComplete([this] { cameraFlashImg->GetNode()->SetActive(false); }, stage_.Life());
  }
  if (!screenFlashImg) {
    OnCameraEvent();
    return;
  }
  Tw::Fade(screenFlashImg, 0, kFlashTime).OnComplete([this] {
    screenFlashImg->GetNode()->SetActive(false);
    OnCameraEvent();
  }, stage_.Life());
}

void AutoEventRunner::OnCameraEvent() {
  Log::Info("照相机事件");
  if (!stage_.view.curMapData) {
    cameraBusy_.Release();
    return;
  }
  for (int s : stage_.view.curMapData->cameraShowSwitch) {
    if (!runner::GetSwitch(s)) {
      cameraBusy_.Release();
      return;
    }
  }
  if (!ConditionsHold({}, stage_.view.curMapData->cameraShowVariable)) {
    cameraBusy_.Release();
    return;
  }
  Log::Info("执行照相机事件");
  runCameraEvent = true;
  cameraBusy_.Release();
  RunCameraEvent();
}

void AutoEventRunner::RunCameraEvent() {
  cameraBusy_.Take();
  if (!runCameraEvent || !stage_.view.curMapData) {
    cameraBusy_.Release();
    return;
  }
  runCameraEvent = false;
  if (GameManager* gm = runner::Game()) {
    for (const auto& [index, value] : stage_.view.curMapData->cameraActivationSwitch) gm->SetSwitch(index, value);
    for (const auto& [index, value] : stage_.view.curMapData->cameraActivationVariable) gm->SetVariable(index, value);
  }
  cameraBusy_.Release();
  SearchEvent();
}

}  // namespace yh
