/*
 * Plays the end of chapter two as a chain of callbacks in which each stage starts the next, ending
 * when ShowEnding's sequence sets waiting_ and reveals the two buttons. The flags waiting_ and
 * leaving_ gate both exits: nothing is accepted before the first is set, and no second exit is
 * taken after the other. The way onward runs from OnNext through the video's reward to
 * OnVideoWatched, which records the unlock before HideObj hands the panel over to the stage.
 */
#include "minigames/Ending2.h"

#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/MainPanel.h"

namespace yh {

namespace {

// The stage's own reference is tried first; the singleton stands in when there is no stage or its
// reference is empty. With neither, the call does nothing.
void SetMainPanelActive(bool active) {
  StageManager* stage = StageManager::Instance();
  MainPanel* panel = stage ? stage->mainPanel.Get() : MainPanel::Instance();
  if (!panel) panel = MainPanel::Instance();
  if (panel) panel->GetNode()->SetActive(active);
}

// Takes a pointer to member, so one helper can switch different nodes of the stage's view. A
// missing stage or an empty reference is passed over silently.
void SetStageNode(NodeRef MapView::*field, bool active) {
  StageManager* stage = StageManager::Instance();
  if (Node* n = stage ? (stage->view.*field).Get() : nullptr) n->SetActive(active);
}

}  // namespace

YH_PANEL_UNIT(Ending2) { registry.Register<Ending2>("Ending2"); }

void Ending2::AwakePanel() {
  Bind(mask, "Mask");
  Bind(endingBg, "EndingBg");
  Bind(endingText, "EndingText");
  Bind(endingText1, "EndingText1");
  Bind(chapter02Obj, "Chapter02");
  Bind(returnBtn, "ReturnBtn");
  Bind(nextBtn, "NextBtn");
  // Nothing to press before the closing text is complete, whatever the
  // template says.
  if (returnBtn) returnBtn->GetNode()->SetActive(false);
  if (nextBtn) nextBtn->GetNode()->SetActive(false);
}

void Ending2::Start() {
  // Returning here, before the shadows and the main panel are hidden, leaves the stage's view as
  // it was when the template lacks a needed node.
  if (!mask || !returnBtn || !nextBtn) return;  // the miss is logged by Bind
  SetStageNode(&MapView::upShadow, false);
  SetStageNode(&MapView::bottomShadow, false);
  SetMainPanelActive(false);
  curtain_ = Tw::Scale(mask, Vec2{kCurtainWidth, 1}, kCurtainSeconds);
  curtain_.SetLink(Life()).OnComplete([this] { ShowDialog(kDialog, [this] { ShowEnding(); }); }, Life());
  // Both handlers are wired while the curtain still moves; waiting_ keeps them without effect
  // until the closing sequence completes. The ids are kept for OnDestroy, where 0 means nothing
  // was added.
  nextListener_ = nextBtn->AddListener([this] { OnNext(); });
  returnListener_ = returnBtn->AddListener([this] { BackToTitle(); });
  Statistics::Instance().Event("Enter_Ending2_Game");
}

void Ending2::ShowEnding() {
  if (!endingBg || !endingText || !endingText1 || !chapter02Obj) return;
  endingBg->GetNode()->SetActive(true);
  closing_ = Tw::NewSequence();
  // Paused while it is being put together, so no step runs before the completion handler is
  // attached and Play is called.
  closing_.Pause();
  closing_.Append(Tw::Fade(endingBg, 1, 0.5f))
      .Append(Tw::TextReveal(endingText, value0, 2, true))
      .Append(Tw::TextReveal(endingText1, value1, 2, true))
      .Append(Tw::Fade(chapter02Obj, 1, 0.5f))
      .SetLink(Life())
      .OnComplete(
          [this] {
            waiting_ = true;
            returnBtn->GetNode()->SetActive(true);
            nextBtn->GetNode()->SetActive(true);
          },
          Life());
  closing_.Play();
}

void Ending2::BackToTitle() {
  if (leaving_ || !waiting_) return;
  leaving_ = true;
  if (TweenManager* m = TweenManager::For(GetNode())) m->KillAll();
  Statistics::Instance().Event("On_Click_Restart_Button");
  if (GameManager* gm = GameManager::Instance) gm->OnBackToTitle();
  else Log::Error("第二章结局：没有 GameManager，无法返回标题");
}

void Ending2::OnNext() {
  if (leaving_ || !waiting_) return;
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Error("第二章结局：没有 GameManager，无法播放激励视频");
    return;
  }
  // leaving_ stays false while the video is up, so a player who gets no reward can still use
  // either button.
  gm->ShowVideo(Guard([this] { OnVideoWatched(); }));
}

void Ending2::OnVideoWatched() {
  // A reward that arrives after the player already chose the title (or a
  // second reward for the same choice) must not move the game again.
  if (leaving_) return;
  leaving_ = true;
  SetBusy(true);
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchChapterThree, true);
  // The unlock goes to a static flag as well as to the preferences. Without a preference store the
  // flag is still set and the game still moves on; only the saved copy is lost, and that is
  // logged.
  DataLoader::unlockChapter03 = true;
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetInt(kPrefUnlockChapter03, 1);
  else Log::Error("第二章结局：没有偏好存储，第三章解锁无法保存");
  HideObj();
}

void Ending2::HideObj() {
  StageManager* stage = StageManager::Instance();
  if (!stage) {
    Log::Error("第二章结局：没有舞台，无法进入第三章");
    return;
  }
  stage->allowShowPhoneBtn = true;
  SetBusy(true);
  // The stage destroys this panel inside the callback; nothing after that
  // call may touch it. The lower shadow stays as Start left it, for the map
  // to set.
  Bus::Instance().Send(ShowMask{Guard([] {
    // The stage is looked up again because this runs later, and the lambda holds no pointer to the
    // panel. The view and the switch are set first, since the last call ends the panel.
    StageManager* s = StageManager::Instance();
    if (!s) return;
    if (Node* up = s->view.upShadow.Get()) up->SetActive(true);
    SetMainPanelActive(true);
    if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchChapterThreeToo, true);
    s->HideGamePanelAndMoveMap(kChapterThreeMap, true);
  })});
}

void Ending2::OnDestroy() {
  curtain_.Kill();
  closing_.Kill();
  if (returnBtn && returnListener_) returnBtn->RemoveListener(returnListener_);
  if (nextBtn && nextListener_) nextBtn->RemoveListener(nextListener_);
  returnListener_ = nextListener_ = 0;
  PanelBase::OnDestroy();
}

}  // namespace yh
