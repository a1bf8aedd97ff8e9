/*
 * Plays a scripted closing scene as a chain of callbacks, then hands control to one of two exits.
 * Start hides the main panel and opens the first dialogue; dialogue ends, mask callbacks and
 * delayed calls carry the scene on to ShowEnding, which brings up the buttons. Update runs beside
 * that chain and turns the snow frames once showSnow is set. Both exits share leaving_, so
 * whichever gets there first shuts out the other.
 */
#include "story/Ending.h"

#include "engine/lang/Strings.h"
#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"

namespace yh {

namespace {

// Prefers the panel the stage links to and falls back to the singleton when there is no stage or
// its link gives nothing. With neither, the call does nothing.
void SetMainPanelActive(bool active) {
  StageManager* stage = StageManager::Instance();
  MainPanel* panel = stage ? stage->mainPanel.Get() : MainPanel::Instance();
  if (!panel) panel = MainPanel::Instance();
  if (panel) panel->GetNode()->SetActive(active);
}

void SetStageNode(NodeRef MapView::*field, bool active) {
  StageManager* stage = StageManager::Instance();
  if (Node* n = stage ? (stage->view.*field).Get() : nullptr) n->SetActive(active);
}

}  // namespace

void Ending::Register(TemplateRegistry& registry) {
  registry.Register("Ending", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Ending>();
    r.Read("snowList", c->snowPaths);
    if (r.Has("showTime")) {
      r.Read("showTime", c->showTime);
      // The timer starts from the template's value too, or the first frame would last the default
      // 0.1 s whatever showTime says.
      c->showTimer = c->showTime;
    }
    return c;
  });
}

void Ending::Awake() {
  Bind(snowObj, "Snow");
  Bind(littleGirl, "LittleGirl");
  Bind(mask, "Mask");
  Bind(bigGirl, "BigGirl");
  Bind(endingBg, "EndingBg");
  Bind(endingText0, "EndingText0");
  Bind(endingText1, "EndingText1");
  Bind(chapter01Obj, "Chapter01");
  Bind(restartBtn, "RestartBtn");
  Bind(nextBtn, "NextBtn");
  for (const std::string& path : snowPaths) {
    if (Node* frame = RequireNode(path)) snowList.push_back(frame);
  }
  if (snowList.empty()) Log::Error("结局：模板 \"EndingObj\" 没有雪花帧 (snowList)");
}

void Ending::Start() {
  // Without both buttons the chain never starts from here, which is why ShowEnding can use them
  // unchecked.
  if (!restartBtn || !nextBtn) return;
  SetMainPanelActive(false);
  ShowDialog(kDialogDoor, [this] { Invoke("OnShowSnow", 0.5f, [this] { OnShowSnow(); }); });
  restartListener_ = restartBtn->AddListener([this] { BackToTitle(); });
  nextListener_ = nextBtn->AddListener([this] { OnNext(); });
  Statistics::Instance().Event("Enter_Ending_Game");
}

void Ending::ShowDialog(int group, std::function<void()> then) {
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    // With no stage to show the dialogue, the next step runs at once, so the scene goes on instead
    // of stalling.
    then();
    return;
  }
  LifeRef life = Life();
  stage->SetShowText(group, [life, then = std::move(then)] {
    if (life.Alive()) then();
  });
}

void Ending::OnShowSnow() {
  AudioController::PlayEffect("灯闪烁");
  // Two dark blinks to the flicker; the second one reveals the snow.
  LifeRef life = Life();
  auto guard = [life](std::function<void()> fn) {
    return [life, fn = std::move(fn)] {
      if (life.Alive()) fn();
    };
  };
  // The steps are built last to first because each one captures its successor by value. They run
  // as firstDark, firstLight, secondDark, revealed. The snow and the girl are switched on in
  // secondDark, before the mask is told to lift.
  auto revealed = guard([this] { ShowDialog(kDialogGirl, [this] { ShowGirl(); }); });
  auto secondDark = guard([this, revealed] {
    if (snowObj) snowObj->SetActive(true);
    showSnow = true;
    if (littleGirl) littleGirl->SetActive(true);
    Bus::Instance().Send(HideMask{revealed});
  });
  auto firstLight = guard([secondDark] { Bus::Instance().Send(ShowMask{secondDark}); });
  auto firstDark = guard([firstLight] { Bus::Instance().Send(HideMask{firstLight}); });
  Bus::Instance().Send(ShowMask{firstDark});
}

void Ending::ShowGirl() {
  if (mask) mask->SetActive(true);
  if (bigGirl) bigGirl->SetActive(true);
  AudioController::PlayEffect("惊吓音效");
  Invoke("ShowGirlWord", 0.1f, [this] { ShowGirlWord(); });
}

void Ending::ShowGirlWord() {
  ShowDialog(kDialogLastWords, [this] { Invoke("ShowEnding", 1.0f, [this] { ShowEnding(); }); });
}

void Ending::ShowEnding() {
  if (!endingBg || !endingText0 || !endingText1 || !chapter01Obj) return;
  endingBg->GetNode()->SetActive(true);
  SetStageNode(&MapView::upShadow, false);
  SetStageNode(&MapView::bottomShadow, false);
  closing_ = Tw::NewSequence();
  closing_.Pause();
  closing_.Append(Tw::Fade(endingBg, 1, 0.5f))
      .Append(Tw::TextReveal(endingText0, UiText("ending1.value0", value0), 2, true))
      .Append(Tw::TextReveal(endingText1, UiText("ending1.value1", value1), 2, true))
      .Append(Tw::Fade(chapter01Obj, 1, 0.5f))
      .SetLink(Life())
      .OnComplete(
          [this] {
            waiting_ = true;
            restartBtn->GetNode()->SetActive(true);
            nextBtn->GetNode()->SetActive(true);
          },
          Life());
  closing_.Play();
}

void Ending::Update(float dt) {
  if (!showSnow || snowList.empty()) return;
  showTimer -= dt;
  if (showTimer > 0) return;
  const int last = static_cast<int>(snowList.size()) - 1;
  // The next frame is shown before the old one is hidden, so there is no gap between them. With
  // three frames targetIndex goes 0, 1, 2 and back to 0; with one frame last is 0 and the wrap
  // branch just keeps it shown.
  if (targetIndex < last) {
    snowList[targetIndex + 1]->SetActive(true);
    snowList[targetIndex]->SetActive(false);
    ++targetIndex;
  } else {
    snowList[0]->SetActive(true);
    if (last > 0) snowList[last]->SetActive(false);
    targetIndex = 0;
  }
  // The overshoot is dropped, so a call advances at most one frame: with showTime 0.1 and dt 0.25
  // it moves one frame, not two.
  showTimer = showTime;
}

void Ending::BackToTitle() {
  if (leaving_) return;
  // Set before anything else, so a video reward that comes in later is ignored by OnVideoWatched.
  leaving_ = true;
  if (TweenManager* m = TweenManager::For(GetNode())) m->KillAll();
  Statistics::Instance().Event("On_Click_Restart_Button");
  if (GameManager* gm = GameManager::Instance) gm->OnBackToTitle();
  else Log::Error("结局：没有 GameManager，无法返回标题");
}

void Ending::OnNext() {
  if (leaving_) return;
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Error("结局：没有 GameManager，无法播放激励视频");
    return;
  }
  LifeRef life = Life();
  // leaving_ is not set yet because the video may be declined, and then both buttons must go on
  // working.
  gm->ShowVideo([this, life] {
    if (life.Alive()) OnVideoWatched();
  });
}

void Ending::OnVideoWatched() {
  // A reward that arrives after the player already chose the title (or a
  // second reward for the same choice) must not move the game again.
  if (leaving_) return;
  leaving_ = true;
  busy_.Take();
  if (GameManager* gm = GameManager::Instance) {
    gm->SetSwitch(kSwitchChapterTwo, true);
    gm->SetSwitch(kSwitchChapterTwoToo, true);
  }
  DataLoader::unlockChapter02 = true;
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetInt(kPrefUnlockChapter02, 1);
  else Log::Error("结局：没有偏好存储，第二章解锁无法保存");
  HideObj();
}

void Ending::HideObj() {
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    Log::Error("结局：没有舞台，无法进入第二章");
    return;
  }
  stage->allowShowPhoneBtn = true;
  busy_.Take();
  LifeRef life = Life();
  // The stage destroys this panel inside the callback; nothing after that
  // call may touch it.
  Bus::Instance().Send(ShowMask{[life] {
    if (!life.Alive()) return;
    StageManager* s = StageManager::Instance();
    if (!s) return;
    // Brings back what ShowEnding and Start had hidden, before the stage call that destroys this
    // panel.
    if (Node* up = s->view.upShadow.Get()) up->SetActive(true);
    SetMainPanelActive(true);
    s->HideGamePanelAndMoveMap(kChapterTwoMap, true);
  }});
}

void Ending::OnDestroy() {
  closing_.Kill();
  showSnow = false;
  // An id of 0 means not connected: Start may have returned before it added the listeners.
  if (restartBtn && restartListener_) restartBtn->RemoveListener(restartListener_);
  if (nextBtn && nextListener_) nextBtn->RemoveListener(nextListener_);
  restartListener_ = nextListener_ = 0;
}

}  // namespace yh
