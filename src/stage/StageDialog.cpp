// The stage's dialogue entry points: a whole group for any caller, line by
// line, on the mask or in the dialogue box depending on the running
// automatic event.
#include <string>

#include "content/ResManager.h"
#include "content/Lang.h"
#include "engine/log/Log.h"
#include "stage/DialogPanel.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

void StageManager::SetShowText(int showDialogIndex, std::function<void()> callback) {
  dialogBusy_.Take();
  Log::Info("对话组" + std::to_string(showDialogIndex));
  GameManager* gm = GameManager::Instance;
  ResManager& registry = gm && gm->resManager ? *gm->resManager : ResManager::Instance();
  runner.dialogList.clear();
  runner.targetSeString.clear();
  if (auto group = registry.GetDialogGroupDataByIndex(showDialogIndex)) {
    runner.dialogList.assign(group->dialogList.begin(), group->dialogList.end());
    runner.targetSeString = group->playSe;
    if (!runner.targetSeString.empty()) AudioController::PlayEffect(runner.targetSeString);
  } else {
    // Treated as a group without lines: the caller's ending still runs.
    Log::Warning("对话组" + std::to_string(showDialogIndex) + "不存在");
  }
  StartShowAutoText(std::move(callback));
}

void StageManager::StartShowAutoText(std::function<void()> callback) {
  // A null line in the data is skipped, not shown.
  while (!runner.dialogList.empty() && !runner.dialogList.front()) runner.dialogList.pop_front();
  if (!runner.dialogList.empty()) {
    std::shared_ptr<const SingleDialogData> line = runner.dialogList.front();
    runner.dialogList.pop_front();
    LifeRef life = Life();
    auto next = [this, life, callback] {
      if (life.Alive()) StartShowAutoText(callback);
    };
    auto showInBox = [this, life, line, next] {
      if (!life.Alive()) return;
      DialogPanel* panel = dialogPanel.Get();
      if (!panel) {
        Log::Error("没有对话框，跳过对话" + line->dialogTxt);
        next();
        return;
      }
      panel->GetNode()->SetActive(true);
      panel->ShowDialog(line, next);
    };
    if (runner.targetData && runner.targetData->showMask) {
      Bus::Instance().Send(ShowMask{});
      Bus::Instance().Send(ShowMaskText{ShownLine(*line), next});
    } else if (runner.targetData) {
      Bus::Instance().Send(HideMask{showInBox, false});
    } else {
      showInBox();
    }
    return;
  }
  if (callback) callback();
  else dialogBusy_.Release();
  if (AudioController* audio = AudioController::Instance()) audio->StopDubbing();
  Log::Info("...");
}

}  // namespace yh
