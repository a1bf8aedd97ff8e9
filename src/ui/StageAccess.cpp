#include "ui/StageAccess.h"

#include "engine/bus/Bus.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"

namespace yh::stage_access {

bool Busy() { return StageManager::autoEventRunning; }
int GamePanelTips() { return StageManager::gamePanelTips; }
int SelectItemIndex() {
  StageManager* s = StageManager::Instance();
  return s ? s->SelectItemIndex : -1;
}
void UnSelectItem() {
  if (StageManager* s = StageManager::Instance())
    s->UnSelectItem();
  else
    Bus::Instance().Send(yh::UnSelectItem{});
}
void ShowText(int dialogGroup) {
  if (StageManager* s = StageManager::Instance()) s->SetShowText(dialogGroup, nullptr);
}
void SetTargetTips(std::shared_ptr<const TipsData> tips) {
  if (StageManager* s = StageManager::Instance()) s->targetTipsData = std::move(tips);
}

}  // namespace yh::stage_access

namespace yh::stage_access {
Button* BackgroundButton() {
  StageManager* s = StageManager::Instance();
  return s ? s->mapBtn : nullptr;
}
}  // namespace yh::stage_access
