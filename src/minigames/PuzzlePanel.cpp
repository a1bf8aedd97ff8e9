/*
 * Gives puzzle panels their shared services: the busy flag, closing, the skip dialog, rewarded
 * video, sound and dialogue. The flag is a static of StageManager, so a hold taken by one panel is
 * seen by all of them. Work that ends later is handed to the stage, the bus or GameManager, with a
 * life reference where it calls back into the panel.
 */
#include "minigames/PuzzlePanel.h"

#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
// Returns null after logging when the node or its Button is missing; CreateSkipDialog then
// connects whichever button it did find.
Button* SkipButton(Node* dialog, const char* name) {
  Node* n = dialog->Find(name);
  Button* b = n ? n->Get<Button>() : nullptr;
  if (!b) Log::Error(std::string("模板 \"SkipObj\" 缺少按钮 ") + name);
  return b;
}
}  // namespace

bool PuzzlePanel::Busy() { return StageManager::autoEventRunning; }
void PuzzlePanel::SetBusy(bool busy) { StageManager::autoEventRunning = busy; }

void PuzzlePanel::ClosePanel() {
  if (Busy()) return;
  if (StageManager* stage = StageManager::Instance()) stage->allowShowPhoneBtn = true;
  // Taken before the mask is sent, so a second tap while the screen is being covered is turned
  // away by the check above.
  SetBusy(true);
  // The stage outlives the panel and destroys it inside this callback, so it
  // must not reach back into the panel.
  Bus::Instance().Send(ShowMask{[] {
    if (StageManager* stage = StageManager::Instance()) stage->HideGamePanel();
  }});
}

// Meant for one call per panel: a second would overwrite the stored buttons and ids, and OnDestroy
// could no longer disconnect the first pair.
void PuzzlePanel::CreateSkipDialog(Node* container, std::function<void()> onConfirm, std::function<void()> onCancel) {
  Engine* engine = GetEngine();
  if (!container || !engine) return;
  Node* dialog = engine->Templates().Instantiate("SkipObj", container);
  if (!dialog) return;  // the registry has logged why
  confirmSkip_ = SkipButton(dialog, "confirmSkip");
  cancelSkip_ = SkipButton(dialog, "cancelSkip");
  if (confirmSkip_) confirmId_ = confirmSkip_->AddListener(std::move(onConfirm));
  if (cancelSkip_) cancelId_ = cancelSkip_->AddListener(std::move(onCancel));
}

void PuzzlePanel::AskVideo(std::function<void()> onWatched) {
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Warning("没有 GameManager，无法播放激励视频");
    return;
  }
  // The life reference is captured instead of `this`, so it can be asked after the panel is gone.
  LifeRef life = Life();
  gm->ShowVideo([life, fn = std::move(onWatched)] {
    if (life.Alive()) fn();
  });
}

void PuzzlePanel::PlayEffect(const std::string& name) { AudioController::PlayEffect(name); }

void PuzzlePanel::ShowDialog(int group, std::function<void()> onEnd) {
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    // Called without a test here and in the callback below, so onEnd must hold a function; an
    // empty one would throw.
    onEnd();
    return;
  }
  LifeRef life = Life();
  stage->SetShowText(group, [life, fn = std::move(onEnd)] {
    if (life.Alive()) fn();
  });
}

void PuzzlePanel::OnDestroy() {
  if (confirmSkip_ && confirmId_) confirmSkip_->RemoveListener(confirmId_);
  if (cancelSkip_ && cancelId_) cancelSkip_->RemoveListener(cancelId_);
  // Cleared so that a second call finds nothing to disconnect.
  confirmSkip_ = cancelSkip_ = nullptr;
}

}  // namespace yh
