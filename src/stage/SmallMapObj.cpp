/*
 * Fills a close-up panel from its record: Awake binds the parts and hooks the exit button, then
 * InitData sets the picture and CreateNormalEvent spawns an object for each usable event record.
 * Closing runs from the button through HideSelf to the stage, which destroys the panel.
 */
#include "stage/SmallMapObj.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/EventObj.h"
#include "stage/RunnerHelpers.h"
#include "stage/StageManager.h"

namespace yh {

void SmallMapObj::Awake() {
  Bind(exitBtn, "ExitBtn");
  Bind(targetImg, "TargetImg");
  Bind(eventTrans, "EventTrans");
  if (exitBtn) listener_ = exitBtn->AddListener([this] { HideSelf(); });
}

void SmallMapObj::OnDestroy() {
  if (exitBtn && listener_) exitBtn->RemoveListener(listener_);
  listener_ = 0;
}

void SmallMapObj::InitData(std::shared_ptr<const SmallMapPanelData> data) {
  selfData = std::move(data);
  // Without a record the panel stays up with no event objects, and the exit button hooked in Awake
  // can still close it.
  if (!selfData) return;
  if (targetImg) {
    auto sprite = runner::SpriteOf("SmallMapImage", selfData->index);
    if (sprite) {
      targetImg->sprite = sprite;
      targetImg->enabled = true;
      targetImg->SetNativeSize();
    } else {
      targetImg->sprite = nullptr;
      targetImg->enabled = false;  // draws nothing; the event objects still show
    }
  }
  CreateNormalEvent();
}

// Objects are appended, so a second call would add the same events again.
void SmallMapObj::CreateNormalEvent() {
  Engine* engine = GetEngine();
  if (!engine || !selfData || !eventTrans) return;
  for (const auto& record : selfData->events) {
    if (!record) continue;
    Node* node = engine->Templates().Instantiate("SmallMapEventObj", eventTrans);
    EventObj* obj = node ? node->Get<EventObj>() : nullptr;
    if (!obj) {
      Log::Error("小地图" + std::to_string(selfData->index) + "的事件" + std::to_string(record->index) + "无法创建");
      if (node) engine->Destroy(node);
      continue;
    }
    obj->Init(record);
    normalEventList.emplace_back(obj);
  }
}

void SmallMapObj::HideSelf() {
  StageManager* stage = StageManager::Instance();
  if (stage_access::Busy() || (stage && stage->Searching())) return;
  Log::Info("Hide");
  // HideSmallMap destroys this panel's node, so nothing here touches the object after the call.
  if (stage) stage->HideSmallMap();
}

}  // namespace yh
