// 冯招娣's diary in the headless game: the first reading that runs by
// itself from 1188 to 1193 (pages turned between the groups, the tears on
// page 1), then free browsing with the page buttons; the music silent while
// it is open; leaving and opening it again.
#include <gtest/gtest.h>

#include <string>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/Widgets.h"
#include "minigames/DaughterDiary.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using D = DaughterDiaryGame;

// One game lives in `p`, and `diary` is a plain pointer to the panel open in it. It has to be
// fetched again whenever the diary is opened anew, which Reopen does.
class DaughterDiaryPanel : public ::testing::Test {
 protected:
  void Open(bool read) {
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [read](SaveData& s) {
      // The switch goes in before the diary opens, because the opening decides from it whether the
      // reading runs.
      if (read) s.switchList.Set(D::kSwitchRead, true);
    });
    Reopen();
  }
  void Reopen() {
    diary = p->OpenBySetter<D>(&StageManager::SetDaughterDiaryPanel);
    // A failed ASSERT leaves this helper, not the test that called it, so a test would carry on
    // with a null `diary`.
    ASSERT_NE(diary, nullptr);
  }
  GameHarness& G() { return *p->game; }
  float PageAlpha() const { return diary->pageImage->color.a; }
  bool TearsShown() { return p->Shown("Tears"); }
  // Reads the group in the box to its end and lets the page turn that follows run.
  void ReadGroup(const std::string& fragment) {
    ASSERT_TRUE(G().DialogShown()) << "expected a line with " << fragment;
    EXPECT_NE(G().DialogText().find(fragment), std::string::npos) << G().DialogText();
    // Only this group: the next one opens after a page turn.
    const int group = diary->cutDialogIndex;
    // At most 200 taps of 0.1 s, 20 simulated seconds, so a reading that gets stuck fails the
    // check below instead of hanging.
    for (int i = 0; i < 200 && G().DialogShown() && diary->cutDialogIndex == group; ++i) {
      G().TapDialog();
      G().Advance(0.1f);
    }
    ASSERT_EQ(diary->cutDialogIndex, group + 1);
    EXPECT_TRUE(G().Busy()) << "the reading holds the game between its groups";
  }
  void Turn(const std::string& button) {
    ASSERT_TRUE(p->Tap(button));
    // Longer than a page turn. The check that follows matters to callers, since a tap made while
    // the turn still runs would be ignored.
    G().Advance(1.1f);
    ASSERT_FALSE(G().Busy());
  }

  std::unique_ptr<PanelGame> p;
  D* diary = nullptr;
};

TEST_F(DaughterDiaryPanel, TheFirstReadingTurnsFourPagesDropsTheTearsOnPageOneAndSetsTheSwitch) {
  p = std::make_unique<PanelGame>("chapter2_panels", 2020, nullptr);
  // As an event opens it: the screen covered, the panel made behind the
  // mask, which the host then lifts over 0.25 s; the reading waits for it.
  ShowMask cover;
  // The panel is made in the mask's callback, so `diary` can't be fetched until the game has
  // advanced.
  cover.callBack = [this] { G().Stage()->SetDaughterDiaryPanel(); };
  Bus::Instance().Send(cover);
  G().Advance(0.3f);
  diary = G().Stage()->panels.gamePanel.Get()->Get<D>();
  ASSERT_NE(diary, nullptr);
  // OpenBySetter is not used here, so the panel's path is given to `p` by hand before its buttons
  // and nodes are looked up.
  p->root = diary->GetNode()->PathFromRoot();
  EXPECT_TRUE(G().MaskCovered());
  // Now 0.4 s in and still covered; the next 0.4 s take it past the lifting of the mask, and the
  // first line shows.
  G().Advance(0.1f);
  EXPECT_FALSE(G().DialogShown()) << "nothing is read behind the mask";
  G().Advance(0.4f);
  EXPECT_FALSE(G().MaskCovered());
  EXPECT_TRUE(G().Busy()) << "the mask's lifting must not end the reading's busy time";
  EXPECT_TRUE(G().DialogShown());
  EXPECT_FALSE(p->Shown("ExitBtn"));
  EXPECT_FALSE(diary->NextBtn->interactable);
  EXPECT_FALSE(diary->PreBtn->interactable);
  EXPECT_FALSE(G().AudioDevice().IsMusicPlaying()) << "the music is silent while the diary is open";

  // -1 stands for the cover, where the page image is fully transparent; the pages themselves count
  // from 0.
  EXPECT_EQ(diary->cutPageNum, -1);
  EXPECT_FLOAT_EQ(PageAlpha(), 0);
  ReadGroup("冯招娣");  // 1188 on the cover
  G().Advance(0.6f);
  EXPECT_EQ(diary->cutPageNum, 0);
  EXPECT_FLOAT_EQ(PageAlpha(), 1) << "the diary opens on its first page";
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "翻页声"));

  ReadGroup("命不好");  // 1189
  G().Advance(1.1f);
  EXPECT_EQ(diary->cutPageNum, 1);
  EXPECT_EQ(diary->pageImage->sprite, diary->pageSprite[1]);

  ReadGroup("男孩");  // 1190, then the tears fall on page 1
  // No line opens straight after this group: the tears come first, and page 1 turns to 2 after
  // them.
  EXPECT_FALSE(G().DialogShown());
  G().Advance(0.6f);
  EXPECT_TRUE(TearsShown());
  EXPECT_EQ(diary->cutPageNum, 1) << "the page stays while the tears fall";
  // The wait grows with the number of tears, 0.6 s for each and 2 s over, so adding a tear needs
  // no change here.
  G().Advance(diary->tearObj.size() * 0.6f + 2.0f);
  for (Node* t : diary->tearObj) EXPECT_TRUE(t->ActiveSelf());
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "泪水"));
  G().Advance(1.1f);
  EXPECT_EQ(diary->cutPageNum, 2);
  EXPECT_FALSE(TearsShown()) << "the tears belong to page 1";

  ReadGroup("先卖的是我");  // 1191
  G().Advance(1.1f);
  EXPECT_EQ(diary->cutPageNum, 3);
  // The four turns went from -1 to 0, 1, 2 and 3, so 3 has to be the last page.
  EXPECT_EQ(diary->cutPageNum, diary->LastPage());
  EXPECT_FALSE(p->Shown("NextBtn")) << "no next page after the last";

  ReadGroup("十六");  // 1192, then 1193
  // 1193 follows 1192 without a page turn. The switch must still be off here, as it is set when
  // the last line has been read, not when it appears.
  EXPECT_FALSE(G().Switch(D::kSwitchRead));
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("空的"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(D::kSwitchRead));
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(diary->Reading());
  EXPECT_TRUE(p->Shown("ExitBtn"));
  EXPECT_TRUE(diary->PreBtn->interactable);
  EXPECT_TRUE(diary->NextBtn->interactable);

  // Browsing back from the end, then out.
  Turn("PreBtn");
  EXPECT_EQ(diary->cutPageNum, 2);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_TRUE(G().AudioDevice().IsMusicPlaying()) << "the map's music comes back";
}

TEST_F(DaughterDiaryPanel, NothingLeavesOrTurnsWhileTheReadingRuns) {
  Open(false);
  ASSERT_TRUE(diary->Reading());
  // Called directly, since the exit is hidden and the page buttons are disabled during the
  // reading; this tests the refusal in the methods themselves.
  diary->Leave();
  diary->OnNextPage();
  diary->OnPrePage();
  G().Advance(0.1f);
  EXPECT_TRUE(p->PanelOpen());
  EXPECT_EQ(diary->cutPageNum, -1);
  ASSERT_TRUE(G().FinishDialog());
  // With the group finished, this lands in the page turn before the next one, when no dialog is
  // there to block the exit.
  G().Advance(0.2f);
  diary->Leave();
  G().Advance(1.0f);
  EXPECT_TRUE(p->PanelOpen()) << "not between two groups either";
}

TEST_F(DaughterDiaryPanel, BrowsingShowsTheTearsOnlyOnPageOneAndRefusesTapsMidTurn) {
  Open(true);
  EXPECT_FALSE(diary->Reading());
  EXPECT_FALSE(G().DialogShown()) << "read before: no reading";
  EXPECT_TRUE(p->Shown("ExitBtn"));
  EXPECT_FALSE(p->Shown("PreBtn")) << "the cover has no previous page";
  EXPECT_TRUE(p->Shown("NextBtn"));
  EXPECT_FALSE(TearsShown());

  // A tap during a page change is ignored.
  ASSERT_TRUE(p->Tap("NextBtn"));
  G().Advance(0.2f);
  ASSERT_TRUE(G().Busy());
  // Had either call counted, the page would not end on 0: a second step forward gives 1, a step
  // back gives -1.
  diary->OnNextPage();
  diary->OnPrePage();
  G().Advance(0.5f);
  EXPECT_EQ(diary->cutPageNum, 0);
  EXPECT_FLOAT_EQ(PageAlpha(), 1);
  EXPECT_FALSE(TearsShown());

  struct Step {
    const char* button;
    int page;
    bool tears;
  };
  // Starts from page 0, where the tap above left it. Page 1 is entered twice from each side, and
  // the last step closes the diary.
  const Step steps[] = {{"NextBtn", 1, true}, {"NextBtn", 2, false}, {"PreBtn", 1, true},
                        {"PreBtn", 0, false}, {"NextBtn", 1, true},  {"NextBtn", 2, false},
                        {"NextBtn", 3, false}, {"PreBtn", 2, false}, {"PreBtn", 1, true},
                        {"PreBtn", 0, false}, {"PreBtn", -1, false}};
  for (const Step& s : steps) {
    Turn(s.button);
    EXPECT_EQ(diary->cutPageNum, s.page) << s.button;
    EXPECT_EQ(TearsShown(), s.tears) << "page " << s.page;
    EXPECT_EQ(p->Shown("NextBtn"), s.page < diary->LastPage()) << "page " << s.page;
    // Page 0 still has a previous button, because it leads back to the cover.
    EXPECT_EQ(p->Shown("PreBtn"), s.page >= 0) << "page " << s.page;
    // The cover is -1 and has no sprite in the list, so indexing with it would read out of bounds.
    if (s.page >= 0) {
      EXPECT_EQ(diary->pageImage->sprite, diary->pageSprite[s.page]);
    }
  }
  EXPECT_FLOAT_EQ(PageAlpha(), 0) << "closed again on its cover";
  for (Node* t : diary->tearObj) EXPECT_TRUE(t->ActiveSelf()) << "the tears lie where they fell";
}

TEST_F(DaughterDiaryPanel, LeavingAndOpeningAgainStartsOnTheCoverWithoutReading) {
  Open(true);
  Turn("NextBtn");
  // Two turns lead from the cover to page 1, so a page number that was kept would show after
  // reopening.
  Turn("NextBtn");
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_EQ(diary->cutPageNum, -1) << "the page shown is not kept";
  EXPECT_FLOAT_EQ(PageAlpha(), 0);
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(G().AudioDevice().IsMusicPlaying());
}

}  // namespace
}  // namespace yh::test
