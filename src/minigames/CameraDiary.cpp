/*
 * Shows a book of page pictures one at a time and turns it by fading two neighbours against each
 * other while PageReader runs a cover picture. The page number is the shared state: it decides
 * which page is visible, which takes taps and which line a tap opens, and after setup it changes
 * only in a turn's callbacks. Turns and dialogues both give way to the busy check.
 */
#include "minigames/CameraDiary.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"

namespace yh {

YH_PANEL_UNIT(CameraDiary) {
  registry.Register("CameraDiaryGame", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<CameraDiaryGame>();
    // Optional in the scene data; when absent the component's own default stays, and AwakePanel
    // checks the range either way.
    if (r.Has("cutPageNum")) r.Read("cutPageNum", c->cutPageNum);
    return c;
  });
}

void CameraDiaryGame::AwakePanel() {
  Bind(changePageObj, "ChangePage");
  Bind(PreBtn, "PreBtn");
  Bind(NextBtn, "NextBtn");
  // Every child of "Pages" is a page: its picture and the button on it.
  if (Node* pages = RequireNode("Pages"))
    for (const auto& child : pages->Children()) {
      Image* image = child->Get<Image>();
      Button* button = child->Get<Button>();
      if (!image || !button) {
        Log::Error("相机日记：页 " + child->Name() + " 缺少图片或按钮");
        continue;
      }
      // Both lists grow together, so one index names a page's picture and its button. A skipped
      // child moves the later ones down: without the third, the fourth becomes page 2 and gets
      // that page's line.
      pageList.push_back(image);
      pageBtn.push_back(button);
    }
  if (!changePageObj || !PreBtn || !NextBtn) return;
  if (pageList.size() < static_cast<size_t>(kWordPages))
    Log::Error("相机日记：只有 " + std::to_string(pageList.size()) + " 页，应至少 " + std::to_string(kWordPages) + " 页");
  if (pageList.empty()) return;
  if (cutPageNum < 0 || cutPageNum > LastPage()) {
    Log::Warning("相机日记：起始页 " + std::to_string(cutPageNum) + " 不存在，从第0页开始");
    cutPageNum = 0;
  }

  reader_.Wire(NextBtn, [this] { OnNextPage(); });
  reader_.Wire(PreBtn, [this] { OnPrePage(); });
  // The second bound keeps a book with fewer than kWordPages pages from indexing past pageBtn.
  for (int i = 0; i < kWordPages && i <= LastPage(); ++i)
    reader_.Wire(pageBtn[i], [this, i] {
      if (i == cutPageNum) ShowPageWord(kPageDialog[i]);
    });
  // Whatever the scene says, the book opens showing exactly its current page.
  changePageObj->color.a = 0;
  changePageObj->raycastTarget = false;
  for (int i = 0; i <= LastPage(); ++i) {
    pageList[i]->color.a = i == cutPageNum ? 1.0f : 0.0f;
    SetPageTaps(i, i == cutPageNum);
  }
}

void CameraDiaryGame::OnDestroy() {
  reader_.Unwire();
  PanelBase::OnDestroy();
}

void CameraDiaryGame::SetPageTaps(int page, bool on) {
  if (page < 0 || page > LastPage()) return;
  pageBtn[page]->interactable = on;
  pageList[page]->raycastTarget = on;
}

void CameraDiaryGame::ShowPageWord(int dialogIndex) {
  if (Busy()) return;
  // The dialogue holds the lock while it is read.
  ShowDialog(dialogIndex, [] { SetBusy(false); });
}

void CameraDiaryGame::OnNextPage() {
  if (Busy() || pageList.empty()) return;
  // On the last page the button opens a line instead of turning, whereas OnPrePage on page 0 just
  // returns.
  if (cutPageNum >= LastPage()) {
    ShowPageWord(kDialogLastPage);
    return;
  }
  PageReader::BeginTurn();
  const int from = cutPageNum, to = from + 1;
  Tw::Fade(pageList[from], 0, PageReader::kTurnSeconds);
  Tw::Fade(pageList[to], 1, PageReader::kTurnSeconds);
  // The first callback is empty; taps, page number and the end of the turn follow in the second.
  // The lambda copies from and to, so a turn from 2 to 3 keeps both numbers after cutPageNum is
  // written.
  reader_.UnderCover(changePageObj, {}, [this, from, to] {
    SetPageTaps(to, true);
    SetPageTaps(from, false);
    cutPageNum = to;
    PageReader::EndTurn();
  });
}

void CameraDiaryGame::OnPrePage() {
  if (Busy() || cutPageNum <= 0 || pageList.empty()) return;
  PageReader::BeginTurn();
  const int from = cutPageNum, to = from - 1;
  Tw::Fade(pageList[from], 0, PageReader::kTurnSeconds);
  Tw::Fade(pageList[to], 1, PageReader::kTurnSeconds);
  // Unlike the forward turn, the swap sits in the first callback and the second only ends the
  // turn.
  reader_.UnderCover(changePageObj, [this, from, to] {
    SetPageTaps(to, true);
    SetPageTaps(from, false);
    cutPageNum = to;
  }, PageReader::EndTurn);
}

}  // namespace yh
