/*
 * Runs a locked diary: three digit wheels feed a code check, and the opened book is then turned
 * page by page. Switches keep the lock, the blood hand, the written words and the photo, and
 * AwakePanel rebuilds the view from them, while cutPageNum tells the handlers which page is in
 * view. Page turns do their bookkeeping in the sequence's completion callback, with the busy flag
 * raised until it is done. The first arrival at the last page starts the ShowWord coroutine, which
 * takes over that flag and passes it to Say, whose callback lowers it.
 */
#include "minigames/Diary.h"

#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/WheelList.h"
#include "engine/scene/Widgets.h"
#include "minigames/DigitWheel.h"
#include "minigames/MiniGameComponents.h"
#include "state/Const.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kUnlockFade = 1.0f;
constexpr float kPageFade = 0.5f;
constexpr float kHandFade = 0.5f;
constexpr float kHandWash = 1.0f;
constexpr float kPhotoFade = 0.5f;
constexpr float kWordsStart = 0.5f;
constexpr float kWordGap = 0.7f;
constexpr float kWordsEnd = 0.5f;

// Accepts null, so callers may pass the result of a component lookup directly.
void SetAlpha(Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

// A word appears: its picture, or, for a word written as text, its text.
// A holder without a picture stays clear: made opaque it would be a white
// box behind the ink.
void RevealWord(Image* word) {
  word->GetNode()->SetActive(true);
  if (word->sprite) SetAlpha(word, 1);
  else SetAlpha(word, 0);
  for (auto& child : word->GetNode()->Children())
    if (Text* t = child->Get<Text>()) t->color.a = 1;
}

void SetProgress(int value) {
  if (GameManager* gm = GameManager::Instance) {
    VariableData v;
    v.value = value;
    v.type = 0;
    gm->SetVariable(DiaryGame::kProgressVariable, v);
  }
}
}  // namespace

YH_PANEL_UNIT(Diary) {
  registry.Register("DiaryGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<DiaryGame>();
    if (r.Has("cutPageNum")) r.Read("cutPageNum", c->cutPageNum);
    return c;
  });
}

// Without a GameManager each switch reads as off, which leaves the diary locked.
bool DiaryGame::SwitchOn(int index) const {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(index);
}

void DiaryGame::AwakePanel() {
  Bind(inputPasswordObj, "InputPasswordObj");
  Bind(openDiary, "OpenDiary");
  Bind(closeDiary, "CloseDiary");
  Bind(changePageObj, "ChangePage");
  Bind(bloodHand, "OpenDiary/BloodHand");
  Bind(showPassword, "CloseDiary/ShowPassword");
  Bind(hidePassword, "InputPasswordObj/HideBtn");
  Bind(checkBtn, "InputPasswordObj/CheckBtn");
  Bind(PreBtn, "PreBtn");
  Bind(NextBtn, "NextBtn");
  Bind(photoBtn, "OpenDiary/PhotoBtn");
  Bind(mLoopListNum01, "InputPasswordObj/Wheels/Wheel0");
  Bind(mLoopListNum02, "InputPasswordObj/Wheels/Wheel1");
  Bind(mLoopListNum03, "InputPasswordObj/Wheels/Wheel2");
  for (int i = 0; i < kPages; ++i) {
    std::string path = "OpenDiary/Page" + std::to_string(i);
    // Missing components are stored as null too, so that an index always equals its page number;
    // the check further down then stops the setup.
    pageList.push_back(Require<Image>(path));
    pageBtn.push_back(Require<Button>(path));
  }
  if (Node* words = RequireNode("OpenDiary/Words"))
    for (const auto& w : words->Children()) {
      // The order of the children is the order of writing: ShowWord goes through this list from
      // the front and treats the last entry apart.
      if (Image* img = w->Get<Image>()) wordList.push_back(img);
      else Log::Error("日记：字 " + w->Name() + " 没有图片");
    }
  for (int i = 0; i < kPages; ++i)
    if (!pageList[i] || !pageBtn[i]) return;
  if (!inputPasswordObj || !openDiary || !closeDiary || !changePageObj || !bloodHand || !showPassword ||
      !hidePassword || !checkBtn || !PreBtn || !NextBtn || !photoBtn || wordList.empty())
    return;
  if (cutPageNum < 0 || cutPageNum >= kPages) {
    Log::Warning("日记：起始页 " + std::to_string(cutPageNum) + " 不存在，从第0页开始");
    cutPageNum = 0;
  }

  auto bind = [this](Button* b, void (DiaryGame::*fn)()) {
    bindings_.emplace_back(b, b->AddListener([this, fn] { (this->*fn)(); }));
  };
  bind(showPassword, &DiaryGame::ShowPasswordObj);
  bind(hidePassword, &DiaryGame::HidePasswordObj);
  bind(checkBtn, &DiaryGame::CheckPassword);
  bind(NextBtn, &DiaryGame::OnNextPage);
  bind(PreBtn, &DiaryGame::OnPrePage);
  bind(bloodHand, &DiaryGame::BloodHand);
  bind(photoBtn, &DiaryGame::GetPhoto);
  bind(pageBtn[0], &DiaryGame::Page1ShowWord);
  bind(pageBtn[1], &DiaryGame::Page2ShowWord);
  bind(pageBtn[2], &DiaryGame::Page3ShowWord);
  SetUpDigitWheel(mLoopListNum01, kDigits, [this](int d) { OnNum01SnapTargetChanged(d); }, "日记");
  SetUpDigitWheel(mLoopListNum02, kDigits, [this](int d) { OnNum02SnapTargetChanged(d); }, "日记");
  SetUpDigitWheel(mLoopListNum03, kDigits, [this](int d) { OnNum03SnapTargetChanged(d); }, "日记");

  // The page buttons stay off until the lock is open, either here from the switch or in
  // CheckPassword after the book has faded in.
  PreBtn->interactable = false;
  NextBtn->interactable = false;
  if (SwitchOn(kSwitchUnlocked)) {
    closeDiary->GetNode()->SetActive(false);
    openDiary->GetNode()->SetActive(true);
    SetAlpha(openDiary, 1);
    SetAlpha(pageList[cutPageNum], 1);
    PreBtn->interactable = true;
    NextBtn->interactable = true;
  }
  // The photo is offered only on the last page, once its words have been
  // written and while it is still there.
  SetPhotoButton(cutPageNum == kLastPage && SwitchOn(kSwitchPhotoReady) && !SwitchOn(kSwitchPhotoTakenA));
  // Pages are hidden by alpha and not switched off, so a transparent one could still catch taps;
  // only the current page may take them.
  for (int i = 0; i < kPages; ++i) SetPageTaps(i, i == cutPageNum);
  ShowWords(cutPageNum == kLastPage && SwitchOn(kSwitchWordsShown));
  // The hand lies on page 1 until it has been washed away, and OnNextPage refuses to go on while
  // it is active.
  bloodHand->GetNode()->SetActive(cutPageNum == 1 && SwitchOn(kSwitchUnlocked) && !SwitchOn(kSwitchHandGone));
  if (bloodHand->GetNode()->ActiveSelf()) SetAlpha(bloodHand->GetNode()->Get<Image>(), 1);
}

void DiaryGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  PanelBase::OnDestroy();
}

void DiaryGame::SetPageTaps(int page, bool on) {
  if (page < 0 || page >= kPages) return;
  pageBtn[page]->interactable = on;
  pageList[page]->raycastTarget = on;
}

// The button is shown exactly while it can be used, so the player never
// taps a dead control.
void DiaryGame::SetPhotoButton(bool on) {
  photoBtn->interactable = on;
  photoBtn->GetNode()->SetActive(on);
}

void DiaryGame::ShowWords(bool on) {
  for (Image* w : wordList) {
    if (on) RevealWord(w);
    else w->GetNode()->SetActive(false);
  }
}

// Lowers the busy flag when the dialogue ends, whoever raised it. ShowWord and BloodHand rely on
// this to release the controls.
void DiaryGame::Say(int group) {
  ShowDialog(group, [] { SetBusy(false); });
}

void DiaryGame::ShowPasswordObj() {
  if (Busy()) return;
  inputPasswordObj->SetActive(true);
}

void DiaryGame::HidePasswordObj() {
  if (Busy()) return;
  inputPasswordObj->SetActive(false);
}

void DiaryGame::CheckPassword() {
  if (Busy()) return;
  // Both clues come before the code is looked at, so even the right digits are turned down without
  // them.
  if (!SwitchOn(kSwitchClueA) || !SwitchOn(kSwitchClueB)) {
    Say(kDialogNoClue);
    return;
  }
  // The wheels are read as one decimal number: 3, 0, 7 gives 307, and 0, 4, 2 gives 42, so a
  // leading zero has no effect on the comparison.
  int code = cutNum01 * 100 + cutNum02 * 10 + cutNum03;
  Log::Info("日记密码输入" + std::to_string(code));
  if (code != Const::diaryPassword) {
    Say(kDialogWrongCode);
    return;
  }
  // Saved before the animation, so a panel closed in the middle of it opens unlocked next time.
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchUnlocked, true);
  AudioController::PlayEffect("开锁");
  inputPasswordObj->SetActive(false);
  // The book opening is an animation: controls wait for it.
  SetBusy(true);
  openDiary->GetNode()->SetActive(true);
  // The open book fades in over the closed one, which fades out only afterwards; the controls are
  // held for the 2 s both take.
  Tw::Fade(openDiary, 1, kUnlockFade).OnComplete([this] {
    PreBtn->interactable = true;
    NextBtn->interactable = true;
    Tw::Fade(pageList[cutPageNum], 1, kPageFade);
    Tw::Fade(closeDiary, 0, kUnlockFade).OnComplete([this] {
      closeDiary->GetNode()->SetActive(false);
      SetBusy(false);
    }, Life());
  }, Life());
}

void DiaryGame::OnNextPage() {
  if (Busy()) return;
  if (cutPageNum >= kLastPage) {
    Say(kDialogLastPage);
    return;
  }
  if (bloodHand->GetNode()->ActiveInHierarchy()) {
    Say(kDialogHandBlocks);
    return;
  }
  SetBusy(true);
  AudioController::PlayEffect("翻页声");
  ShowWords(false);
  int from = cutPageNum;
  // Both fades inserted at 0 run together, and the appended one follows: the old page leaves as
  // the cover comes in, then the cover goes, 1 s in all. The new page fades in after that.
  Tw::NewSequence()
      .Insert(0, Tw::Fade(pageList[from], 0, kPageFade))
      .Insert(0, Tw::Fade(changePageObj, 1, kPageFade))
      .Append(Tw::Fade(changePageObj, 0, kPageFade))
      .OnComplete([this, from] {
        int to = from + 1;
        SetPageTaps(to, true);
        SetPageTaps(from, false);
        cutPageNum = to;
        // GetPhoto has faded this page away together with the photo, so once that is taken it
        // stays transparent.
        if (to == kLastPage && SwitchOn(kSwitchPhotoTaken)) {
          SetPhotoButton(false);
        } else {
          // On the first visit the button is already on while the words are being written, but the
          // busy flag makes GetPhoto ignore it until their line has ended.
          SetPhotoButton(to == kLastPage);
          Tw::Fade(pageList[to], 1, kPageFade);
        }
        Node* hand = bloodHand->GetNode();
        Image* handImage = hand->Get<Image>();
        if (to == 1 && !SwitchOn(kSwitchHandGone)) {
          hand->SetActive(true);
          if (handImage) Tw::Fade(handImage, 1, kHandFade);
          SetProgress(kProgressHand);
        } else {
          hand->SetActive(false);
          SetAlpha(handImage, 0);
        }
        if (SwitchOn(kSwitchWordsShown)) {
          ShowWords(to == kLastPage);
        } else if (to == kLastPage) {
          // The way out stays hidden from here until GetPhoto's dialogue has ended.
          exitBtn->GetNode()->SetActive(false);
          StartRoutine(ShowWord());
          return;  // the words keep the busy flag
        }
        SetBusy(false);
      }, Life());
}

void DiaryGame::OnPrePage() {
  if (Busy() || cutPageNum <= 0) return;
  AudioController::PlayEffect("翻页声");
  SetBusy(true);
  int from = cutPageNum;
  int to = from - 1;
  // Unlike the forward turn, the new page fades in while the cover is still opaque, and the cover
  // is taken off last. The hand does not block this direction.
  Tw::NewSequence()
      .Insert(0, Tw::Fade(pageList[from], 0, kPageFade))
      .Insert(0, Tw::Fade(changePageObj, 1, kPageFade))
      .Append(Tw::Fade(pageList[to], 1, kPageFade))
      .OnComplete([this, from, to] {
        SetPageTaps(to, true);
        SetPageTaps(from, false);
        cutPageNum = to;
        // Leaving the last page takes the photo's button with it.
        SetPhotoButton(false);
        Node* hand = bloodHand->GetNode();
        Image* handImage = hand->Get<Image>();
        if (to == 1 && !SwitchOn(kSwitchHandGone)) {
          hand->SetActive(true);
          if (handImage) Tw::Fade(handImage, 1, kHandFade);
        } else {
          hand->SetActive(false);
          SetAlpha(handImage, 0);
        }
        Tw::Fade(changePageObj, 0, kPageFade).OnComplete([this] {
          // A step back lands before the last page, so this hides the words; they stay up until
          // the cover has gone.
          ShowWords(cutPageNum == kLastPage && SwitchOn(kSwitchWordsShown));
          SetBusy(false);
        }, Life());
      }, Life());
}

Routine DiaryGame::ShowWord() {
  co_await Wait(kWordsStart);
  AudioController::PlayEffect("日记债字");
  // Stops one short, leaving the last word for later. With five words that is 0.5 + 4 x 0.7 + 0.5
  // = 3.8 s before the last one appears.
  for (size_t i = 0; i + 1 < wordList.size(); ++i) {
    RevealWord(wordList[i]);
    co_await Wait(kWordGap);
  }
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchWordsShown, true);
  co_await Wait(kWordsEnd);
  // The last word, in another hand, comes with the line about it. The photo
  // is made takeable before the line is read, so closing the game during the
  // line never leaves a photo that can no longer be taken.
  RevealWord(wordList.back());
  SetPageTaps(cutPageNum, true);
  if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchPhotoReady, true);
  Say(kDialogWords);
}

void DiaryGame::ShowPageText(int page) {
  // A tap counts only for the page in view, even if another page's button should still react.
  if (Busy() || page != cutPageNum) return;
  Say(kDialogPage[page]);
}

// The handler names count pages from one, the arguments from zero.
void DiaryGame::Page1ShowWord() { ShowPageText(0); }
void DiaryGame::Page2ShowWord() { ShowPageText(1); }
void DiaryGame::Page3ShowWord() { ShowPageText(2); }

void DiaryGame::BloodHand() {
  if (Busy()) return;
  // The hand is only looked at here, so a wrong item stays in it.
  if (HandItem() != kItemWater) {
    Say(kDialogHandBlocks);
    return;
  }
  GameManager* gm = GameManager::Instance;
  if (gm) gm->RemoveItem(kItemWater, -1);
  TakeHandItem(kItemWater);
  SetBusy(true);
  AudioController::PlayEffect("女孩笑");
  Node* hand = bloodHand->GetNode();
  // Shared by both endings: after the 1 s fade if the hand has a picture, at once if not. It holds
  // copies of its captures, so it may run after this method has returned.
  auto gone = [this, hand] {
    if (GameManager* g = GameManager::Instance) g->SetSwitch(kSwitchHandGone, true);
    hand->SetActive(false);
    Say(kDialogHandGone);
  };
  if (Image* img = hand->Get<Image>()) Tw::Fade(img, 0, kHandWash).OnComplete(gone, Life());
  else gone();
}

void DiaryGame::GetPhoto() {
  if (Busy() || !photoBtn->interactable) return;
  SetBusy(true);
  SetProgress(kProgressPhoto);
  Tw::Fade(pageList[kLastPage], 0, kPhotoFade).OnComplete([this] {
    SetPhotoButton(false);
    if (GameManager* gm = GameManager::Instance) {
      // The switches and the item are settled before the dialogue starts, so closing the game
      // during the line neither loses the photo nor offers it a second time.
      gm->SetSwitch(kSwitchPhotoTakenA, true);
      gm->SetSwitch(kSwitchPhotoTakenB, true);
      gm->SetSwitch(kSwitchPhotoTaken, true);
      gm->AddItem(kItemPhoto, 1);
    }
    ShowDialog(kDialogPhoto, [this] {
      exitBtn->GetNode()->SetActive(true);
      SetBusy(false);
    });
  }, Life());
}

}  // namespace yh
