/*
 * Shows a diary whose pages are one image with a changing sprite, and plays it through once before
 * handing it to the player. AwakePanel reads switch 661 to choose: off starts the FirstReading
 * coroutine, which alternates dialogue groups with TurnForward and runs Tears once; on leaves the
 * turning to OnNextPage and OnPrePage. Both ways move the same cutPageNum, so reading_ and the
 * busy flag keep the button handlers out while the coroutine runs. A turn changes cutPageNum at
 * once and the picture only later, under the cover image or at the start of a fade.
 */
#include "minigames/DaughterDiary.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "minigames/PanelOpening.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kTearsFirst = 0.5f;
constexpr float kTearGrow = 1.0f;
constexpr float kTearScale = 1.3f;
// Shorter than kTearGrow, so each new tear starts while the one before still has 0.4 s of growing
// left.
constexpr float kTearGap = 0.6f;
constexpr float kTearsAfter = 2.0f;

bool On(int s) {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(s);
}
void Shown(Button* b, bool on) {
  if (b) b->GetNode()->SetActive(on);
}
}  // namespace

YH_PANEL_UNIT(DaughterDiary) {
  registry.Register("DaughterDiaryGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DaughterDiaryGame>();
    ReadSpriteList(r, "pageSprite", c->pageSprite);
    if (r.Has("cutPageNum")) r.Read("cutPageNum", c->cutPageNum);
    if (r.Has("dialogIndexList")) r.Read("dialogIndexList", c->dialogIndexList);
    return c;
  });
}

void DaughterDiaryGame::AwakePanel() {
  Bind(tearParent, "Tears");
  Bind(pageChangeObj, "ChangePage");
  Bind(pageImage, "OpenObj/PageImage");
  Bind(closeObj, "CloseObj");
  Bind(openObj, "OpenObj");
  Bind(PreBtn, "PreBtn");
  Bind(NextBtn, "NextBtn");
  if (!tearParent || !pageChangeObj || !pageImage || !PreBtn || !NextBtn) return;
  for (const auto& child : tearParent->Children()) tearObj.push_back(child.get());
  if (pageSprite.empty()) Log::Error("女儿的日记：没有页面图片，日记打不开");
  // Without sprites LastPage() is -1 and only the cover passes; with four sprites -1 to 3 do.
  if (cutPageNum < -1 || cutPageNum > LastPage()) {
    Log::Warning("女儿的日记：起始页 " + std::to_string(cutPageNum) + " 不存在，从封面开始");
    cutPageNum = -1;
  }
  pageChangeObj->color.a = 0;
  pageChangeObj->raycastTarget = false;
  ShowPage(cutPageNum);

  if (AudioController* audio = AudioController::Instance()) audio->StopBGMMusic();
  reader_.Wire(NextBtn, [this] { OnNextPage(); });
  reader_.Wire(PreBtn, [this] { OnPrePage(); });

  if (!On(kSwitchRead)) {
    // Raised before the coroutine starts, so neither a page tap nor leaving gets through while it
    // still waits for the opening.
    reading_ = true;
    SetButtonsUsable(false);
    exitBtn->GetNode()->SetActive(false);
    StartRoutine(FirstReading());
  } else {
    // Read before: the tears lie where they fell.
    for (Node* t : tearObj) {
      t->SetActive(true);
      t->scale = {kTearScale, kTearScale};
    }
    SetButtonsUsable(true);
    exitBtn->GetNode()->SetActive(true);
  }
}

void DaughterDiaryGame::OnDestroy() {
  reader_.Unwire();
  PanelBase::OnDestroy();
}

void DaughterDiaryGame::ShowPage(int page) {
  // The cover borrows sprite 0 at alpha 0, so the step from -1 to 0 needs a fade and no covered
  // swap.
  if (!pageSprite.empty()) pageImage->sprite = pageSprite[page < 0 ? 0 : page];
  pageImage->color.a = page >= 0 ? 1.0f : 0.0f;
  Shown(PreBtn, page >= 0);
  Shown(NextBtn, page < LastPage());
  tearParent->SetActive(page == kTearPage);
}

void DaughterDiaryGame::SetButtonsUsable(bool usable) {
  PreBtn->interactable = usable;
  NextBtn->interactable = usable;
}

Routine DaughterDiaryGame::FirstReading() {
  co_await WaitForOpening();
  SetBusy(true);
  cutDialogIndex = 0;
  // From the cover with five groups, the turns after groups 0 to 3 lead to pages 0, 1, 2 and 3.
  // The index reaches 3 while page 1 is open, which is when the tears fall, and the break at 5
  // skips a turn after the last group.
  while (cutDialogIndex < static_cast<int>(dialogIndexList.size())) {
    bool ended = false;
    // The flag lives in the coroutine's frame, which outlasts the suspension, so the callback may
    // hold it by reference.
    ShowDialog(dialogIndexList[cutDialogIndex], [&ended] { ended = true; });
    co_await WaitUntil([&ended] { return ended; });
    SetBusy(true);
    ++cutDialogIndex;
    if (cutDialogIndex >= static_cast<int>(dialogIndexList.size())) break;
    if (cutDialogIndex == kTearsBefore) co_await Tears();
    co_await TurnForward();
  }
  bool ended = false;
  ShowDialog(kDialogLast, [&ended] { ended = true; });
  co_await WaitUntil([&ended] { return ended; });
  // Set only after the closing dialogue, so a reading cut short starts again from the first group
  // at the next opening.
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchRead, true);
  SetButtonsUsable(true);
  exitBtn->GetNode()->SetActive(true);
  reading_ = false;
  SetBusy(false);
}

Routine DaughterDiaryGame::Tears() {
  co_await Wait(kTearsFirst);
  // Each tear is hidden before the shared parent is shown; otherwise tears left active would
  // appear all at once.
  for (Node* t : tearObj) t->SetActive(false);
  tearParent->SetActive(true);
  for (size_t i = 0; i < tearObj.size(); ++i) {
    Node* t = tearObj[i];
    t->scale = {1, 1};
    t->SetActive(true);
    Tw::Scale(t, kTearScale, kTearGrow);
    // Sounds on every second tear: with four tears, on the second and the fourth.
    if (i % 2 == 1) AudioController::PlayEffect("泪水");
    co_await Wait(kTearGap);
  }
  co_await Wait(kTearsAfter);
}

Routine DaughterDiaryGame::TurnForward() {
  // More groups than pages is allowed: the reading goes on over the last page without turning.
  if (cutPageNum >= LastPage()) co_return;
  ++cutPageNum;
  AudioController::PlayEffect("翻页声");
  Shown(PreBtn, true);
  tearParent->SetActive(false);
  const int page = cutPageNum;
  bool done = false;
  if (page == 0) {
    pageImage->sprite = pageSprite[0];
    reader_.FadeThen(pageImage, 1, [&done] { done = true; });
    co_await WaitUntil([&done] { return done; });
    co_return;
  }
  reader_.UnderCover(pageChangeObj, [this, page] {
    pageImage->sprite = pageSprite[page];
    if (page == LastPage()) Shown(NextBtn, false);
  }, [&done] { done = true; });
  co_await WaitUntil([&done] { return done; });
}

void DaughterDiaryGame::OnNextPage() {
  if (Busy() || reading_ || cutPageNum >= LastPage()) return;
  SetBusy(true);
  // The new page is fixed in a local for the callbacks, and the busy flag holds off another tap
  // until they have run.
  const int page = ++cutPageNum;
  AudioController::PlayEffect("翻页声");
  Shown(PreBtn, true);
  if (page != kTearPage) tearParent->SetActive(false);
  if (page == 0) {
    pageImage->sprite = pageSprite[0];
    reader_.FadeThen(pageImage, 1, [] { SetBusy(false); });
    return;
  }
  reader_.UnderCover(pageChangeObj, [this, page] {
    pageImage->sprite = pageSprite[page];
    if (page == LastPage()) Shown(NextBtn, false);
  }, [this, page] {
    // Tears come back only after the cover has gone, since they belong to the new page and not to
    // the turn.
    if (page == kTearPage) tearParent->SetActive(true);
    SetBusy(false);
  });
}

void DaughterDiaryGame::OnPrePage() {
  if (Busy() || reading_ || cutPageNum < 0) return;
  SetBusy(true);
  const int page = --cutPageNum;
  AudioController::PlayEffect("翻页声");
  Shown(NextBtn, true);
  if (page != kTearPage) tearParent->SetActive(false);
  // Going back from page 0 closes the book: the picture fades out and its sprite stays, ready for
  // the next opening.
  if (page < 0) {
    Shown(PreBtn, false);
    reader_.FadeThen(pageImage, 0, [] { SetBusy(false); });
    return;
  }
  reader_.UnderCover(pageChangeObj, [this, page] { pageImage->sprite = pageSprite[page]; }, [this, page] {
    if (page == kTearPage) tearParent->SetActive(true);
    SetBusy(false);
  });
}

void DaughterDiaryGame::WhileLeaving() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayBGMMusic();
}

}  // namespace yh
