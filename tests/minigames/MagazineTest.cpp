// The magazine in the headless game: opened from its cover, leafed to the
// calendar on its last page and shut again by taps, with its buttons shown
// only where they lead somewhere; a scene's odd starting page, a book of one
// or two pages, or a book without pages leaves a usable panel.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "HousePanels.h"
#include "Sounds.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/Magazine.h"
#include "minigames/PageReader.h"

namespace yh::test {
namespace {

constexpr int kMap = 1010;
constexpr int kPages = 4;
constexpr float kTurn = 2 * PageReader::kTurnSeconds + 0.05f;

class MagazinePanel : public ::testing::Test {
 protected:
  // Opens the magazine; `edit` may change its template first.
  void Open(std::function<void(nlohmann::json&)> edit = {}) {
    p.reset();  // one game at a time
    p = std::make_unique<HousePanels>(kMap, nullptr);
    if (edit) {
      std::ifstream in(std::string(YOUHE_SOURCE_DIR) + "/assets/templates/MagazineObj.json");
      nlohmann::json tree = nlohmann::json::parse(in);
      edit(tree["components"][1]);
      G().GetEngine().Templates().AddInline("MagazineObj", tree);
    }
    magazine = p->OpenBySetter<MagazineGame>(&StageManager::SetMagazineGame);
    ASSERT_NE(magazine, nullptr);
  }
  GameHarness& G() { return *p->game; }
  void Turn(const char* button) {
    ASSERT_TRUE(p->Tap(button));
    G().Advance(kTurn);
    ASSERT_FALSE(G().Busy());
  }
  // The page the open image shows, or -1 while it is transparent.
  int PageShown() const {
    if (magazine->pageImage->color.a == 0) return -1;
    EXPECT_FLOAT_EQ(magazine->pageImage->color.a, 1);
    const auto& sprite = magazine->pageImage->sprite;
    if (!sprite) return -2;
    for (size_t i = 0; i < magazine->pageSprite.size(); ++i)
      if (magazine->pageSprite[i] == sprite) return static_cast<int>(i);
    return -3;
  }
  void ExpectAt(int page) {
    EXPECT_EQ(magazine->cutPageNum, page);
    EXPECT_EQ(PageShown(), page);
    EXPECT_EQ(p->Shown("PreBtn"), page >= 0) << "previous is hidden on the closed cover";
    EXPECT_EQ(p->Shown("NextBtn"), page < static_cast<int>(magazine->pageSprite.size()) - 1)
        << "next is hidden on the last page";
    EXPECT_FLOAT_EQ(magazine->pageChangeObj->color.a, 0);
  }

  std::unique_ptr<HousePanels> p;
  MagazineGame* magazine = nullptr;
};

TEST_F(MagazinePanel, OpensLeafsToTheCalendarAndShutsAgain) {
  Open();
  ASSERT_EQ(magazine->pageSprite.size(), static_cast<size_t>(kPages));
  for (const auto& sprite : magazine->pageSprite) ASSERT_NE(sprite, nullptr) << "every page has its picture";
  EXPECT_EQ(magazine->pageSprite.back()->name, "page3");
  ExpectAt(-1);
  for (int page = 0; page < kPages; ++page) {
    SCOPED_TRACE(page);
    Turn("NextBtn");
    ExpectAt(page);
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "翻页声"));
  for (int page = kPages - 2; page >= -1; --page) {
    SCOPED_TRACE(page);
    Turn("PreBtn");
    ExpectAt(page);
  }
  Turn("NextBtn");  // and it opens again on its first page
  ExpectAt(0);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(MagazinePanel, ATurnTakesOneTapAndHoldsTheExit) {
  Open();
  Turn("NextBtn");
  ASSERT_TRUE(p->Tap("NextBtn"));
  G().Advance(0.3f);  // under the cover
  EXPECT_GT(magazine->pageChangeObj->color.a, 0);
  EXPECT_EQ(magazine->cutPageNum, 1);
  for (const char* control : {"NextBtn", "PreBtn", "ExitBtn"}) {
    SCOPED_TRACE(control);
    ASSERT_TRUE(p->Tap(control));
  }
  G().Advance(kTurn);
  ExpectAt(1);
  EXPECT_TRUE(p->PanelOpen());
}

// The scene gives the starting page; whatever it gives, the magazine opens
// consistent with it, and a book with no pages stays shut without breaking.
TEST_F(MagazinePanel, AnyStartingPageOrNoPagesLeavesAUsablePanel) {
  const struct {
    int start;
    int page;  // where the magazine is after opening
    bool warned;
  } cases[] = {{-1, -1, false}, {0, 0, false}, {kPages - 1, kPages - 1, false}, {kPages, -1, true}, {-4, -1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Open([&](nlohmann::json& comp) { comp["cutPageNum"] = c.start; });
    ExpectAt(c.page);
    EXPECT_EQ(G().LogHas("起始页"), c.warned);
    Turn(c.page == kPages - 1 ? "PreBtn" : "NextBtn");
    EXPECT_EQ(magazine->cutPageNum, c.page == kPages - 1 ? c.page - 1 : c.page + 1);
    p.reset();
  }

  Open([](nlohmann::json& comp) { comp["pageSprite"] = nlohmann::json::array(); });
  EXPECT_TRUE(G().LogHas("没有页面图片"));
  ExpectAt(-1);
  EXPECT_FALSE(p->Shown("NextBtn")) << "nothing to open";
  magazine->OnNextPage();
  magazine->OnPrePage();
  EXPECT_EQ(magazine->cutPageNum, -1);
  EXPECT_FALSE(G().Busy());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

// A magazine of one page (or two) opens on it with no way further: the next
// button hides on the page that is also the last, and a next asked for there
// all the same is refused without reading past the book's end.
TEST_F(MagazinePanel, AShortMagazineNeverTurnsPastItsLastPage) {
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    Open([pages](nlohmann::json& comp) {
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0; i < pages; ++i) list.push_back("Magazine/page" + std::to_string(3 - i));
      comp["pageSprite"] = list;
    });
    ASSERT_EQ(magazine->pageSprite.size(), static_cast<size_t>(pages));
    ExpectAt(-1);
    for (int page = 0; page < pages; ++page) {
      Turn("NextBtn");
      ExpectAt(page);
    }
    EXPECT_FALSE(p->Shown("NextBtn"));
    magazine->OnNextPage();  // past the end: refused
    G().Advance(kTurn);
    ExpectAt(pages - 1);
    EXPECT_FALSE(G().Busy());
    for (int page = pages - 2; page >= -1; --page) {
      Turn("PreBtn");
      ExpectAt(page);
    }
    magazine->OnPrePage();  // before the cover: refused
    G().Advance(kTurn);
    ExpectAt(-1);
    Turn("NextBtn");
    ExpectAt(0);
    p.reset();
  }
}

}  // namespace
}  // namespace yh::test
