#include "stage/EventObj.h"

#include <algorithm>
#include <string>

#include "content/ResManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "ui/StageAccess.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"

namespace yh {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kSoupEvent = 1004;  // the one object whose taps are counted

ResManager& Registry() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->resManager ? *gm->resManager : ResManager::Instance();
}

float FixesPosY() { return GameManager::Instance ? GameManager::Instance->fixesPosY : 1.0f; }

}  // namespace

std::unique_ptr<Component> EventObj::Create(FieldReader& fields) {
  auto c = std::make_unique<EventObj>();
  fields.Read("isArrow", c->isArrow);
  fields.Read("isSmallMapEvent", c->isSmallMapEvent);
  return c;
}

void EventObj::Awake() {
  Bind(eventButton, "EventButton");
  Bind(icon, "EventButton/Icon");
  if (eventButton) listener_ = eventButton->AddListener([this] { OnClick(); });
  Listen<SetSwitchEvent>([this](const SetSwitchEvent& m) { UpdateSelfState(m); });
  Listen<SetVariableEvent>([this](const SetVariableEvent& m) { UpdateSelfState(m); });
}

void EventObj::OnDestroy() {
  if (eventButton && listener_) eventButton->RemoveListener(listener_);
  listener_ = 0;
  // A fade cut short by the destruction never clears the busy flag; the one
  // who destroys map objects (a map change or a closing small map) is busy
  // itself and clears it when done.
}

CanvasGroup* EventObj::ButtonGroup() const { return eventButton ? eventButton->GetNode()->Get<CanvasGroup>() : nullptr; }

bool EventObj::IsShown() const { return eventButton && eventButton->GetNode()->ActiveSelf(); }

void EventObj::Init(std::shared_ptr<const NormalEventData> data) {
  if (!data) {
    Log::Error("事件物体没有数据");
    return;
  }
  eventData = std::move(data);
  EventIndex = eventData->index;
  if (icon) {
    const std::string name = eventData->isMoveEvent ? "arrow" : std::to_string(EventIndex);
    icon->sprite = Registry().GetSprite("EventIcon", name);
    // Without a picture the object is an invisible hotspot of the template's size.
    icon->enabled = icon->sprite != nullptr;
    if (icon->sprite) {
      icon->SetNativeSize();
      // The tap area is the picture.
      if (eventButton) eventButton->GetNode()->size = icon->GetNode()->size;
    }
  }
  Node* self = GetNode();
  self->localPosition = {eventData->showPos.x, isSmallMapEvent ? eventData->showPos.y
                                                               : eventData->showPos.y * FixesPosY()};
  self->rotation = eventData->showRotate;
  // The object appears with its map: a failing condition hides it at once,
  // even after the switches showed it; only a second show may fade.
  inInit_ = true;
  if (CheckSwitch()) CheckVariable();
  inInit_ = false;
}

bool EventObj::CheckSwitch() {
  if (!eventData) return false;
  for (int s : eventData->showSwitch) {
    if (!GameManager::Instance || !GameManager::Instance->GetSwitch(s)) {
      HideSelf();
      return false;
    }
  }
  ShowSelf();
  return true;
}

bool EventObj::CheckVariable() {
  if (!eventData) return false;
  for (const auto& [index, condition] : eventData->showVariable) {
    const int v = GameManager::Instance ? GameManager::Instance->GetVariable(index) : 0;
    if (!CompareVariable(v, condition)) {
      HideSelf();
      return false;
    }
  }
  ShowSelf();
  return true;
}

void EventObj::CheckState() {
  if (CheckSwitch()) CheckVariable();
}

void EventObj::UpdateSelfState(const SetSwitchEvent& message) {
  if (!eventData) return;
  const auto& list = eventData->showSwitch;
  if (std::find(list.begin(), list.end(), message.index) == list.end()) return;
  if (GameManager::Instance && GameManager::Instance->GetSwitch(message.index)) CheckSwitch();
  else HideSelf();
}

void EventObj::UpdateSelfState(const SetVariableEvent& message) {
  if (!eventData) return;
  for (const auto& [index, condition] : eventData->showVariable) {
    if (index != message.index) continue;
    ShowSelf();
    const int v = GameManager::Instance ? GameManager::Instance->GetVariable(index) : 0;
    if (!CompareVariable(v, condition)) HideSelf();
    return;
  }
}

// A new show or hide replaces a fade still running on the button. The cut
// fade would have cleared the busy flag at its end; the new one takes that
// over (an immediate one does it now), so the flag is never left set.
// A fade's end hands the busy flag back only while the fade still holds it:
// once a later step has taken it over (the runner, then a phone message the
// player opens, a line, a panel), that step's busy time is its own, and a
// fade ending under it must not cut it short.
void EventObj::EndFadeHold() {
  if (busy_.Holding()) busy_.Release();
}

void EventObj::ShowSelf() {
  if (!eventButton) return;
  CanvasGroup* image = ButtonGroup();
  const bool cutFade = fading_;
  if (image) Tw::Kill(image);
  fading_ = false;
  if (!eventData || !eventData->fadeShow || isFirst || !image) {
    isFirst = false;
    if (image) image->alpha = 1;
    eventButton->GetNode()->SetActive(true);
    eventButton->interactable = true;
    if (cutFade) EndFadeHold();
    return;
  }
  busy_.Take(std::to_string(EventIndex) + " fading");
  fading_ = true;
  LifeRef life = Life();
  Tw::Fade(image, 0, 0).OnComplete(
      [this, image, life] {
        // Tappable as it appears, as it was before its hide made it not.
        eventButton->GetNode()->SetActive(true);
        eventButton->interactable = true;
        Tw::Fade(image, 1, kFadeSeconds)
            .OnComplete(
                [this] {
                  fading_ = false;
                  eventButton->interactable = true;
                  EndFadeHold();
                },
                life);
      },
      life);
}

void EventObj::HideSelf() {
  if (!eventButton) return;
  CanvasGroup* image = ButtonGroup();
  const bool cutFade = fading_;
  if (image) Tw::Kill(image);
  fading_ = false;
  if (!eventData || !eventData->fadeHide || isFirst || inInit_ || !image) {
    isFirst = false;
    if (image) image->alpha = 1;
    eventButton->GetNode()->SetActive(false);
    if (cutFade) EndFadeHold();
    return;
  }
  // A fading-out object takes no tap: the runner may free the game before
  // the fade ends, and a pick-up tapped again there gave its reward twice.
  eventButton->interactable = false;
  busy_.Take(std::to_string(EventIndex) + " fading");
  fading_ = true;
  LifeRef life = Life();
  Tw::Fade(image, 0, kFadeSeconds)
      .OnComplete(
          [this, image, life] {
            eventButton->GetNode()->SetActive(false);
            Tw::Fade(image, 1, 0).OnComplete(
                [this] {
                  fading_ = false;
                  EndFadeHold();
                },
                life);
          },
          life);
}

void EventObj::OnClick() {
  if (!eventData) return;
  Log::Info("Click" + std::to_string(eventData->index));
  StageManager* stage = StageManager::Instance();
  if (stage_access::Busy() || (stage && (stage->Searching() || stage->MessageWaiting()))) return;
  busy_.Take(std::to_string(EventIndex));
  if (EventIndex == kSoupEvent) Statistics::Instance().Event("Story_Event", "Story_Event_On_Click_Soup");
  eventButton->interactable = false;

  if (eventData->showEventPanel != -1) {
    if (stage) stage->ShowSmallMapEvent(eventData->showEventPanel);
    if (!IsDestroyed() && CheckSwitch()) CheckVariable();
  } else if (eventData->useItem) {
    const int held = stage ? stage->SelectItemIndex : -1;
    if (held == -1) {
      NormalEvent();
      return;
    }
    auto item = Registry().GetItemDataByIndex(held);
    const bool fits = item && std::find(item->targetEventIndex.begin(), item->targetEventIndex.end(), EventIndex) !=
                                  item->targetEventIndex.end();
    if (fits) ActivationEvent();
    else NormalEvent();
  } else {
    ActivationEvent();
  }
  if (StageManager* s = StageManager::Instance()) s->UnSelectItem();
}

void EventObj::NormalEvent() {
  Log::Info("Normal");
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    busy_.Release();
    return;
  }
  stage->UnSelectItem();
  stage->SetShowText(eventData->normalText, [this, life = Life()] {
    // The object may be gone (a map change during the lines); the player
    // must get control back all the same.
    if (life.Alive() && eventButton) eventButton->interactable = true;
    if (life.Alive()) busy_.Release();
    else stage_access::EndBusy();
  });
}

void EventObj::ActivationEvent() {
  Log::Info("完整执行");
  if (eventData->finishTipsIndex) UnlockTipsPage(*eventData->finishTipsIndex);
  else Log::Error("莫得" + std::to_string(EventIndex));
  OnEventMove();
}

void EventObj::OnEventMove() {
  if (eventData->eventDotweenDic.empty()) {
    ShowWord();
    return;
  }
  StageManager* stage = StageManager::Instance();
  float longest = 0;
  for (const auto& [index, move] : eventData->eventDotweenDic) {
    EventObj* target = stage ? stage->GetEventObjByIndex(index) : nullptr;
    if (!target) continue;
    const Vec2 to{move.targetPos.x, isSmallMapEvent ? move.targetPos.y : move.targetPos.y * FixesPosY()};
    Tw::Move(target->GetNode(), to, move.moveTime);
    longest = std::max(longest, move.moveTime);
  }
  Invoke("ShowWord", longest, [this] { ShowWord(); });
}

void EventObj::ShowWord() {
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    RewardEvent();
    return;
  }
  stage->SetShowText(eventData->activationText, [this, life = Life()] {
    if (life.Alive()) {
      RewardEvent();
      return;
    }
    // Destroyed while its lines were shown: nothing of it runs, but the
    // player is not left locked out.
    Log::Warning("事件物体在对话中被销毁，奖励不执行");
    stage_access::EndBusy();
  });
}

void EventObj::RewardEvent() {
  Log::Info("Reward" + std::to_string(EventIndex));
  // Keep the record: a write below may lead to this object's destruction.
  const std::shared_ptr<const NormalEventData> data = eventData;
  if (GameManager* gm = GameManager::Instance) {
    for (const auto& [index, value] : data->activationSwitch) gm->SetSwitch(index, value);
    for (const auto& [index, value] : data->activationVariable) gm->SetVariable(index, value);
    for (const auto& [index, count] : data->getItemIndex) gm->AddItem(index, count);
    for (const auto& [index, count] : data->lostItemIndex) gm->RemoveItem(index, count);
  } else {
    Log::Error("没有GameManager，事件" + std::to_string(EventIndex) + "的奖励没有写入");
  }
  if (!IsDestroyed() && CheckSwitch()) CheckVariable();

  StageManager* stage = StageManager::Instance();
  if (!stage) {
    busy_.Release();
    return;
  }
  if (data->targetMapIndex != -1) {
    stage->OnMoveMap(data->targetMapIndex, data->isCloseEye);
    return;
  }
  const GamePanel panel = data->showGamePanel;
  if (panel == kGamePanelNone) {
    stage->SearchEvent();
  } else if (panel >= 1 && panel <= 43) {
    ShowMask mask;
    mask.callBack = [panel, stageLife = stage->Life()] {
      if (!stageLife.Alive()) return;
      if (StageManager* s = StageManager::Instance()) s->SetGamePanel(panel);
    };
    Bus::Instance().Send(mask);
  } else {
    // Not a panel number: nothing follows, so the tap must not leave the
    // game locked.
    Log::Error("事件" + std::to_string(EventIndex) + "的面板编号" + std::to_string(panel) + "无效");
    if (!IsDestroyed() && eventButton) eventButton->interactable = IsShown();
    busy_.Release();
  }
}

}  // namespace yh
