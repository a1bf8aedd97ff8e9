#pragma once
// The map view: the current map's picture, its light (and the light's
// twinkle), the shadows, and the event objects of the map, created from the
// map record and destroyed when another map shows.
#include <memory>
#include <vector>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"
#include "stage/StageRef.h"

namespace yh {

class Button;
class EventObj;
class Image;
class StageManager;

class MapView {
 public:
  explicit MapView(StageManager& stage) : stage_(stage) {}
  MapView(const MapView&) = delete;
  MapView& operator=(const MapView&) = delete;

  // --- scene (bound by the stage when it wakes)
  Image* mapImg = nullptr;
  Button* mapBtn = nullptr;
  Image* lightImg = nullptr;
  NodeRef normalEventImgListTrans;
  NodeRef arrowEventImgListTrans;
  NodeRef upShadow;
  NodeRef bottomShadow;
  NodeRef blackPointPanel;

  // --- state
  std::shared_ptr<const MapData> curMapData;
  std::vector<std::shared_ptr<const NormalEventData>> normalEventList;
  std::vector<CompRef<EventObj>> normalEventObjList;  // creation order
  Sequence twincleQuence;

  // Destroys the event objects (before another map shows).
  void DestroyEventObjs();
  // Shows map `mapIndex` from its record: picture, light, shadow and its
  // event objects.
  void Show(int mapIndex, std::shared_ptr<const MapData> map);
  void SetMapEvent();
  // Map objects first (creation order), then the open small map's.
  EventObj* GetEventObjByIndex(int index);
  void ShowShadowPanel(bool show);  // the debug keys A and B
  void StopTwinkle();

 private:
  void StartTwinkle();
  StageManager& stage_;
};

}  // namespace yh
