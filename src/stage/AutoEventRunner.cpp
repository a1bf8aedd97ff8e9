/*
 * Runs story events as a chain of callbacks instead of one blocking call. A search hands a record
 * to RunAutoEvent, and every later stage is entered from a mask, tween, timer or dialogue
 * callback, or directly when there is nothing to show. targetData and dialogList carry the event
 * from stage to stage. OnAutoEventEnd writes the results, then SelectMap changes the map or
 * searches again. RunnerStep ties each deferred stage to the generation it was made in, so
 * starting a search or an event cuts off the older chain.
 */
#include "stage/AutoEventRunner.h"

#include <algorithm>

#include "content/Lang.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/PhonePanel.h"
#include "stage/RunnerHelpers.h"
#include "stage/StageManager.h"
#include "state/Const.h"
#include "state/GameManager.h"
#include "state/SaveString.h"
#include "ui/AudioController.h"
#include "ui/SelfTimer.h"

namespace yh {

namespace {

constexpr float kPictureFade = 0.25f;
// Slightly longer than kPictureFade, so the finish that RunTerminator schedules is set past the
// end of the fades it starts in the same call.
constexpr float kFinishDelay = 0.26f;

bool Due(const AutoEventData& e) { return ConditionsHold(e.showSwitch, e.showVariable); }

bool Shown(const Component* c) { return c && c->GetNode() && c->GetNode()->ActiveSelf(); }

void SetShown(Component* c, bool shown) {
  if (c && c->GetNode()) c->GetNode()->SetActive(shown);
}

// Gains are applied before losses, so an item in both lists is added first and then taken.
void ApplyActivation(const AutoEventData& d) {
  GameManager* gm = runner::Game();
  if (!gm) return;
  for (const auto& [index, value] : d.activationSwitch) gm->SetSwitch(index, value);
  for (const auto& [index, value] : d.activationVariable) gm->SetVariable(index, value);
  for (const auto& [item, count] : d.getItemIndex) gm->AddItem(item, count);
  for (const auto& [item, count] : d.lostItemIndex) gm->RemoveItem(item, count);
}

}  // namespace

// The generation is captured when the step is made, not when it runs, so a step must be created
// inside the run it belongs to.
std::function<void()> AutoEventRunner::RunnerStep(void (AutoEventRunner::*step)()) {
  return [this, life = stage_.Life(), generation = runnerGeneration, step] {
    // Tested first because the generation check below already reads a member of this object.
    if (!life.Alive()) return;
    // A step made at generation 7 does nothing once a new search has raised the counter to 8.
    if (generation != runnerGeneration) {
      Log::Warning("事件步骤已过期，忽略");
      return;
    }
    (this->*step)();
  };
}

void AutoEventRunner::SearchEvent() {
  Log::Info("开始寻找可以自动执行的事件");
  ++runnerGeneration;
  runnerBusy_.Take();
  searchEvent = true;
  targetData.reset();

  // The prologue panel takes the whole start map; nothing else is searched
  // there until it (or its small map) moves the player on.
  if (stage_.view.curMapData && stage_.view.curMapData->index == Const::startMapIndex && !stage_.panels.gamePanel) {
    stage_.SetPrologueData();
    return;
  }

  // Scanning backwards lets the last due entry win: with entries 1 and 3 of five due, 3 runs. The
  // empty test follows Due, so an empty message whose conditions fail hides nothing. A due one
  // ends only this loop, and the map lists are still searched.
  for (auto it = phoneEventList.rbegin(); it != phoneEventList.rend(); ++it) {
    if (!*it || !Due(**it)) continue;
    if ((*it)->isEmpty) break;  // an empty message hides every earlier one
    RunPhoneEvent(*it);
    return;
  }

  if (smallMapIndex != -1) {
    for (auto it = smallAutoEventList.rbegin(); it != smallAutoEventList.rend(); ++it) {
      if (!*it || !Due(**it)) continue;
      RunAutoEvent(*it);
      return;
    }
  }

  for (auto it = autoEventList.rbegin(); it != autoEventList.rend(); ++it) {
    if (!*it || !Due(**it)) continue;
    RunAutoEvent(*it);
    return;
  }

  // Only a search that finds nothing gets here. When an event was started, the busy hold stays
  // taken until that chain ends.
  Log::Info("已经没有可以执行的自动事件了，执行完成");
  stage_.saver.Request("runner");
  Bus::Instance().Send(HideMask{});
  runnerBusy_.Release();
  searchEvent = false;
}

// Runs one exit event per call. isExitEvent makes SelectMap come back here after each one, and the
// list is kept until a pass finds nothing to run or meets a due empty entry; then it is cleared
// and the normal search takes over.
void AutoEventRunner::SearchExitEvent() {
  for (auto it = smallExitAutoEventList.rbegin(); it != smallExitAutoEventList.rend(); ++it) {
    if (!*it) continue;
    const AutoEventData& e = **it;
    // Finds the closed switch by itself so that the log can name it; Due below still has to check
    // the variables.
    auto off = std::find_if(e.showSwitch.begin(), e.showSwitch.end(),
                            [](int s) { return !runner::GetSwitch(s); });
    if (off != e.showSwitch.end()) {
      Log::Info("退出事件" + std::to_string(e.index) + "的开关未开: " + std::to_string(*off));
      continue;
    }
    if (!Due(e)) continue;
    if (e.isEmpty) break;
    isExitEvent = true;
    RunAutoEvent(*it);
    return;
  }
  smallExitAutoEventList.clear();
  Log::Info("没有可以执行的退出事件，自动搜寻自动事件");
  isExitEvent = false;
  SearchEvent();
}

// The record is taken by value because StopLoop may clear the list and reset targetData while
// still working with it.
void AutoEventRunner::RunAutoEvent(std::shared_ptr<const AutoEventData> data) {
  if (!data) {
    Log::Error("执行自动事件: 没有事件");
    SelectMap();
    return;
  }
  if (RunsInALoop(*data)) {
    StopLoop(*data);
    return;
  }
  Log::Info("执行自动事件" + std::to_string(data->index));
  // Raised again here so that an event started without a search also cuts off older steps.
  ++runnerGeneration;
  runnerBusy_.Take();
  targetData = data;

  if (data->finishTipsIndex) UnlockTipsPage(*data->finishTipsIndex);

  dialogList.clear();
  targetSeString.clear();
  if (auto group = runner::Registry().GetDialogGroupDataByIndex(data->showText)) {
    // Null lines are left out because StartShowText dereferences the front entry untested.
    for (const auto& line : group->dialogList)
      if (line) dialogList.push_back(line);
    targetSeString = group->playSe;
    if (!targetSeString.empty()) AudioController::PlayEffect(targetSeString);
  } else {
    Log::Warning("自动事件" + std::to_string(data->index) + ": 没有对话组 " + std::to_string(data->showText));
  }

  if (!data->playBgm.empty()) {
    const std::string name = runner::BgmClipName(data->playBgm);
    auto clip = AudioController::FindClip(name);
    AudioController* audio = AudioController::Instance();
    if (clip && audio) {
      audio->sceneBgm = clip;
      audio->PlaySceneBGM();
    } else if (!clip) {
      Log::Warning("没有音乐 " + name);
    }
  }

  // An empty event has already played its sound and music by now, but it skips the mask, dialogue,
  // activation and any further search.
  if (data->isEmpty) {
    RunTerminator(*data);
    return;
  }
  if (data->index == 22) Statistics::Instance().Event("Story_Event", "Story_Event_On_Ghost_Show");

  if (data->showMask) {
    ShowMask m;
    m.isCloseEye = data->isOpenEye;
    m.callBack = RunnerStep(&AutoEventRunner::StartShowStoryImg);
    Bus::Instance().Send(m);
  } else {
    HideMask m;
    m.isOpenEye = data->isOpenEye;
    m.callBack = RunnerStep(&AutoEventRunner::StartShowStoryImg);
    Bus::Instance().Send(m);
  }
}

void AutoEventRunner::RunTerminator(const AutoEventData& data) {
  Log::Info("终止事件，执行完成");
  if (phoneImg) {
    Tw::Fade(phoneImg, 0, kPictureFade).SetEase(Ease::Linear).OnComplete([this] {
      SetShown(phoneImg, false);
      if (PhonePanel* phone = stage_.phonePanel.Get()) {
        phone->OnHide();
        phone->SetExitBtnActive(true);
      }
    }, stage_.Life());
  }
  if (storyImg) {
    // An empty event can leave a picture standing; its index is recorded so that the next event
    // recognises it.
    if (data.showImage != -1) {
      showStoryImgIndex = data.showImage;
      storyImg->sprite = runner::SpriteOf("StoryImage", data.showImage);
      SetShown(storyImg, true);
      Tw::Fade(storyImg, 1, kPictureFade).SetEase(Ease::Linear);
    } else if (Shown(storyImg)) {
      Tw::Fade(storyImg, 0, kPictureFade).SetEase(Ease::Linear);
    }
  }
  stage_.Invoke("OnEventFinish", kFinishDelay, RunnerStep(&AutoEventRunner::OnEventFinish));
}

// The address is compared first, so the state is serialized only for an event that follows itself.
// If its run turned a switch on and nothing has changed since, the two strings match and the
// second start is refused.
bool AutoEventRunner::RunsInALoop(const AutoEventData& data) const {
  return lastRun_ == &data && WriteSaveString(GameManager::playerInfo, SaveLog::Quiet) == stateAfterLastRun_;
}

void AutoEventRunner::StopLoop(const AutoEventData& data) {
  const bool phone = dynamic_cast<const PhoneEventData*>(&data) != nullptr;
  Log::Error(std::string(phone ? "PhoneEvent" : "AutoEvent") + ": record " + std::to_string(data.index) +
             ": 执行后仍然满足它自己的条件，状态没有变化，停止重复执行");
  // Forgetting the event lets a later search try it once more.
  lastRun_ = nullptr;
  targetData.reset();
  if (isExitEvent) {
    smallExitAutoEventList.clear();
    isExitEvent = false;
  }
  stage_.saver.Request("runner");
  Bus::Instance().Send(HideMask{});
  runnerBusy_.Release();
  searchEvent = false;
}

// Ends the run without searching again; the runner rests until something calls it.
void AutoEventRunner::OnEventFinish() {
  stage_.saver.Request("runner");
  Bus::Instance().Send(HideMask{});
  runnerBusy_.Release();
  searchEvent = false;
}

// With picture 3 showing, an event asking for 5 fades 3 out before ShowStoryImg swaps the sprite,
// while one asking for 3 goes there directly. The value -1 means no picture.
void AutoEventRunner::StartShowStoryImg() {
  Log::Info("显示背景图");
  if (!targetData || !storyImg) {
    StartShowPhoneImg();
    return;
  }
  const int image = targetData->showImage;
  if (image == -1) {
    if (!Shown(storyImg)) {
      StartShowPhoneImg();
      return;
    }
    auto next = RunnerStep(&AutoEventRunner::StartShowPhoneImg);
    // The picture is hidden before the guarded step, so it goes away even if that step has
    // expired.
    Tw::Fade(storyImg, 0, kPictureFade).SetEase(Ease::Linear).OnComplete([this, next] {
      SetShown(storyImg, false);
      next();
    }, stage_.Life());
    return;
  }
  if (!Shown(storyImg) || showStoryImgIndex == image) {
    ShowStoryImg();
    return;
  }
  Tw::Fade(storyImg, 0, kPictureFade).SetEase(Ease::Linear).OnComplete(RunnerStep(&AutoEventRunner::ShowStoryImg), stage_.Life());
}

void AutoEventRunner::ShowStoryImg() {
  if (!targetData || !storyImg) {
    StartShowPhoneImg();
    return;
  }
  showStoryImgIndex = targetData->showImage;
  storyImg->sprite = runner::SpriteOf("StoryImage", showStoryImgIndex);
  SetShown(storyImg, true);
  Tw::Fade(storyImg, 1, kPictureFade).SetEase(Ease::Linear).OnComplete(RunnerStep(&AutoEventRunner::StartShowPhoneImg), stage_.Life());
}

// The phone's exit button is off while a picture is up and comes back only after the fade out.
void AutoEventRunner::StartShowPhoneImg() {
  if (!targetData || !phoneImg) {
    EventMove();
    return;
  }
  const int picture = targetData->showPhoneImg;
  PhonePanel* phone = stage_.phonePanel.Get();
  if (picture == -1) {
    if (!Shown(phoneImg)) {
      EventMove();
      return;
    }
    if (phone) phone->OnHide();
    auto next = RunnerStep(&AutoEventRunner::EventMove);
    Tw::Fade(phoneImg, 0, kPictureFade).SetEase(Ease::Linear).OnComplete([this, next] {
      SetShown(phoneImg, false);
      if (PhonePanel* p = stage_.phonePanel.Get()) p->SetExitBtnActive(true);
      next();
    }, stage_.Life());
    return;
  }
  if (phone) {
    phone->Show();
    phone->SetExitBtnActive(false);
    phone->SetMessageImg(runner::SpriteOf("PhoneImage", picture));
  }
  SetShown(phoneImg, true);
  GameManager::playerInfo.showMessage = picture;
  Tw::Fade(phoneImg, 1, kPictureFade).SetEase(Ease::Linear).OnComplete(RunnerStep(&AutoEventRunner::EventMove), stage_.Life());
}

void AutoEventRunner::EventMove() {
  if (!targetData) {
    StartShowText();
    return;
  }
  Log::Info("事件移动" + std::to_string(targetData->index));
  if (!targetData->eventDotweenDic || targetData->eventDotweenDic->empty()) {
    StartShowText();
    return;
  }
  const float fixY = runner::Game() ? runner::Game()->fixesPosY : 1.0f;
  float longest = 0;
  // The moves start together, so the dialogue waits for the longest: times of 0.5, 2 and 1.2 give
  // 2 seconds. Objects not found add no time.
  for (const auto& [index, move] : *targetData->eventDotweenDic) {
    EventObj* obj = stage_.view.GetEventObjByIndex(index);
    if (!obj || !obj->GetNode()) continue;
    Tw::Move(obj->GetNode(), Vec2{move.targetPos.x, move.targetPos.y * fixY}, move.moveTime);
    longest = std::max(longest, move.moveTime);
  }
  stage_.Invoke("StartShowText", longest, RunnerStep(&AutoEventRunner::StartShowText));
}

// Comes back once per line through its own callback; the empty list is the way out. Each line is
// removed before it is shown, so the next call gets the following one.
void AutoEventRunner::StartShowText() {
  Log::Info("开始显示对话");
  if (dialogList.empty()) {
    if (AudioController* audio = AudioController::Instance()) audio->StopDubbing();
    OnAutoEventEnd();
    return;
  }
  auto line = dialogList.front();
  dialogList.pop_front();
  if (targetData && targetData->showMask) {
    Bus::Instance().Send(ShowMask{});
    ShowMaskText text;
    text.text = ShownLine(*line);
    text.callBack = RunnerStep(&AutoEventRunner::StartShowText);
    Bus::Instance().Send(text);
    return;
  }
  HideMask m;
  auto next = RunnerStep(&AutoEventRunner::StartShowText);
  m.callBack = runner::WhileAlive(stage_.Life(), [this, line, next] {
    DialogPanel* dialog = stage_.dialogPanel.Get();
    if (!dialog) {
      Log::Error("没有对话框，跳过对话");
      // Going on without a dialogue box lets the event still reach its state writes.
      next();
      return;
    }
    SetShown(dialog, true);
    dialog->ShowDialog(line, next);
  });
  Bus::Instance().Send(m);
}

// A map change comes before any search, since SearchEvent resets targetData and the destination
// with it.
void AutoEventRunner::SelectMap() {
  if (targetData && targetData->targetMapIndex != -1) OnMoveMap();
  else if (isExitEvent) SearchExitEvent();
  else SearchEvent();
}

void AutoEventRunner::OnMoveMap() {
  if (!targetData) {
    Log::Error("没有当前的自动事件，无法换地图");
    return;
  }
  GameManager::playerInfo.mapIndex = targetData->targetMapIndex;
  ShowMask mask;
  // Guarded by the stage's life alone: the new map index is already written, so the display must
  // follow it even after a newer search.
  mask.callBack = [this, life = stage_.Life()] {
    if (life.Alive()) stage_.SetMapData();
  };
  Bus::Instance().Send(mask);
  stage_.MainPanelInvalidClickOpen();
}

void AutoEventRunner::OnAutoEventEnd() {
  if (targetData) {
    ApplyActivation(*targetData);
    lastRun_ = targetData.get();
    // Taken after the activation, because RunsInALoop compares against the state this run left
    // behind. The results are thus in place before any wait begins.
    stateAfterLastRun_ = WriteSaveString(GameManager::playerInfo, SaveLog::Quiet);
    if (targetData->waitTimer > 0) {
      if (SelfTimer* timer = SelfTimer::createTimer("EventTimer", stage_.GetNode())) {
        auto next = RunnerStep(&AutoEventRunner::SelectMap);
        timer->startTiming(targetData->waitTimer, [next] {
          Log::Warning("计时结束");
          next();
        }, {}, true, false, true, true, false);
        return;
      }
      Log::Error("无法创建事件计时器，不再等待");
    }
  }
  SelectMap();
}

}  // namespace yh
