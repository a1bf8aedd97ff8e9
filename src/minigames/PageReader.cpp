/*
 * Loads lists of page pictures and runs the fades that turn from one page to the next. TurnBook
 * takes the input lock through BeginTurn, moves the page number, then picks a plain fade or a
 * covered one; the callback after the last fade gives the lock back. FadeThen is the step the
 * others are built on, and it ties its callback to the owner's lifetime. The book and the page
 * number belong to the caller, while the reader keeps only its button listeners.
 */
#include "minigames/PageReader.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/PanelBase.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
void SetShown(Button* button, bool on) {
  if (button) button->GetNode()->SetActive(on);
}
}  // namespace

void ReadSpriteList(FieldReader& reader, const char* key, std::vector<std::shared_ptr<const Sprite>>& out) {
  if (!reader.Has(key)) return;
  std::vector<std::string> names;
  reader.Read(key, names);
  if (reader.Failed()) return;
  out.clear();
  AssetLoader* assets = reader.GetEngine() ? reader.GetEngine()->Assets() : nullptr;
  for (const std::string& full : names) {
    size_t slash = full.find('/');
    // Only the first slash splits, so "A/b/c" gives atlas "A" and name "b/c"; "b", "/b" and "A/"
    // are refused.
    if (slash == std::string::npos || slash == 0 || slash + 1 == full.size()) {
      reader.Fail(std::string("field \"") + key + "\": \"" + full + "\" is not a sprite \"Atlas/name\"");
      return;
    }
    std::string atlas = full.substr(0, slash), name = full.substr(slash + 1);
    if (assets) {
      out.push_back(assets->LoadSprite(atlas, name));
    } else {
      // No asset folder (small tests): keep the name so code can still read it.
      auto sprite = std::make_shared<Sprite>();
      sprite->atlas = atlas;
      sprite->name = name;
      out.push_back(sprite);
    }
  }
}

void PictureBook::ShowAt(int page) {
  if (pageImage) {
    // A closed book (-1) holds the first page's picture at alpha 0.
    if (!pages.empty()) pageImage->sprite = pages[page < 0 ? 0 : page];
    pageImage->color.a = page >= 0 ? 1.0f : 0.0f;
  }
  SetShown(PreBtn, page >= 0);
  SetShown(NextBtn, page < LastPage());
}

void PageReader::Wire(Button* button, std::function<void()> fn) {
  if (!button) return;
  wired_.emplace_back(button, button->AddListener(std::move(fn)));
}

void PageReader::Unwire() {
  for (auto& [button, id] : wired_) button->RemoveListener(id);
  wired_.clear();
}

void PageReader::BeginTurn() {
  PanelBase::SetBusy(true);
  AudioController::PlayEffect("翻页声");
}

void PageReader::EndTurn() { PanelBase::SetBusy(false); }

void PageReader::FadeThen(Image* image, float alpha, std::function<void()> then) {
  // With no image the callback runs before this call returns, so a turn still settles and the lock
  // is not left held.
  if (!image) {
    if (then) then();
    return;
  }
  Tw::Fade(image, alpha, kTurnSeconds).OnComplete([then = std::move(then)] {
    if (then) then();
  }, owner_.Life());
}

void PageReader::UnderCover(Image* cover, std::function<void()> covered, std::function<void()> uncovered) {
  // The lambda is mutable so that it can move `uncovered` on into the second fade.
  FadeThen(cover, 1, [this, cover, covered = std::move(covered), uncovered = std::move(uncovered)]() mutable {
    if (covered) covered();
    FadeThen(cover, 0, std::move(uncovered));
  });
}

bool PageReader::TurnBook(PictureBook& book, int& cutPageNum, int step, std::function<void()> settled) {
  const int to = cutPageNum + step;
  // With three pages LastPage() is 2, so a step on from 2 gives 3 and is refused. An empty book
  // has LastPage() -1 and refuses both directions.
  if ((step != 1 && step != -1) || to < -1 || to > book.LastPage()) return false;
  // A caller's own `settled` replaces EndTurn, so it has to release the lock itself.
  if (!settled) settled = EndTurn;
  BeginTurn();
  const int from = cutPageNum;
  cutPageNum = to;
  // The button for going back the other way appears at once, since the page just left can now be
  // returned to.
  if (step > 0) SetShown(book.PreBtn, true);
  else SetShown(book.NextBtn, true);
  if (from == -1) {
    // The book opens on its first page.
    if (book.pageImage) book.pageImage->sprite = book.pages[0];
    SetShown(book.NextBtn, to < book.LastPage());
    FadeThen(book.pageImage, 1, std::move(settled));
  } else if (to == -1) {
    SetShown(book.PreBtn, false);
    FadeThen(book.pageImage, 0, std::move(settled));
  } else {
    // The book is captured by reference and must outlive the fades; `to` is copied, so the lambda
    // does not depend on the caller's page number.
    UnderCover(book.cover, [&book, to] {
      if (book.pageImage) book.pageImage->sprite = book.pages[to];
      if (to == book.LastPage()) SetShown(book.NextBtn, false);
    }, std::move(settled));
  }
  return true;
}

}  // namespace yh
