// The mother's diary in the headless game: the lock, the pages, the hand
// print, the words and the photo, by taps, drags and the clock.
#include <gtest/gtest.h>

#include "StudyPanels.h"
#include "engine/scene/Widgets.h"
#include "minigames/Diary.h"
#include "state/Const.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using D = DiaryGame;

// Plays the diary through the game harness: a save is prepared, the panel is opened, then taps and
// simulated seconds move it on, and the results are read from switches, item counts, dialogue and
// the panel's own fields. Open has to come first in a test, since the helpers work on the game and
// the panel pointer it sets. The lock leads to the pages; the hand print bars the way past page 1
// until it is washed off, and the words on page 2 lead to the photo.
class DiaryPanel : public ::testing::Test {
 protected:
  // The setup is handed over before the panel opens, so the panel comes up in the state it
  // describes. A failed ASSERT in here ends only this helper, not the test that called it.
  void Open(std::function<void(SaveData&)> setup) {
    // Without this, make_unique would build the new game while the old one still lived, as the
    // assignment frees the old object last.
    study.reset();  // one game at a time
    study = std::make_unique<StudyPanels>(std::move(setup), 1008);
    diary = study->Open<DiaryGame>(&StageManager::SetDiaryPanel);
    ASSERT_NE(diary, nullptr);
  }
  // The code's digits from wheels at 0; digits above 5 are dialled downwards.
  void Dial(int code) {
    // 126 gives 1, 2 and 6, which are spun by 1, 2 and -4; 0 gives three zeros. The spins are
    // relative, so this fits only wheels that have not been moved yet.
    const int digits[3] = {code / 100, code / 10 % 10, code % 10};
    for (int i = 0; i < 3; ++i)
      study->Spin("InputPasswordObj/Wheels/Wheel" + std::to_string(i), digits[i] > 5 ? digits[i] - 10 : digits[i]);
  }
  // Only the tap is asserted, not the page reached, because barred turns and a tap past the last
  // page go through here too.
  void Next() {
    ASSERT_TRUE(study->Tap("NextBtn"));
    G().Advance(1.1f);
  }
  void Previous() {
    ASSERT_TRUE(study->Tap("PreBtn"));
    G().Advance(1.6f);
  }
  float PageAlpha(int page) const { return diary->pageList[page]->color.a; }
  GameHarness& G() { return *study->game; }

  // Owns the game that G() hands out. The raw pointer below is usable only while this object and
  // its panel live.
  std::unique_ptr<StudyPanels> study;
  DiaryGame* diary = nullptr;
};

TEST_F(DiaryPanel, FromTheLockToThePhotoByTapsAlone) {
  Open([](SaveData& s) {
    s.switchList.Set(D::kSwitchClueA, true);
    s.switchList.Set(D::kSwitchClueB, true);
    s.itemList = {{D::kItemWater, 1}};
  });
  EXPECT_FALSE(study->Shown("OpenDiary"));
  ASSERT_TRUE(study->Tap("CloseDiary/ShowPassword"));
  Dial(Const::diaryPassword);
  // The last wheel went four steps down from 0, so the panel has to wrap it round to 6 for 1 * 100
  // + 2 * 10 + 6 to come out.
  EXPECT_EQ(diary->cutNum01 * 100 + diary->cutNum02 * 10 + diary->cutNum03, 126);
  ASSERT_TRUE(study->Tap("InputPasswordObj/CheckBtn"));
  // Read before the clock moves: the tap itself must record the unlocking, not the end of the
  // opening animation.
  EXPECT_TRUE(G().Switch(D::kSwitchUnlocked));
  G().Advance(2.2f);
  EXPECT_FALSE(study->Shown("CloseDiary"));
  EXPECT_FLOAT_EQ(PageAlpha(0), 1);
  EXPECT_FALSE(G().Busy());

  ASSERT_TRUE(study->Tap("OpenDiary/Page0"));  // the page's text
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());

  Next();
  EXPECT_EQ(diary->cutPageNum, 1);
  EXPECT_TRUE(study->Shown("OpenDiary/BloodHand"));
  EXPECT_EQ(G().Variable(5), D::kProgressHand);
  Next();  // barred by the hand print
  EXPECT_EQ(diary->cutPageNum, 1);
  ASSERT_TRUE(G().FinishDialog());

  ASSERT_TRUE(study->Tap("OpenDiary/BloodHand"));  // nothing in hand
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(study->Shown("OpenDiary/BloodHand"));
  G().SelectItem(D::kItemWater);
  ASSERT_TRUE(study->Tap("OpenDiary/BloodHand"));
  G().Advance(1.1f);
  EXPECT_TRUE(G().Switch(D::kSwitchHandGone));
  EXPECT_EQ(G().ItemCount(D::kItemWater), 0);
  EXPECT_FALSE(study->Shown("OpenDiary/BloodHand"));
  ASSERT_TRUE(G().FinishDialog());

  Next();  // page 2 for the first time: the words write themselves
  EXPECT_EQ(diary->cutPageNum, 2);
  EXPECT_FALSE(study->Shown("ExitBtn"));
  EXPECT_TRUE(G().Busy());
  G().Advance(5.0f);
  EXPECT_TRUE(G().Switch(D::kSwitchWordsShown));
  EXPECT_TRUE(G().Switch(D::kSwitchPhotoReady));
  // A word is either a picture with a sprite or a node whose text sits in a child, so both forms
  // are checked.
  for (Image* w : diary->wordList) {
    EXPECT_TRUE(w->GetNode()->ActiveInHierarchy());
    // A word written as text shows its ink, never a white box behind it.
    if (!w->sprite) {
      EXPECT_EQ(w->color.a, 0) << w->GetNode()->Name() << " draws a box";
    }
    for (auto& child : w->GetNode()->Children()) {
      if (Text* t = child->Get<Text>()) {
        EXPECT_EQ(t->color.a, 1) << w->GetNode()->Name();
      }
    }
  }
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());

  ASSERT_TRUE(study->Tap("OpenDiary/PhotoBtn"));
  G().Advance(0.6f);
  EXPECT_EQ(G().Variable(5), D::kProgressPhoto);
  EXPECT_EQ(G().ItemCount(D::kItemPhoto), 1);
  for (int s : {D::kSwitchPhotoTakenA, D::kSwitchPhotoTakenB, D::kSwitchPhotoTaken}) EXPECT_TRUE(G().Switch(s)) << s;
  EXPECT_FALSE(study->Shown("OpenDiary/PhotoBtn"));
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(study->Shown("ExitBtn"));
  study->CloseItemPopup();

  Next();  // past the last page
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  ASSERT_TRUE(study->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(study->PanelOpen());
}

TEST_F(DiaryPanel, TheCodeIsTestedOnlyAfterBothCluesAndAWrongOneIsTold) {
  struct Case {
    bool clues;
    int code;
    bool opens;
  };
  // Clue A is set in each case, so a false first field means that clue B alone is missing. Code 0
  // leaves the wheels alone, and 621 is the right code backwards, which catches digits read in the
  // wrong order.
  for (Case c : {Case{false, 126, false}, Case{true, 0, false}, Case{true, 621, false}, Case{true, 126, true}}) {
    SCOPED_TRACE(c.code);
    Open([c](SaveData& s) {
      s.switchList.Set(D::kSwitchClueA, true);
      s.switchList.Set(D::kSwitchClueB, c.clues);
    });
    ASSERT_TRUE(study->Tap("CloseDiary/ShowPassword"));
    Dial(c.code);
    // Cleared so that the log check below sees only what this one tap wrote.
    G().Log().Clear();
    ASSERT_TRUE(study->Tap("InputPasswordObj/CheckBtn"));
    EXPECT_EQ(G().Switch(D::kSwitchUnlocked), c.opens);
    EXPECT_EQ(G().DialogShown(), !c.opens);
    // Expected for right and wrong codes alike once both clues are held, so the line tells a
    // judged code from an attempt turned away for a missing clue.
    EXPECT_EQ(G().LogHas("日记密码输入"), c.clues);
    // Asserted for the opening case too, where no dialogue is shown, so it has to succeed with
    // nothing to finish.
    ASSERT_TRUE(G().FinishDialog());
  }
}

TEST_F(DiaryPanel, AfterThePhotoTheLastPageIsEmptyAndTheHandPrintStaysGone) {
  Open([](SaveData& s) {
    // With the words switch already set, page 2 must not write them again; that is why the exit
    // stays shown and nothing is busy there.
    for (int sw : {D::kSwitchUnlocked, D::kSwitchHandGone, D::kSwitchWordsShown, D::kSwitchPhotoReady,
                   D::kSwitchPhotoTakenA, D::kSwitchPhotoTaken})
      s.switchList.Set(sw, true);
  });
  EXPECT_FALSE(study->Shown("CloseDiary"));
  EXPECT_FLOAT_EQ(PageAlpha(0), 1);
  Next();
  EXPECT_FALSE(study->Shown("OpenDiary/BloodHand"));
  Next();
  EXPECT_EQ(diary->cutPageNum, 2);
  EXPECT_TRUE(study->Shown("ExitBtn"));
  EXPECT_FLOAT_EQ(PageAlpha(2), 0);
  EXPECT_FALSE(study->Shown("OpenDiary/PhotoBtn"));
  EXPECT_TRUE(study->Shown("OpenDiary/Words/Word0"));
  EXPECT_FALSE(G().Busy());
  Previous();
  EXPECT_EQ(diary->cutPageNum, 1);
  EXPECT_FALSE(study->Shown("OpenDiary/BloodHand"));
  EXPECT_FALSE(study->Shown("OpenDiary/Words/Word0"));
  EXPECT_FLOAT_EQ(PageAlpha(1), 1);
  EXPECT_FALSE(G().Busy());
}

TEST_F(DiaryPanel, TheHandPrintComesBackOnPageOneUntilWashedAndOnlyThere) {
  // The hand switch stays unset, so the print is due whenever page 1 is shown.
  Open([](SaveData& s) { s.switchList.Set(D::kSwitchUnlocked, true); });
  Next();
  EXPECT_TRUE(study->Shown("OpenDiary/BloodHand"));
  Previous();
  EXPECT_EQ(diary->cutPageNum, 0);
  EXPECT_FALSE(study->Shown("OpenDiary/BloodHand"));
  // Only the page shown takes taps: page 1 lies under page 0 untouched.
  EXPECT_FALSE(diary->pageList[1]->raycastTarget);
  EXPECT_TRUE(diary->pageList[0]->raycastTarget);
  Next();
  EXPECT_TRUE(study->Shown("OpenDiary/BloodHand"));
}

TEST_F(DiaryPanel, AReplacedPanelMidWordsRunsNothingMore) {
  Open([](SaveData& s) {
    s.switchList.Set(D::kSwitchUnlocked, true);
    s.switchList.Set(D::kSwitchHandGone, true);
  });
  Next();
  Next();
  // If the words were not running at this point, the checks at the end would pass without proving
  // anything.
  ASSERT_TRUE(G().Busy());
  // Taken while the panel lives, because the raw pointer must not be followed once another panel
  // has replaced it.
  LifeRef life = diary->Life();
  G().Stage()->SetStrongBoxGame();
  // Longer than the 5 seconds the words get in the full run, so a sequence that outlived its panel
  // would have set its switches by now.
  G().Advance(6.0f);
  EXPECT_FALSE(life.Alive());
  EXPECT_FALSE(G().Switch(D::kSwitchWordsShown));
  EXPECT_FALSE(G().Switch(D::kSwitchPhotoReady));
}

}  // namespace
}  // namespace yh::test
