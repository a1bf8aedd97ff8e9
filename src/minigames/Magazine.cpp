/*
 * Shows a list of page sprites as a book that two buttons turn back and forth. AwakePanel binds
 * the nodes, fills the book, checks the starting page and wires the buttons; each button then asks
 * the shared reader for one step from cutPageNum, unless the panel is busy.
 */
#include "minigames/Magazine.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"

namespace yh {

YH_PANEL_UNIT(MagazineGame) {
  registry.Register("MagazineGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<MagazineGame>();
    ReadSpriteList(r, "pageSprite", c->pageSprite);
    if (r.Has("cutPageNum")) r.Read("cutPageNum", c->cutPageNum);
    return c;
  });
}

void MagazineGame::AwakePanel() {
  Bind(pageChangeObj, "ChangePage");
  Bind(pageImage, "PageImage");
  Bind(closeObj, "CloseObj");
  Bind(openObj, "OpenObj");
  Bind(PreBtn, "PreBtn");
  Bind(NextBtn, "NextBtn");
  if (!pageChangeObj || !pageImage || !PreBtn || !NextBtn) return;
  if (pageSprite.empty()) Log::Error("杂志：没有页面图片，杂志打不开");
  book_.pages = pageSprite;
  book_.pageImage = pageImage;
  book_.cover = pageChangeObj;
  book_.PreBtn = PreBtn;
  book_.NextBtn = NextBtn;
  // LastPage is asked only after the book has its pages. A starting page outside -1 to LastPage
  // falls back to the cover before ShowAt uses it.
  if (cutPageNum < -1 || cutPageNum > book_.LastPage()) {
    Log::Warning("杂志：起始页 " + std::to_string(cutPageNum) + " 不存在，从封面开始");
    cutPageNum = -1;
  }
  // Transparent at first, and deaf to taps, so the unseen page cannot catch them.
  pageChangeObj->color.a = 0;
  pageChangeObj->raycastTarget = false;
  book_.ShowAt(cutPageNum);

  reader_.Wire(NextBtn, [this] { OnNextPage(); });
  reader_.Wire(PreBtn, [this] { OnPrePage(); });
}

void MagazineGame::OnDestroy() {
  reader_.Unwire();
  PanelBase::OnDestroy();
}

void MagazineGame::OnNextPage() {
  if (Busy()) return;
  reader_.TurnBook(book_, cutPageNum, +1);
}

void MagazineGame::OnPrePage() {
  if (Busy()) return;
  reader_.TurnBook(book_, cutPageNum, -1);
}

}  // namespace yh
