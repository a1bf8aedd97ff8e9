// Small close-up maps: opening one shows its panel and searches (its own
// automatic events come before the map's); closing it destroys the panel and
// runs its due exit events, then the normal search.
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "stage/RunnerHelpers.h"
#include "stage/SmallMapObj.h"
#include "stage/AutoEventRunner.h"
#include "stage/StageManager.h"

namespace yh {

void AutoEventRunner::ShowSmallMapEvent(int SmallMapIndex) {
  Engine* engine = stage_.GetEngine();
  // Only one small map is kept: an older one still open goes (without its
  // exit events) so that no stray panel keeps live buttons.
  if (SmallMapObj* old = smallMapObj.Get(); old && engine) engine->Destroy(old->GetNode());
  smallMapObj.Reset();

  Node* node = engine ? engine->Templates().Instantiate("SmallMapObj", smallMapEventTrans.Get()) : nullptr;
  SmallMapObj* panel = node ? node->Get<SmallMapObj>() : nullptr;
  if (!panel) {
    Log::Error("小地图" + std::to_string(SmallMapIndex) + "无法创建");
    if (node && engine) engine->Destroy(node);
    SearchEvent();  // the tap that asked for it holds the busy flag
    return;
  }
  auto record = runner::Registry().GetSmallMapDataByIndex(SmallMapIndex);
  if (!record) Log::Error("小地图" + std::to_string(SmallMapIndex) + "没有记录");

  isShowSmallMapPanel = true;
  stage_.SetPhoneBtnActive(false);
  smallMapIndex = SmallMapIndex;
  panel->InitData(record);
  smallMapObj = panel;
  smallAutoEventList = record ? record->autoEvents : decltype(smallAutoEventList){};
  smallExitAutoEventList = record ? record->exitEvents : decltype(smallExitAutoEventList){};
  SearchEvent();
}

void AutoEventRunner::HideSmallMap() {
  smallMapBusy_.Take();
  if (SmallMapObj* panel = smallMapObj.Get()) {
    if (Engine* engine = stage_.GetEngine()) engine->Destroy(panel->GetNode());
  } else {
    Log::Error("空");
  }
  smallMapObj.Reset();
  smallAutoEventList.clear();
  isShowSmallMapPanel = false;
  stage_.RestorePhoneBtn();
  smallMapIndex = -1;
  SearchExitEvent();
}

void AutoEventRunner::DropSmallMap() {
  Engine* engine = stage_.GetEngine();
  smallMapIndex = -1;
  if (SmallMapObj* small = smallMapObj.Get(); small && engine) engine->Destroy(small->GetNode());
  smallMapObj.Reset();
  smallAutoEventList.clear();
}

}  // namespace yh
