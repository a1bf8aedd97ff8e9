// The study safe: how a stop becomes a number, then the panel in the
// headless game turned by holding its buttons.
#include <gtest/gtest.h>

#include "StudyPanels.h"
#include "engine/scene/Widgets.h"
#include "minigames/StrongBox.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

TEST(StrongBoxDial, AStopEntersItsNotchTimesFiveSignedByTheTurn) {
  struct Case {
    float degrees;
    bool left;
    int entry;
  };
  const Case cases[] = {
      {300, false, 50}, {60, true, -10}, {10, false, 0}, {0, true, 0},
      {350, false, 60}, {345, true, -60},               // a half rounds to the even notch, 12
      {15, false, 0}, {45, false, 10}, {75, true, -10},  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
      {-60, false, 50}, {-180, false, 30},               // a clockwise turn leaves a negative angle
      {360 + 90, true, -15}, {-720 - 90, false, 45},    // whole turns do not count
  };
  for (const Case& c : cases)
    EXPECT_EQ(StrongBox::EntryOf(c.degrees, c.left), c.entry) << c.degrees << (c.left ? " left" : " right");
}

TEST(StrongBoxDial, TheCodeAvoidsTheTopMarkAndStaysOnTheDial) {
  for (int v : StrongBox::resultList) {
    EXPECT_NE(v % 60, 0) << v;
    EXPECT_EQ(v % 5, 0) << v;
    EXPECT_LT(v < 0 ? -v : v, 60) << v;
  }
}

// Holding time at 50 degrees a second for a stop on the entry's notch: a
// left turn of n notches counter-clockwise, a right turn clockwise the rest
// of the way round (right 45 is a quarter turn clockwise).
float SecondsFor(int entry) {
  int notch = (entry < 0 ? -entry : entry) / 5;
  return (entry < 0 ? notch * 30 : 360 - notch * 30) / 50.0f;
}

class StrongBoxPanel : public ::testing::Test {
 protected:
  void Open(bool clue) {
    study = std::make_unique<StudyPanels>([clue](SaveData& s) {
      if (clue) s.switchList.Set(StrongBox::kSwitchClue, true);
      s.itemList = {{StrongBox::kItemSlip, 1}};
    });
    box = study->Open<StrongBox>(&StageManager::SetStrongBoxGame);
    ASSERT_NE(box, nullptr);
  }
  // One entry: the hold, then the dial's notch, pause and spring back.
  void Enter(int entry) {
    // Exactly on the notch would be a tie with the frame step; aim a little
    // short so the stop rounds onto it.
    study->Hold(entry > 0 ? "Door/RightBtn" : "Door/LeftBtn", SecondsFor(entry) - 0.1f);
    study->game->Advance(1.6f);
  }
  GameHarness& G() { return *study->game; }

  std::unique_ptr<StudyPanels> study;
  StrongBox* box = nullptr;
};

TEST_F(StrongBoxPanel, TheSlipsCodeOpensTheDoorAndThePaperIsTakenOnce) {
  Open(true);
  EXPECT_TRUE(study->Shown("Tips"));
  for (int v : {30, -15, 45}) Enter(v);
  EXPECT_EQ(box->password, (std::array<int, 3>{30, -15, 45}));
  G().Advance(1.0f);
  EXPECT_EQ(G().Variable(5), 34);
  EXPECT_TRUE(G().Switch(StrongBox::kSwitchOpened));
  EXPECT_EQ(G().ItemCount(StrongBox::kItemSlip), 0);
  EXPECT_FALSE(study->Shown("Door"));
  EXPECT_FALSE(G().Busy());

  ASSERT_TRUE(study->Tap("Paper"));
  study->CloseItemPopup();
  box->GetPaper();  // a second take during the fade is refused
  G().Advance(0.6f);
  EXPECT_EQ(G().ItemCount(StrongBox::kItemPaper), 1);
  EXPECT_TRUE(G().Switch(StrongBox::kSwitchPaperTaken));
  EXPECT_FALSE(study->Shown("Paper"));

  ASSERT_TRUE(study->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(study->PanelOpen());
  box = study->Open<StrongBox>(&StageManager::SetStrongBoxGame);
  EXPECT_FALSE(study->Shown("Door"));
  EXPECT_FALSE(study->Shown("Paper"));
}

TEST_F(StrongBoxPanel, WithoutTheSlipThreeEntriesAreForgottenSilently) {
  Open(false);
  EXPECT_FALSE(study->Shown("Tips"));
  for (int v : {30, -15, 45}) Enter(v);
  EXPECT_EQ(box->arrayIndex, 0);
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(study->Shown("Door"));
  EXPECT_FALSE(G().Switch(StrongBox::kSwitchOpened));
}

TEST_F(StrongBoxPanel, AWrongCodeSaysSoHoldsTheFlagToItsEndAndStartsOver) {
  Open(true);
  for (int v : {30, -15, 40}) Enter(v);
  EXPECT_TRUE(G().DialogShown());
  EXPECT_TRUE(G().Busy());
  EXPECT_EQ(box->arrayIndex, 0);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  for (int v : {30, -15, 45}) Enter(v);
  G().Advance(1.0f);
  EXPECT_TRUE(G().Switch(StrongBox::kSwitchOpened));
}

TEST_F(StrongBoxPanel, PressesDuringAnEntryAndStrayReleasesStoreNothing) {
  Open(true);
  study->Hold("Door/LeftBtn", 0.2f);  // a stop just past the top mark enters 0
  EXPECT_EQ(box->arrayIndex, 1);
  EXPECT_EQ(box->password[0], 0);
  study->Hold("Door/RightBtn", 0.5f);  // the dial is still springing back
  EXPECT_EQ(box->arrayIndex, 1);
  EXPECT_EQ(box->password[1], -1);
  G().Advance(1.6f);
  EXPECT_FALSE(G().Busy());
  box->UnClick();  // a release with no accepted hold
  EXPECT_EQ(box->arrayIndex, 1);

  // A second finger on the other button neither starts nor ends a hold.
  Input& in = G().GetEngine().GetInput();
  Vec2 right = Harness::CentreOf(*study->Find("Door/RightBtn"));
  Vec2 left = Harness::CentreOf(*study->Find("Door/LeftBtn"));
  in.PointerDown(0, right);
  G().Frame();
  in.PointerDown(1, left);
  G().Frame();
  in.PointerUp(1, left);
  G().Frame();
  EXPECT_TRUE(box->isPress);
  EXPECT_EQ(box->arrayIndex, 1);
  in.PointerUp(0, right);
  G().Frame();
  EXPECT_EQ(box->arrayIndex, 2);
}

TEST_F(StrongBoxPanel, AStopBeyondTheThirdEntryIsNotWritten) {
  Open(false);
  box->arrayIndex = 3;  // as if an attempt had not been reset
  box->password = {5, 10, 15};
  study->Hold("Door/RightBtn", 0.7f);
  EXPECT_EQ(box->password, (std::array<int, 3>{5, 10, 15}));
  EXPECT_TRUE(G().LogHas("忽略"));
  G().Advance(1.6f);
  EXPECT_FALSE(G().Busy());  // the dial still springs back and lets go
  EXPECT_EQ(box->arrayIndex, 0);
  EXPECT_FLOAT_EQ(box->turntable->rotation, 0);
}

TEST_F(StrongBoxPanel, LeavingIsRefusedWhileTheDialTurns) {
  Open(true);
  Input& in = G().GetEngine().GetInput();
  Vec2 right = Harness::CentreOf(*study->Find("Door/RightBtn"));
  in.PointerDown(0, right);
  G().Frame();
  G().Advance(1.0f);
  study->Tap("ExitBtn");
  G().Advance(0.5f);
  EXPECT_TRUE(study->PanelOpen());
  in.PointerUp(0, right);
  G().Frame();
  G().Advance(1.6f);
  ASSERT_TRUE(study->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(study->PanelOpen());
}

TEST_F(StrongBoxPanel, APanelReplacedWhileTheDoorOpensRunsNothingMore) {
  Open(true);
  for (int v : {30, -15}) Enter(v);
  study->Hold("Door/RightBtn", SecondsFor(45) - 0.1f);
  G().Advance(1.55f);  // the entry has played out; the door is fading
  ASSERT_EQ(G().Variable(5), 34);
  LifeRef life = box->Life();
  G().Stage()->SetDiaryPanel();
  G().Advance(2.0f);
  EXPECT_FALSE(life.Alive());
  EXPECT_FALSE(G().Switch(StrongBox::kSwitchOpened));
  EXPECT_EQ(G().ItemCount(StrongBox::kItemSlip), 1);
}

}  // namespace
}  // namespace yh::test
