/*
 * Covers and uncovers the screen in answer to bus messages, either with a fading black image or
 * with two lids. The image's own active switch is the state that ShowMask and HideMask branch on,
 * so the eyelid path turns it on in OnCloseEyeEnd and off in OpenEye. Eyelid callbacks wait in
 * members until their sequence ends. ShowMaskText needs a covered screen and calls ShowMask itself
 * when there is none; taps then reach OnMaskBtnClick, which finishes the line or closes it and
 * runs its callback.
 */
#include "ui/MaskManager.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "state/Const.h"

namespace yh {

namespace {

MaskManager* gInstance = nullptr;
LifeRef gInstanceLife;

constexpr float kFadeSeconds = 0.25f;
constexpr float kLidMove = 0.5f;
constexpr float kFirstHold = 1.0f;
constexpr float kSecondHold = 1.5f;
// One pass of the loops in SetCloseEyeAnim and SetOpenEyeAnim. The lower lid is placed at
// multiples of it, so the sum must match what the upper lid appends, or the lids drift apart.
constexpr float kBlink = kLidMove + kFirstHold + kLidMove + kSecondHold;  // 3.5 s
// The lids are as wide as their holder and this much shorter than it, plus
// H/2: tall enough that a lid a third open still covers its side.
constexpr int kLidHeightOffset = 550;

void SetAlpha(Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

MaskManager* MaskManager::Instance() { return gInstance && gInstanceLife.Alive() ? gInstance : nullptr; }

void MaskManager::Register(TemplateRegistry& registry) { registry.Register<MaskManager>("MaskManager"); }

// True from the start of a fade-in until the end of a fade-out, but during an eyelid close only
// once the lids have met.
bool MaskManager::IsCovered() const { return maskImg && maskImg->GetNode()->ActiveSelf(); }

float MaskManager::HalfHeight() const {
  const Engine* e = GetEngine();
  // Without an engine the height is taken as 1600. The division is on integers: 1600 gives 800
  // here and 533 in ThirdHeight.
  const int h = e ? static_cast<int>(e->Config().designSize.y) : 1600;
  return static_cast<float>(h / 2);
}

float MaskManager::ThirdHeight() const {
  const Engine* e = GetEngine();
  const int h = e ? static_cast<int>(e->Config().designSize.y) : 1600;
  return static_cast<float>(h / 3);
}

void MaskManager::SetBusy(bool busy) {
  if (busy) busy_.Take();
  else busy_.Release();
}

bool MaskManager::Run(const std::function<void()>& fn) {
  if (fn) fn();
  return !IsDestroyed();
}

void MaskManager::Awake() {
  // A second copy leaves before it binds or listens, so no message is answered twice.
  if (Instance() && Instance() != this) {
    duplicate_ = true;
    Log::Info("MaskManager: an instance exists, this copy removes itself");
    if (Engine* e = GetEngine()) e->Destroy(GetNode());
    return;
  }
  bool ok = Bind(maskImg, "MaskImg");
  // Bind stands before && ok, so it runs even after an earlier failure and the remaining fields
  // are still tried.
  ok = Bind(maskText, "MaskImg/MaskText") && ok;
  if (maskText) maskText->readingScale = true;
  ok = Bind(maskBtn, "MaskImg/MaskBtn") && ok;
  ok = Bind(eyelid, "Eyelid") && ok;
  ok = Bind(upperEyelid, "Eyelid/UpperEyelid") && ok;
  ok = Bind(lowerEyelid, "Eyelid/LowerEyelid") && ok;
  warningPos = FindNode("WarningPos");
  if (!ok) return;  // the template fails and is removed

  gInstance = this;
  gInstanceLife = Life();

  Listen<yh::ShowMask>([this](const yh::ShowMask& m) { ShowMask(m); });
  Listen<yh::HideMask>([this](const yh::HideMask& m) { HideMask(m); });
  Listen<yh::ShowMaskText>([this](const yh::ShowMaskText& m) { ShowMaskText(m); });
  LifeRef life = Life();
  maskBtn->SetListener([this, life] {
    if (life.Alive()) OnMaskBtnClick();
  });

  const float holderHeight = eyelid->size.y;
  // With a holder and design height of 1600 this is 1600 + 550 - 800 = 1350. A lid moved by a
  // third, 533, keeps 817 of that, more than the 800 of half a screen.
  const float lidHeight = holderHeight + static_cast<float>(kLidHeightOffset) - HalfHeight();
  upperEyelid->size = {eyelid->size.x, lidHeight};
  lowerEyelid->size = {eyelid->size.x, lidHeight};
  upperPos = upperEyelid->localPosition;
  lowerPos = lowerEyelid->localPosition;
}

void MaskManager::OnDestroy() {
  if (!duplicate_ && gInstance == this) {
    gInstance = nullptr;
    gInstanceLife = LifeRef();
  }
}

// ---------------------------------------------------------------- mask

void MaskManager::ShowMask(const yh::ShowMask& value) {
  Log::Info("ShowMask");
  SetBusy(true);
  if (IsCovered()) {
    Run(value.callBack);
    return;
  }
  // Whatever was added to the screen since, the mask covers it.
  GetNode()->SetAsLastSibling();
  if (value.isCloseEye) {
    CloseEye(value.callBack);
    return;
  }
  maskImg->GetNode()->SetActive(true);
  // A copy, because value is the sender's message and may be gone when the tween ends.
  auto done = value.callBack;
  Tw::Fade(maskImg, 1.f, kFadeSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(
          [done] {
            if (done) done();
          },
          Life());
}

void MaskManager::HideMask(const yh::HideMask& value) {
  Log::Info("HideMask");
  if (!IsCovered()) {
    SetBusy(false);
    Run(value.callBack);
    return;
  }
  if (value.isOpenEye) {
    OpenEye(value.callBack);
    return;
  }
  auto done = value.callBack;
  Tw::Fade(maskImg, 0.f, kFadeSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(
          [this, done] {
            // Mask off, flag released, then the callback: it finds the screen uncovered and may
            // send ShowMask again at once, whose busy flag a later release would undo.
            maskImg->GetNode()->SetActive(false);
            SetBusy(false);
            if (done) done();
          },
          Life());
}

// ---------------------------------------------------------------- eyelids

void MaskManager::ResetEyelids() {
  upperEyelid->localPosition = upperPos;
  lowerEyelid->localPosition = lowerPos;
}

void MaskManager::CloseEye(std::function<void()> cb) {
  Log::Info("CloseEye");
  if (eyelidQueue.IsValid()) {
    eyelidQueue.Complete();  // the lids finish opening first; its callback runs
    if (IsDestroyed()) return;
  }
  if (closeEyelidQueue.IsValid()) {
    // Already closing: this request is met when the lids meet.
    if (cb) {
      if (closeEyelidCallback) {
        // The capture moves the stored callback out before the assignment replaces it. A third
        // request wraps this pair in turn, so the order of asking is kept.
        closeEyelidCallback = [first = std::move(closeEyelidCallback), second = std::move(cb)] {
          first();
          second();
        };
      } else {
        closeEyelidCallback = std::move(cb);
      }
    }
    return;
  }
  eyelid->SetActive(true);
  if (cb) closeEyelidCallback = std::move(cb);
  SetCloseEyeAnim();
}

void MaskManager::SetCloseEyeAnim() {
  const float half = HalfHeight(), third = ThirdHeight();
  // Full alpha in advance lets OnCloseEyeEnd switch to black at once, without a fade.
  SetAlpha(maskImg, 1.f);  // maskImg is off until the lids meet
  Sequence seq = Tw::NewSequence();
  seq.Append(Tw::MoveY(upperEyelid, upperPos.y + half, 0));
  seq.Insert(0, Tw::MoveY(lowerEyelid, lowerPos.y - half, 0));
  for (int i = 0; i < count; ++i) {
    // Append lays the upper lid's moves end to end, while Insert sets the lower lid's at absolute
    // times alongside. With count = 2 the lower moves start at 0, 1.5, 3.5 and 5.0, and the final
    // one at 7.0.
    seq.Append(Tw::MoveY(upperEyelid, upperPos.y, kLidMove));
    seq.AppendInterval(kFirstHold);
    seq.Append(Tw::MoveY(upperEyelid, upperPos.y + third, kLidMove));
    seq.AppendInterval(kSecondHold);
    seq.Insert(kBlink * i, Tw::MoveY(lowerEyelid, lowerPos.y, kLidMove));
    seq.Insert(kBlink * i + kLidMove + kFirstHold, Tw::MoveY(lowerEyelid, lowerPos.y - third, kLidMove));
  }
  seq.Append(Tw::MoveY(upperEyelid, upperPos.y, kLidMove));
  seq.Insert(kBlink * count, Tw::MoveY(lowerEyelid, lowerPos.y, kLidMove));
  seq.SetLink(Life()).OnComplete([this] { OnCloseEyeEnd(); }, Life());
  closeEyelidQueue = seq;
}

void MaskManager::OnCloseEyeEnd() {
  closeEyelidQueue = Sequence();
  maskImg->GetNode()->SetActive(true);
  eyelid->SetActive(false);
  ResetEyelids();
  if (closeEyelidCallback) {
    Log::Info("Callback");
    // Moved out before the call, since the callback may store a new one in the same member.
    auto cb = std::move(closeEyelidCallback);
    closeEyelidCallback = nullptr;
    cb();
  }
}

void MaskManager::OpenEye(std::function<void()> cb) {
  Log::Info("OpenEye");
  if (closeEyelidQueue.IsValid()) {
    closeEyelidQueue.Complete();  // the lids meet first; its callbacks run
    if (IsDestroyed()) return;
  }
  if (eyelidQueue.IsValid()) {
    if (cb) {
      if (eyelidCallback) {
        eyelidCallback = [first = std::move(eyelidCallback), second = std::move(cb)] {
          first();
          second();
        };
      } else {
        eyelidCallback = std::move(cb);
      }
    }
    return;
  }
  eyelid->SetActive(true);
  // The lids are on and back at rest before the image goes off, so black hands over to black.
  ResetEyelids();
  SetAlpha(maskImg, 0.f);
  maskImg->GetNode()->SetActive(false);
  if (cb) eyelidCallback = std::move(cb);
  SetOpenEyeAnim();
}

void MaskManager::SetOpenEyeAnim() {
  const float half = HalfHeight(), third = ThirdHeight();
  Sequence seq = Tw::NewSequence();
  for (int i = 0; i < count; ++i) {
    seq.Append(Tw::MoveY(upperEyelid, upperPos.y + third, kLidMove));
    seq.AppendInterval(kFirstHold);
    seq.Append(Tw::MoveY(upperEyelid, upperPos.y, kLidMove));
    seq.AppendInterval(kSecondHold);
    seq.Insert(kBlink * i, Tw::MoveY(lowerEyelid, lowerPos.y - third, kLidMove));
    seq.Insert(kBlink * i + kLidMove + kFirstHold, Tw::MoveY(lowerEyelid, lowerPos.y, kLidMove));
  }
  seq.Append(Tw::MoveY(upperEyelid, upperPos.y + half, kLidMove));
  seq.Insert(kBlink * count, Tw::MoveY(lowerEyelid, lowerPos.y - half, kLidMove));
  seq.SetLink(Life()).OnComplete([this] { OnOpenEyeEnd(); }, Life());
  eyelidQueue = seq;
}

void MaskManager::OnOpenEyeEnd() {
  eyelidQueue = Sequence();
  // Off before the reset, which moves the lids back to the closed position.
  eyelid->SetActive(false);
  ResetEyelids();
  if (eyelidCallback) {
    auto cb = std::move(eyelidCallback);
    eyelidCallback = nullptr;
    cb();
  }
}

// ---------------------------------------------------------------- mask text

void MaskManager::ShowMaskText(const yh::ShowMaskText& value) {
  if (!IsCovered()) {
    yh::ShowMask cover;
    LifeRef life = Life();
    // The message is copied into the callback and shown by a second call once the screen is
    // covered; that call finds IsCovered() true and goes on below.
    cover.callBack = [this, life, value] {
      if (life.Alive()) ShowMaskText(value);
    };
    ShowMask(cover);
    return;
  }
  textTween_.Kill();  // a line still being revealed gives way to this one
  maskText->text.clear();
  maskText->visibleCharacters = -1;
  maskText->GetNode()->SetActive(true);
  maskBtn->interactable = true;
  callback = value.callBack;
  textTween_ = Tw::TextReveal(maskText, value.text, Const::txtspeed, true);
  textTween_.OnComplete([this] { showTextFinish = true; }, Life());
  showTextFinish = false;
}

void MaskManager::OnMaskBtnClick() {
  if (!maskText->GetNode()->ActiveSelf()) return;
  // The first tap completes a line still being revealed, the next one closes it and runs the
  // callback.
  if (showTextFinish) {
    maskText->GetNode()->SetActive(false);
    // Taken out first: the callback may call ShowMaskText, which stores the next line's own
    // callback here.
    auto cb = std::move(callback);
    callback = nullptr;
    Run(cb);
  } else {
    textTween_.Complete();
    showTextFinish = true;
  }
}

}  // namespace yh
