// The study cabinet's seven-wheel box: the dial digits, reading the code,
// then the panel in the headless game opened with taps and drags.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "StudyPanels.h"
#include "minigames/DigitWheel.h"
#include "minigames/PasswordBox.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

// Checks the seven-wheel box from its arithmetic up to a played-through panel. Two plain tests pin
// how a wheel position becomes a digit and how seven digits become one number. The panel tests
// then start a headless game from a prepared save, spin the wheels and tap the check button, and
// read the outcome from switches, item counts and which nodes are shown. Wheel turns are relative,
// so a dialled code depends on where the wheels stood before.
TEST(DigitWheel, PositionsShowTheirDigitCyclicallyBothWays) {
  struct Case {
    int position, count, digit;
  };
  // Negative positions must wrap upwards: -11 of 10 shows 9, where C++ % alone would give -1. A
  // count of 0 has to answer 0 instead of dividing by zero.
  const Case cases[] = {
      {0, 10, 0}, {9, 10, 9}, {10, 10, 0}, {-1, 10, 9}, {-10, 10, 0}, {-11, 10, 9}, {-4, 10, 6},
      {6, 7, 6}, {7, 7, 0}, {-1, 7, 6}, {-7, 7, 0}, {-8, 7, 6}, {3, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DialDigit(c.position, c.count), c.digit) << c.position << " of " << c.count;
}

TEST(PasswordBoxCode, TheFirstWheelIsTheMillionsAndLeadingZerosCount) {
  EXPECT_EQ(PasswordBox::CodeOf({2, 0, 1, 0, 1, 2, 6}), 2010126);
  EXPECT_EQ(PasswordBox::CodeOf({0, 0, 0, 0, 0, 0, 6}), 6);
  EXPECT_EQ(PasswordBox::CodeOf({6, 0, 0, 0, 0, 0, 0}), 6000000);
  // Every digit of the code is one the wheels offer.
  for (int v = PasswordBox::kCode; v > 0; v /= 10) EXPECT_LT(v % 10, PasswordBox::kDigits);
}

class PasswordBoxPanel : public ::testing::Test {
 protected:
  void Open(bool clue, bool introShown = false) {
    study = std::make_unique<StudyPanels>([clue, introShown](SaveData& s) {
      if (clue) s.switchList.Set(PasswordBox::kSwitchClue, true);
      if (introShown) s.switchList.Set(PasswordBox::kSwitchIntroShown, true);
      // The clue item is owned even when its switch is off, so tests with clue false show that the
      // item alone does not open the box.
      s.itemList = {{PasswordBox::kItemClue, 1}};
    });
    box = study->Open<PasswordBox>(&StageManager::SetPasswordBox);
    ASSERT_NE(box, nullptr);
  }
  // Dials a code from wheels at 0; 6 is reached by one step down.
  void Dial(const std::array<int, 7>& digits) {
    for (int i = 0; i < 7; ++i) {
      // On a wheel of seven digits one step down from 0 wraps to 6, which saves six steps up; the
      // other digits are their own step count.
      int steps = digits[i] == 6 ? -1 : digits[i];
      study->Spin("InputPasswordPanel/Wheels/Wheel" + std::to_string(i), steps);
    }
  }
  GameHarness& G() { return *study->game; }

  std::unique_ptr<StudyPanels> study;
  // Points into the open panel, so it is fetched again after a reopening.
  PasswordBox* box = nullptr;
};

TEST_F(PasswordBoxPanel, TheWindowCodeOpensTheBoxAndKeyAndKnifeAreTakenOnce) {
  Open(true);
  ASSERT_TRUE(study->Tap("Cabinet/ClosedBox"));
  EXPECT_TRUE(study->Shown("InputPasswordPanel"));
  EXPECT_TRUE(study->Shown("InputPasswordPanel/Tips"));
  EXPECT_TRUE(G().DialogShown());  // the lock's introduction, first time only
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(G().Switch(PasswordBox::kSwitchIntroShown));

  Dial({2, 0, 1, 0, 1, 2, 6});
  EXPECT_EQ(PasswordBox::CodeOf(box->curNum), 2010126);
  ASSERT_TRUE(study->Tap("InputPasswordPanel/CheckBtn"));
  EXPECT_TRUE(G().Switch(PasswordBox::kSwitchUnlocked));
  EXPECT_EQ(G().ItemCount(PasswordBox::kItemClue), 0);
  EXPECT_FALSE(study->Shown("InputPasswordPanel"));
  EXPECT_TRUE(study->Shown("Cabinet/OpenBox"));

  ASSERT_TRUE(study->Tap("Cabinet/OpenBox/Key"));
  study->CloseItemPopup();
  ASSERT_TRUE(study->Tap("Cabinet/OpenBox/Knife"));
  study->CloseItemPopup();
  EXPECT_EQ(G().ItemCount(PasswordBox::kItemKey), 1);
  EXPECT_EQ(G().ItemCount(PasswordBox::kItemKnife), 1);
  // Read only after both items are taken, so it does not tell which of them moves the variable.
  EXPECT_EQ(G().Variable(5), 25);
  EXPECT_FALSE(study->Shown("Cabinet/OpenBox/Key"));

  ASSERT_TRUE(study->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  box = study->Open<PasswordBox>(&StageManager::SetPasswordBox);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(study->Shown("Cabinet/ClosedBox"));  // shown shut again
  ASSERT_TRUE(study->Tap("Cabinet/ClosedBox"));
  EXPECT_FALSE(study->Shown("InputPasswordPanel"));  // no lock once unlocked
  EXPECT_TRUE(study->Shown("Cabinet/OpenBox"));
  EXPECT_FALSE(study->Shown("Cabinet/OpenBox/Key"));
  EXPECT_FALSE(study->Shown("Cabinet/OpenBox/Knife"));
  EXPECT_EQ(G().ItemCount(PasswordBox::kItemKey), 1);
}

TEST_F(PasswordBoxPanel, AWrongCodeIsSilentAndTheRightOneWithoutTheClueIsAnswered) {
  Open(false, true);
  ASSERT_TRUE(study->Tap("Cabinet/ClosedBox"));
  EXPECT_FALSE(G().DialogShown());  // the introduction was seen in this save
  EXPECT_FALSE(study->Shown("InputPasswordPanel/Tips"));
  Dial({2, 0, 1, 0, 1, 2, 5});
  ASSERT_TRUE(study->Tap("InputPasswordPanel/CheckBtn"));
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(G().Busy());
  // The log line proves the check really ran, so the silence above is not just a tap that missed.
  EXPECT_TRUE(G().LogHas("密码箱输入2010125"));

  study->Spin("InputPasswordPanel/Wheels/Wheel6", 2);  // 5, 6, then past 6 the wheel wraps to 0
  EXPECT_EQ(box->curNum[6], 0);
  study->Spin("InputPasswordPanel/Wheels/Wheel6", -1);
  EXPECT_EQ(box->curNum[6], 6);
  // The wheels now read 2010126, the code that opens the box when the clue switch is set.
  ASSERT_TRUE(study->Tap("InputPasswordPanel/CheckBtn"));
  EXPECT_TRUE(G().DialogShown());
  EXPECT_TRUE(G().Busy());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(G().Switch(PasswordBox::kSwitchUnlocked));
  EXPECT_EQ(G().ItemCount(PasswordBox::kItemClue), 1);
}

// Runs with the clue switch off and no code dialled, so the drawer depends on neither.
TEST_F(PasswordBoxPanel, TheDrawerOpensAndShutsFreely) {
  Open(false, true);
  ASSERT_TRUE(study->Tap("Cabinet/ClosedDrawer"));
  EXPECT_TRUE(study->Shown("Cabinet/OpenDrawer"));
  EXPECT_FALSE(study->Shown("Cabinet/ClosedDrawer"));
  ASSERT_TRUE(study->Tap("Cabinet/OpenDrawer"));
  EXPECT_TRUE(study->Shown("Cabinet/ClosedDrawer"));
}

}  // namespace
}  // namespace yh::test
