/*
 * Puts a map on screen from its record: picture, light, shadow panel and the event objects. Show
 * runs these steps in order and ends in SetMapEvent, which adds to normalEventObjList;
 * DestroyEventObjs empties that list and GetEventObjByIndex searches it. Show neither removes the
 * former map's objects nor stops its twinkle, so DestroyEventObjs and StopTwinkle have to run
 * before it.
 */
#include "stage/MapView.h"

#include <string>

#include "content/ResManager.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/EventObj.h"
#include "stage/RunnerHelpers.h"
#include "stage/SmallMapObj.h"
#include "stage/StageManager.h"

namespace yh {

void MapView::DestroyEventObjs() {
  Engine* engine = stage_.GetEngine();
  // A reference whose object is already gone gives null and is skipped; the list is cleared either
  // way.
  for (auto& ref : normalEventObjList)
    if (EventObj* obj = ref.Get(); obj && engine) engine->Destroy(obj->GetNode());
  normalEventObjList.clear();
}

void MapView::Show(int mapIndex, std::shared_ptr<const MapData> map) {
  // The map must not be null, since its record is read below without a check. If there is no
  // sprite for mapIndex, the former picture stays.
  curMapData = std::move(map);
  if (auto sprite = runner::SpriteOf("MapImage", mapIndex); sprite && mapImg) {
    mapImg->sprite = sprite;
    // The template's dark colour is the backdrop before any map is shown; a
    // picture is drawn as painted, not tinted by it.
    mapImg->color = Color::White();
  }

  if (lightImg) {
    auto light = curMapData->lightImg == -1 ? nullptr : runner::SpriteOf("LightImage", curMapData->lightImg);
    if (!light) {
      // Without its picture the light would draw as a white sheet over the map.
      if (curMapData->lightImg != -1) Log::Warning("地图" + std::to_string(mapIndex) + "的灯光图不存在");
      lightImg->GetNode()->SetActive(false);
    } else {
      lightImg->sprite = light;
      lightImg->color = Color::White();
      lightImg->GetNode()->SetActive(true);
      if (curMapData->isTwincle) StartTwinkle();
    }
  }

  normalEventList = curMapData->events;
  ShowShadowPanel(curMapData->showShadow);
  SetMapEvent();
}

void MapView::StartTwinkle() {
  const MapData& m = *curMapData;
  // The sequence is built paused and started only once complete. One cycle begins and ends at
  // alpha 0, so repeating it makes no jump in brightness.
  twincleQuence = Tw::NewSequence();
  twincleQuence.Pause();
  twincleQuence.Append(Tw::Fade(lightImg, 0, 0));
  // Reduced motion: the quick blinks, a flashing light, become one slow
  // breath of the same length.
  if (ReadingOptions::Current().reducedMotion && m.twincleCount > 0) {
    // With twincleTime 0.1 and twincleCount 3 the blinks take 3 * 2 * 0.1 = 0.6 seconds; half is
    // then 0.3, and rising and falling for 0.3 each fills the same 0.6.
    const float half = m.twincleTime * static_cast<float>(m.twincleCount);
    twincleQuence.Append(Tw::Fade(lightImg, 0.6f, half));
    twincleQuence.Append(Tw::Fade(lightImg, 0, half));
  } else {
    for (int i = 0; i < m.twincleCount; ++i) {
      twincleQuence.AppendInterval(m.twincleTime);
      twincleQuence.Append(Tw::Fade(lightImg, 1, 0));
      twincleQuence.AppendInterval(m.twincleTime);
      twincleQuence.Append(Tw::Fade(lightImg, 0, 0));
    }
  }
  twincleQuence.AppendInterval(m.twincleWaitingTime);
  twincleQuence.Append(Tw::Fade(lightImg, 1, m.lightUpSpeed));
  twincleQuence.AppendInterval(m.lightUpTime);
  twincleQuence.Append(Tw::Fade(lightImg, 0, m.lightOutSpeed));
  twincleQuence.AppendInterval(m.lightOutTime);
  twincleQuence.SetLoops(-1);
  twincleQuence.SetLink(stage_.Life());
  twincleQuence.Play();
}

void MapView::StopTwinkle() {
  twincleQuence.Kill(false);
  twincleQuence = Sequence();
}

void MapView::SetMapEvent() {
  Engine* engine = stage_.GetEngine();
  if (!engine) return;
  for (const auto& record : normalEventList) {
    if (!record) continue;
    Node* parent = record->isMoveEvent ? arrowEventImgListTrans.Get() : normalEventImgListTrans.Get();
    Node* node = engine->Templates().Instantiate("MapEventObj", parent);
    EventObj* obj = node ? node->Get<EventObj>() : nullptr;
    if (!obj) {
      Log::Error("事件" + std::to_string(record->index) + "的物体无法创建");
      if (node) engine->Destroy(node);
      continue;
    }
    // Init may hide the object at once, yet it is still listed: it listens for switch and variable
    // changes and can show itself later.
    obj->Init(record);
    normalEventObjList.emplace_back(obj);
  }
  stage_.MainPanelInvalidClickReset();
}

EventObj* MapView::GetEventObjByIndex(int index) {
  // An index held by both a map object and a small map object resolves to the map's. Hidden
  // objects are found too, since only the index is compared.
  for (auto& ref : normalEventObjList)
    if (EventObj* obj = ref.Get(); obj && obj->EventIndex == index) return obj;
  if (SmallMapObj* small = stage_.runner.smallMapObj.Get()) {
    for (auto& ref : small->normalEventList)
      if (EventObj* obj = ref.Get(); obj && obj->EventIndex == index) return obj;
  }
  return nullptr;
}

void MapView::ShowShadowPanel(bool show) {
  if (Node* n = blackPointPanel.Get()) n->SetActive(show);
}

}  // namespace yh
