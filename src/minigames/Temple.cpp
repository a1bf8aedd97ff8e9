/*
 * Plays a sliding puzzle whose state lives in the places, not in the pictures. A tap reaches
 * TemplePhotoFragment::OnClick, which finds the empty neighbour through Temple, slides the picture
 * over, swaps the fields of the two places and calls CheckPhoto; that either releases the busy
 * flag or goes on to OnFinish. The skip reaches the same OnFinish by another road: SkipGame sends
 * the pieces home and rewrites the fields. The shared busy flag, held from a tap to the end of its
 * slide, keeps two moves from touching the same places.
 */
#include "minigames/Temple.h"

#include <memory>
#include <string>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kSlide = 0.5f;
constexpr float kFade = 0.5f;
}  // namespace

// --- TemplePhotoFragment ---------------------------------------------------

void TemplePhotoFragment::Awake() {
  Bind(selfBtn, ".");
  // The picture has to be the place's first child and carry an Image; otherwise selfImage stays
  // null and OnClick ignores the place.
  Node* picture = GetNode()->ChildAt(0);
  selfImage = picture ? picture->Get<Image>() : nullptr;
  if (!selfImage) Log::Error("寺庙拼图：位置 " + std::to_string(selfIndex) + " 没有图片");
  if (selfBtn) listener_ = selfBtn->AddListener([this] { OnClick(); });
}

void TemplePhotoFragment::OnDestroy() {
  if (selfBtn && listener_) selfBtn->RemoveListener(listener_);
  listener_ = 0;
}

void TemplePhotoFragment::OnClick() {
  Temple* t = selfTemple;
  // Once a skip is paid for the pieces are the skip's: a slide begun
  // between the reward and the skip's start would race its moves.
  if (!t || !selfImage || PanelBase::Busy() || t->isSkip) return;
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->GetSwitch(Temple::kSwitchUsable)) {
    PanelBase::SetBusy(true);
    t->ShowDialog(Temple::kDialogLocked, [] { PanelBase::SetBusy(false); });
    return;
  }
  PanelBase::SetBusy(true);
  TemplePhotoFragment* target = nullptr;
  // Left, right, below, above. A position outside the frame matches no place and gives null: from
  // the corner (2, 2), the tries (3, 2) and (2, 3) find nothing, which leaves (1, 2) and (2, 1).
  const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}};
  for (auto& p : around) {
    TemplePhotoFragment* f = t->GetPhotoByPos(p[0], p[1]);
    if (f && f->isEmpty) {
      target = f;
      break;
    }
  }
  Node* picture = selfImage->GetNode();
  // A tap on the empty place itself also ends here, since none of its neighbours is empty.
  if (!target) {
    Tw::ShakePosition(picture, 0.5f, {5, 5}, 10, 90, false, true).OnComplete([] { PanelBase::SetBusy(false); }, Life());
    return;
  }
  Node* emptyPicture = target->selfImage->GetNode();
  emptyPicture->SetParent(GetNode(), false);
  emptyPicture->localPosition = {0, 0};
  picture->SetParent(target->GetNode(), true);
  AudioController::PlayEffect("移动");
  Tw::Move(picture, {0, 0}, kSlide).OnComplete([this, target] {
    // The fields change only when the slide ends, with busy still held, so no tap sees a picture
    // and its index out of step. With piece 3 here and piece 8 in the target, this place ends with
    // index 8 and the target with 3. CheckPhoto comes last because it reads the new indexes.
    std::swap(selfImage, target->selfImage);
    std::swap(index, target->index);
    target->isEmpty = false;
    isEmpty = true;
    selfTemple->CheckPhoto();
  }, Life());
}

// The skip brings home the piece that belongs here. The fields follow the
// pictures, so the finish fades in the real empty piece and a later win test
// agrees with what the player sees.
void TemplePhotoFragment::OnSkipAction() {
  // The lookup goes by index, which stays untouched while the places fetch their pieces: if place
  // 0 holds piece 4, it takes its picture from whichever place has index 0. A piece already home
  // is its own holder and stays put.
  TemplePhotoFragment* holder = selfTemple->GetPhotoByIndex(selfIndex);
  if (!holder || !holder->selfImage) return;
  Node* picture = holder->selfImage->GetNode();
  picture->SetParent(GetNode(), true);
  Tw::Move(picture, {0, 0}, kSlide);
}

// --- Temple ----------------------------------------------------------------

YH_PANEL_UNIT(Temple) {
  registry.Register<Temple>("Temple");
  registry.Register("TemplePhotoFragment", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<TemplePhotoFragment>();
    r.Read("x", c->x);
    r.Read("y", c->y);
    r.Read("index", c->index);
    r.Read("selfIndex", c->selfIndex);
    r.Read("isEmpty", c->isEmpty);
    return c;
  });
}

void Temple::AwakePanel() {
  Bind(completePhoto, "CompletePhoto");
  for (int i = 0; i < 9; ++i) {
    auto* f = Require<TemplePhotoFragment>("Place" + std::to_string(i));
    if (!f) return;
    if (f->selfIndex != i) Log::Warning("寺庙拼图：Place" + std::to_string(i) + " 的 selfIndex 是 " + std::to_string(f->selfIndex));
    f->selfTemple = this;
    // Added in the order Place0 to Place8, which OnFinish relies on when it takes the last entry
    // for the corner.
    photoFragmentsList.push_back(f);
  }
}

TemplePhotoFragment* Temple::GetPhotoByPos(int px, int py) const {
  for (TemplePhotoFragment* f : photoFragmentsList)
    if (f->x == px && f->y == py) return f;
  return nullptr;
}

TemplePhotoFragment* Temple::GetPhotoByIndex(int pieceIndex) const {
  for (TemplePhotoFragment* f : photoFragmentsList)
    if (f->index == pieceIndex) return f;
  return nullptr;
}

void Temple::CheckPhoto() {
  for (TemplePhotoFragment* f : photoFragmentsList) {
    if (f->index != f->selfIndex) {
      SetBusy(false);
      return;
    }
  }
  OnFinish();  // stays busy to the end of the finish
}

// Fades in the picture of place 8 over 0.5 s, then fades the nine pieces out while the whole photo
// fades in for another 0.5 s. Only after that are the corner item used up and the switches and
// progress written. Busy is released when the closing dialogue ends, just before Leave.
void Temple::OnFinish() {
  if (photoFragmentsList.size() != 9) return;
  Image* corner = photoFragmentsList.back()->selfImage;
  Tw::Fade(corner, 1, kFade).OnComplete([this] {
    for (TemplePhotoFragment* f : photoFragmentsList) Tw::Fade(f->selfImage, 0, kFade);
    completePhoto->GetNode()->SetActive(true);
    Tw::Fade(completePhoto, 1, kFade).OnComplete([this] {
      if (GameManager* gm = GameManager::Instance) {
        UseUpItem(kItemCorner);
        gm->SetSwitch(kSwitchWon, true);
        VariableData progress;
        progress.value = kProgressOnWin;
        progress.type = 0;
        gm->SetVariable(kProgressVariable, progress);
        gm->SetSwitch(kSwitchClearedOnWin, false);
        gm->SetSwitch(kSwitchWonToo, true);
      }
      ShowDialog(kDialogWon, [this] {
        SetBusy(false);
        Leave();
      });
    }, Life());
  }, Life());
}

bool Temple::SkipOffered() const {
  GameManager* gm = GameManager::Instance;
  return gm && gm->GetSwitch(kSwitchUsable) && !isSkip;
}

void Temple::Skip() {
  isSkip = true;
  StartRoutine(SkipGame());
}

// Never over a slide, a shake or a dialogue in progress: it waits for them.
Routine Temple::SkipGame() {
  co_await WaitUntil([] { return !PanelBase::Busy(); });
  SetBusy(true);
  for (TemplePhotoFragment* f : photoFragmentsList) f->OnSkipAction();
  // A second pass, because index and selfImage must keep their old values until the last place has
  // fetched its piece. Each place then finds its new picture among its children.
  for (TemplePhotoFragment* f : photoFragmentsList) {
    Node* home = f->GetNode();
    f->selfImage = nullptr;
    for (const auto& child : home->Children())
      if (auto* img = child->Get<Image>()) f->selfImage = img;
    f->index = f->selfIndex;
    f->isEmpty = f->selfIndex == kEmptyPiece;
  }
  // Longer than the 0.5 s slides begun above, so the pieces have arrived before the corner fades
  // in.
  co_await Wait(1.0f);
  OnFinish();
}

}  // namespace yh
