// Phone messages: a due phone event is delivered to the phone (the button
// shakes, event objects refuse taps) and the runner pauses until the player
// opens it; opening it continues the story as an automatic event would.
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "stage/PhonePanel.h"
#include "stage/RunnerHelpers.h"
#include "stage/AutoEventRunner.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "ui/MainPanel.h"

namespace yh {

void AutoEventRunner::RunPhoneEvent(std::shared_ptr<const PhoneEventData> data) {
  if (!data) return;
  if (RunsInALoop(*data)) {
    StopLoop(*data);
    return;
  }
  Log::Info("执行手机事件" + std::to_string(data->index));
  targetData = data;
  newMessage = true;
  if (PhonePanel* phone = stage_.phonePanel.Get()) phone->SetMessageImg(runner::SpriteOf("PhoneImage", data->showPhoneImg));
  GameManager::playerInfo.showMessage = data->showPhoneImg;
  phoneBusy_.Release();
  searchEvent = false;
  // The runner stops here until the player opens the message, so this is
  // where its run ends for now: save as its end would, or leaving the game
  // while the message waits loses every step since the last save (the whole
  // prologue, the steps before the message). The message is not opened yet,
  // so the stored state brings it due again when the game comes back.
  stage_.saver.Request("phone message");
  // A message can come due right after a map change, while the screen is
  // still covered; the player must see the shaking phone to go on.
  Bus::Instance().Send(HideMask{});
  if (MainPanel* panel = stage_.mainPanel.Get()) {
    panel->PhoneShake();
    panel->SetUnread(true);
  }
}

void AutoEventRunner::OnPhoneClick() {
  if (MainPanel* panel = stage_.mainPanel.Get()) panel->PausePhoneShake();
  if (stage_.Busy().Busy() || searchEvent) return;
  PhonePanel* phone = stage_.phonePanel.Get();
  if (phone) phone->Show();
  if (!newMessage) return;

  Log::Info("新消息");
  phoneBusy_.Take();
  if (phone) {
    phone->SetExitBtnActive(false);
    // The message itself, as it arrives: its picture on the phone's screen.
    phone->ShowMessage();
  }
  if (targetData) GameManager::playerInfo.showMessage = targetData->showPhoneImg;
  auto opened = [this] {
    newMessage = false;
    if (MainPanel* panel = stage_.mainPanel.Get()) panel->SetUnread(false);
    OnAutoEventEnd();
  };
  if (!phoneImg) {
    opened();
    return;
  }
  phoneImg->GetNode()->SetActive(true);
  Tw::Fade(phoneImg, 1, 0.25f).SetEase(Ease::Linear).OnComplete(opened, stage_.Life());
}

}  // namespace yh
