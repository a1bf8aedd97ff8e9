#pragma once
// A small close-up map (a drawer, a cupboard, a desk top) opened over the
// map by an event object. It shows its picture and its own event objects;
// the stage runs its automatic events while it is open and its exit events
// once it closes. The panel never closes itself: its exit button asks the
// stage (HideSmallMap), which destroys it.
//
// Template "SmallMapObj": the component on the root; children "ExitBtn"
// (Button), "TargetImg" (Image), "EventTrans" (parent of the event objects,
// made from "SmallMapEventObj").
#include <memory>
#include <vector>

#include "content/Records.h"
#include "engine/scene/Component.h"
#include "stage/StageRef.h"

namespace yh {

class Button;
class EventObj;
class Image;

class SmallMapObj : public Component {
 public:
  Button* exitBtn = nullptr;
  Image* targetImg = nullptr;
  Node* eventTrans = nullptr;
  std::vector<CompRef<EventObj>> normalEventList;  // creation order
  std::shared_ptr<const SmallMapPanelData> selfData;

  void InitData(std::shared_ptr<const SmallMapPanelData> data);
  void CreateNormalEvent();
  // The exit button: refused while busy or while a search runs.
  void HideSelf();

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace yh
