// The projectionist's log in the headless game over the real chapter-one
// data: opened from the screening hall's booth, leafed through by taps, each
// of its pages read by tapping it, and nothing written to the story.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/CameraDiary.h"
#include "minigames/PageReader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::test {
namespace {

constexpr int kMap = 1010;
constexpr int kLogEvent = 1120;
constexpr int kLogShownSwitch = 408;
// What each page says, as the chapter's dialogue has it.
constexpr const char* kPageWords[] = {"腊月初六", "德海带了儿子来", "散场时雪"};
constexpr const char* kLastPageWords = "最后一页";
constexpr float kTurn = 2 * PageReader::kTurnSeconds + 0.05f;

class CameraDiaryPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    p = std::make_unique<HousePanels>(kMap, [](SaveData& s) { s.switchList.Set(kLogShownSwitch, true); });
    diary = p->OpenByEvent<CameraDiaryGame>(kLogEvent);
    ASSERT_NE(diary, nullptr);
    ASSERT_FALSE(G().Busy());
  }
  GameHarness& G() { return *p->game; }
  // A tap on the middle of the stacked pages: whichever page takes it.
  void TapPages() {
    G().Base().Tap(p->Find("Pages")->WorldPosition());
    G().Frame();
  }
  // Reads the dialogue that is showing and returns its first line.
  std::string Read() {
    EXPECT_TRUE(G().DialogShown());
    G().Advance(3);  // the line is fully revealed
    std::string text = G().DialogText();
    EXPECT_TRUE(G().FinishDialog());
    EXPECT_FALSE(G().Busy()) << "a read page gives the controls back";
    return text;
  }
  void Turn(const char* button) {
    ASSERT_TRUE(p->Tap(button));
    G().Advance(kTurn);
  }

  std::unique_ptr<HousePanels> p;
  CameraDiaryGame* diary = nullptr;
};

TEST_F(CameraDiaryPanel, EveryPageReadsItsOwnTextAndTheLastPageSaysSo) {
  const std::string saveBefore = WriteSaveString(GameManager::playerInfo, SaveLog::Quiet);
  for (int page = 0; page < CameraDiaryGame::kWordPages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(diary->cutPageNum, page);
    for (int i = 0; i < CameraDiaryGame::kWordPages; ++i) {
      EXPECT_FLOAT_EQ(diary->pageList[i]->color.a, i == page ? 1.0f : 0.0f);
      EXPECT_EQ(diary->pageBtn[i]->interactable, i == page) << "only the page shown takes taps";
    }
    ASSERT_TRUE(p->Tap("Pages/Page" + std::to_string(page)));
    EXPECT_NE(Read().find(kPageWords[page]), std::string::npos);
    if (page + 1 < CameraDiaryGame::kWordPages) Turn("NextBtn");
  }
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "翻页声"));

  ASSERT_TRUE(p->Tap("NextBtn"));
  EXPECT_NE(Read().find(kLastPageWords), std::string::npos);
  EXPECT_EQ(diary->cutPageNum, 2) << "no page beyond the last";
  EXPECT_FLOAT_EQ(diary->pageList[2]->color.a, 1);

  Turn("PreBtn");
  Turn("PreBtn");
  EXPECT_EQ(diary->cutPageNum, 0);
  EXPECT_FLOAT_EQ(diary->pageList[0]->color.a, 1);
  EXPECT_FLOAT_EQ(diary->pageList[1]->color.a, 0);
  EXPECT_FLOAT_EQ(diary->changePageObj->color.a, 0) << "the cover is gone once a turn ends";
  ASSERT_TRUE(p->Tap("PreBtn"));  // on the first page: nothing at all
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(G().DialogShown());
  EXPECT_EQ(diary->cutPageNum, 0);

  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_EQ(G().MapIndex(), kMap);
  EXPECT_EQ(WriteSaveString(GameManager::playerInfo, SaveLog::Quiet), saveBefore) << "reading writes nothing";
}

// The pages lie on one another: a tap on the stack reaches the page shown,
// never one below or above it, however the book was turned to it.
TEST_F(CameraDiaryPanel, ATapOnTheStackReadsOnlyThePageShown) {
  const struct {
    const char* turns;  // N next, P previous
    int page;
  } cases[] = {{"", 0}, {"N", 1}, {"NN", 2}, {"NNP", 1}, {"NNPP", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turns);
    for (const char* t = c.turns; *t; ++t) Turn(*t == 'N' ? "NextBtn" : "PreBtn");
    ASSERT_EQ(diary->cutPageNum, c.page);
    TapPages();
    EXPECT_NE(Read().find(kPageWords[c.page]), std::string::npos);
    // back to the first page for the next case
    while (diary->cutPageNum > 0) Turn("PreBtn");
  }
}

TEST_F(CameraDiaryPanel, NothingAnswersWhileAPageTurnsOrAPageIsRead) {
  ASSERT_TRUE(p->Tap("NextBtn"));
  G().Advance(0.3f);
  ASSERT_TRUE(G().Busy());
  // Mid-turn: another turn either way, the page and the exit are refused.
  for (const char* control : {"NextBtn", "PreBtn", "ExitBtn"}) {
    SCOPED_TRACE(control);
    ASSERT_TRUE(p->Tap(control));
  }
  TapPages();
  EXPECT_FALSE(G().DialogShown());
  G().Advance(kTurn);
  EXPECT_FALSE(G().Busy());
  EXPECT_EQ(diary->cutPageNum, 1) << "one page for one tap";
  EXPECT_TRUE(p->PanelOpen());
  EXPECT_FLOAT_EQ(diary->pageList[1]->color.a, 1);
  EXPECT_FLOAT_EQ(diary->pageList[2]->color.a, 0);

  // While a page's text is read the dialogue box lies over the buttons;
  // their handlers refuse as well.
  TapPages();
  ASSERT_TRUE(G().DialogShown());
  diary->OnNextPage();
  diary->OnPrePage();
  diary->ShowPageWord(CameraDiaryGame::kDialogLastPage);
  G().Advance(kTurn);
  EXPECT_EQ(diary->cutPageNum, 1);
  EXPECT_NE(Read().find(kPageWords[1]), std::string::npos);
  EXPECT_FALSE(G().DialogShown()) << "no second text was queued";
  Turn("NextBtn");
  EXPECT_EQ(diary->cutPageNum, 2);
}

TEST_F(CameraDiaryPanel, APanelReplacedMidTurnRunsNothingMore) {
  ASSERT_TRUE(p->Tap("NextBtn"));
  G().Advance(0.3f);
  LifeRef life = diary->Life();
  G().Stage()->SetMagazineGame();
  G().Advance(kTurn);
  EXPECT_FALSE(life.Alive());
  ASSERT_TRUE(p->PanelOpen());
  EXPECT_NE(G().Stage()->panels.gamePanel->Get<PanelBase>(), nullptr);
}

}  // namespace
}  // namespace yh::test
