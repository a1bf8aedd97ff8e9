/*
 * Lets a tap start the projector and keeps it running on later openings. The tap plays a sound,
 * drops the paper money and sets two switches; the update turns the reels while the first of them
 * is on. A panel opened with that switch already on disables the button and asks for a prewarmed
 * effect instead.
 */
#include "minigames/CameraGame.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

YH_PANEL_UNIT(CameraGame) { registry.Register<CameraGame>("CameraGame"); }

void CameraGame::AwakePanel() {
  if (!(Bind(cameraBtn, "CameraBtn") && Bind(wheel01, "Wheel01") && Bind(wheel02, "Wheel02")))
    return;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->GetSwitch(kSwitchStarted)) {
    cameraBtn->interactable = false;
    ShowParticle(true);
  }
  bindings_.emplace_back(cameraBtn, cameraBtn->AddListener([this] { OnCameraClick(); }));
}

void CameraGame::Update(float) {
  GameManager* gm = GameManager::Instance;
  if (!wheel01 || !gm || !gm->GetSwitch(kSwitchStarted)) return;
  // The step is per call and ignores the elapsed time: at 60 calls a second, -5 degrees makes 300
  // degrees a second.
  wheel01->rotation += kReelDegreesPerFrame;
  wheel02->rotation += kReelDegreesPerFrame;
}

void CameraGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  DestroyParticle();
  PanelBase::OnDestroy();
}

void CameraGame::ShowParticle(bool prewarm) {
  StageManager* stage = StageManager::Instance();
  Node* holder = stage ? stage->particleTrans.Get() : nullptr;
  Engine* engine = GetEngine();
  if (!holder || !engine) {
    Log::Error("没有粒子挂点，纸钱不会落下");
    return;
  }
  Node* effect = engine->Templates().Instantiate(kEffectTemplate, holder);
  if (!effect) return;
  effect->localPosition = {0, 0};
  hellMoney = effect;
  if (auto* emitter = effect->GetInChildren<ParticleEmitter>()) emitter->prewarm = prewarm;
  else Log::Warning(std::string("模板 \"") + kEffectTemplate + "\" 没有粒子发射器");
}

// Both leaving and destruction come through here, so the handle is cleared and a second call
// returns early.
void CameraGame::DestroyParticle() {
  Node* effect = hellMoney.Get();
  if (!effect) return;
  if (Engine* engine = effect->GetEngine()) engine->Destroy(effect);
  hellMoney = NodeRef();
}

void CameraGame::OnCameraClick() {
  // A live effect also blocks the tap, so a second shower can't be stacked on the first.
  if (Busy() || hellMoney) return;
  AudioController::PlayEffect("放映机");
  ShowParticle(false);
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchStarted, true);
    gm->SetSwitch(kSwitchStartedToo, true);
  }
}

}  // namespace yh
