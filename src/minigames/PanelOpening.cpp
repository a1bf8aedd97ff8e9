#include "minigames/PanelOpening.h"

#include "minigames/PanelBase.h"
#include "ui/MaskManager.h"

namespace yh {

bool PanelOpened() {
  MaskManager* mask = MaskManager::Instance();
  return (!mask || !mask->IsCovered()) && !PanelBase::Busy();
}

Routine WaitForOpening() {
  co_await NextFrame();
  co_await WaitUntil([] { return PanelOpened(); });
}

}  // namespace yh
