/*
 * Shows a one-button panel: PlayPrologue clears the stage's autoEventRunning flag, a click sets it
 * again and opens small map 1, and HidePrologue destroys the panel's node.
 */
#include "story/PrologueStandIn.h"

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"

namespace yh {

void PrologueStandIn::Register(TemplateRegistry& registry) { registry.Register<PrologueStandIn>("PrologueStandIn"); }

void PrologueStandIn::Awake() {
  Bind(moveBtn, "MoveBtn");
  if (moveBtn) listener_ = moveBtn->AddListener([this] { OnMoveClick(); });
  Listen<PlayPrologue>([this](const PlayPrologue&) { OnPlay(); });
  Listen<HidePrologue>([this](const HidePrologue&) { HideObj(); });
}

void PrologueStandIn::OnDestroy() {
  if (moveBtn && listener_) moveBtn->RemoveListener(listener_);
  listener_ = 0;
}

void PrologueStandIn::OnPlay() { StageManager::autoEventRunning = false; }

void PrologueStandIn::OnMoveClick() {
  if (StageManager::autoEventRunning) return;
  StageManager* stage = StageManager::Instance();
  if (!stage) return;
  // Raised only once a stage is found, so a click without one changes nothing. It precedes the map
  // call, and further clicks return at the check above while it stays set.
  StageManager::autoEventRunning = true;
  stage->ShowSmallMapEvent(kFirstSmallMap);
}

void PrologueStandIn::HideObj() {
  if (StageManager* stage = StageManager::Instance()) stage->allowShowPhoneBtn = true;
  if (Engine* engine = GetEngine()) engine->Destroy(GetNode());
}

}  // namespace yh
