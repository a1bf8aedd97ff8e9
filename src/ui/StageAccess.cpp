#include "ui/StageAccess.h"

#include "engine/bus/Bus.h"
#include "state/BusMessages.h"

namespace yh::stage_access {

bool Busy() { return false; }
int GamePanelTips() { return -1; }
int SelectItemIndex() { return -1; }
void UnSelectItem() { Bus::Instance().Send(yh::UnSelectItem{}); }
void ShowText(int) {}
void SetTargetTips(std::shared_ptr<const TipsData>) {}

}  // namespace yh::stage_access
