// The shrine's eight-trigrams lock in the headless game: the plate set in
// the centre, the disc turned and the sticks pushed by taps until every pin
// is in, the flower taken; the paid skip, leaving and opening it again.
#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/EightTrigrams.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using T = TheEightTrigrams;

// Plays the lock by taps and compares its pins, switches and pictures with worked-out results.
// Shrine makes the starting save: the plate lies either in the centre or in the bag, and the lock
// may be solved and the flower taken already. A push toggles the three pins the sticks face, and a
// turn moves the sticks on by one pin, so the two together reach all eight. The panel takes one
// action at a time, which is why the helpers let the clock run after each tap. Once every pin is
// in, the centre parts and the flower can be taken.
std::function<void(SaveData&)> Shrine(bool plateIn, bool solved = false, bool flowerTaken = false) {
  // Copies the flags, because the function returned here is run after Shrine has ended and
  // references to its parameters would dangle.
  return [=](SaveData& s) {
    s.variableList.Set(5, 47);
    if (plateIn) s.switchList.Set(T::kSwitchPlatePlaced, true);
    else s.itemList.push_back({T::kItemPlate, 1, false});
    if (solved) s.switchList.Set(T::kSwitchSolved, true);
    if (flowerTaken) s.switchList.Set(T::kSwitchFlowerTaken, true);
  };
}

class EightTrigramsPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, std::move(setup));
    Reopen();
  }
  // The panel is opened in the same game, so switches and items carry over, while lock must point
  // to the new panel from here on.
  void Reopen() {
    lock = p->OpenBySetter<T>(&StageManager::SetTheEightTrigramsPanel);
    ASSERT_NE(lock, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  // Does not assert that the panel is idle afterwards, since the push that brings the last pin in
  // goes straight on into the opening of the lock.
  void Push() {
    ASSERT_TRUE(p->Tap("Mechanism/Centre"));
    G().Advance(1.2f);
  }
  // Has to end idle, because a tap made while the panel is busy is ignored and a row of turns
  // would lose steps.
  void Turn(bool clockwise) {
    ASSERT_TRUE(p->Tap(clockwise ? "ClockwiseBtn" : "CounterClockwiseBtn"));
    G().Advance(0.6f);
    ASSERT_FALSE(G().Busy());
  }
  // Always left, bottom, right, so the expected lists depend on order: the lock starts at 2, 4, 6.
  std::vector<int> Faced() const { return {lock->leftIndex, lock->bottomIndex, lock->rightIndex}; }
  // Bit i stands for pin i. Written as a string, pin 0 is therefore the rightmost digit and pin 7
  // the leftmost.
  std::bitset<8> Pins() const {
    std::bitset<8> in;
    for (int i = 0; i < 8; ++i) in[i] = lock->teethList[i]->value;
    return in;
  }
  // Each pin's picture sits where its value says.
  void ExpectPicturesMatch() {
    for (ToothObj* t : lock->teethList) {
      // The picture's place is compared with the marker for the pin's value, which catches a value
      // that changed without its animation or the other way round.
      Vec2 want = (t->value ? t->inPos : t->outPos)->localPosition;
      EXPECT_NEAR(t->toothObj->localPosition.x, want.x, 0.01f);
      EXPECT_NEAR(t->toothObj->localPosition.y, want.y, 0.01f);
    }
  }
  // Needs the plate in the bag. The dialogue that follows is finished here too, so the caller can
  // push or turn at once.
  void PlacePlate() {
    G().SelectItem(T::kItemPlate);
    ASSERT_TRUE(p->Tap("Mechanism/Centre"));
    G().Advance(1.1f);
    ASSERT_TRUE(G().DialogShown());
    ASSERT_TRUE(G().FinishDialog());
    ASSERT_FALSE(G().Busy());
  }
  // Reads and closes the popup the new item brings up.
  void CloseItemPopup() {
    Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    ASSERT_TRUE(close && close->ActiveInHierarchy()) << "no item popup is open";
    G().TapNode(close);
    G().Advance(0.1f);
  }
  // Call it after Open, as it uses the running game's engine. The load request comes before the
  // fake's report that the video is ready.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }

  std::unique_ptr<PanelGame> p;
  T* lock = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(EightTrigramsPanel, ThePlateThenThreePushesOpenTheLockAndGiveTheFlowerOnce) {
  Open(Shrine(false));
  EXPECT_EQ(G().Variable(5), T::kProgressOnOpen);
  EXPECT_FALSE(p->Shown("ClockwiseBtn"));
  EXPECT_FALSE(p->Shown("SkipBtn"));

  // The empty centre wants the plate, nothing else.
  ASSERT_TRUE(p->Tap("Mechanism/Centre"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_EQ(G().ItemCount(T::kItemPlate), 1);
  EXPECT_FALSE(G().Switch(T::kSwitchPlatePlaced));

  PlacePlate();
  EXPECT_EQ(G().ItemCount(T::kItemPlate), 0);
  EXPECT_TRUE(G().Switch(T::kSwitchPlatePlaced));
  EXPECT_TRUE(p->Shown("ClockwiseBtn"));
  EXPECT_TRUE(p->Shown("CounterClockwiseBtn"));
  EXPECT_TRUE(p->Shown("SkipBtn"));
  EXPECT_TRUE(p->Shown("Mechanism/Centre/Black"));
  EXPECT_FALSE(p->Shown("Mechanism/Centre/Hollow"));
  EXPECT_FALSE(p->Shown("Mechanism/Plate"));
  ExpectPicturesMatch();

  // The flower is not there to take before the lock opens.
  EXPECT_FALSE(lock->flowerBtn->interactable);

  // The three pushes toggle 2, 4, 6, then 3, 5, 7, then 5, 7, 1. Pins 5 and 7 are toggled twice
  // and end as they began, so 1, 2, 3, 4 and 6 are the ones that change; 0, 5 and 7 must be in
  // from the start.
  Push();  // sticks at 2, 4, 6
  Turn(false);
  Push();  // 3, 5, 7
  // Two turns take 3, 5, 7 to 5, 7, 9, and 9 comes round to 1.
  Turn(false);
  Turn(false);
  EXPECT_FALSE(lock->AllIn());
  ExpectPicturesMatch();
  Push();  // 5, 7, 1
  EXPECT_TRUE(lock->AllIn());
  // Already set while the centre is still moving, so the solution does not depend on the animation
  // reaching its end.
  EXPECT_TRUE(G().Switch(T::kSwitchSolved));
  EXPECT_TRUE(G().Busy()) << "the centre spins and parts";
  G().Advance(2.8f);
  EXPECT_FALSE(G().Busy());
  ExpectPicturesMatch();
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("Mechanism/Disc/Stick0"));
  EXPECT_NEAR(lock->blackObj->localPosition.x, lock->blackPos->localPosition.x, 0.01f);
  EXPECT_NEAR(lock->whiteObj->localPosition.x, lock->whitePos->localPosition.x, 0.01f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "象棋"));
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "旋转"));

  // Turning and pushing are over; the flower under the parted halves is taken by a tap.
  Vec2 discTurn{lock->rotateObj->rotation, 0};
  // The tap has to land on the button and still change nothing, which the unchanged rotation
  // shows.
  ASSERT_TRUE(p->Tap("ClockwiseBtn"));
  G().Advance(0.6f);
  EXPECT_FLOAT_EQ(lock->rotateObj->rotation, discTurn.x);
  ASSERT_TRUE(p->Tap("Mechanism/Flower"));
  G().Advance(0.1f);
  EXPECT_EQ(G().ItemCount(T::kItemFlower), 1);
  EXPECT_TRUE(G().Switch(T::kSwitchFlowerTaken));
  EXPECT_TRUE(G().Switch(T::kSwitchFlowerStory));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex443", 0), 1) << "page 3 of hint record 44";
  EXPECT_FALSE(p->Shown("Mechanism/Flower"));
  // Called directly, because the flower is hidden by now and cannot be tapped.
  lock->OnGetFlower();
  EXPECT_EQ(G().ItemCount(T::kItemFlower), 1) << "only once";
}

// The start the template gives is solved by exactly one set of pushes, and
// it needs from two to four of them (the chapter's clue names three).
TEST_F(EightTrigramsPanel, TheStartNeedsOneSetOfThreePushes) {
  Open(Shrine(true));
  std::bitset<8> start = Pins();
  int solutions = 0;
  int size = -1;
  // Bit r of set means one push after r counter-clockwise turns. Toggles can be done in any order
  // and two at the same place cancel out, so these 256 sets cover every possible play. Set 11,
  // with bits 0, 1 and 3, is the play used in the test above.
  for (int set = 0; set < 256; ++set) {
    std::bitset<8> pins = start;
    // With r at 5 the faced pins 2, 4, 6 become 7, 1, 3.
    for (int r = 0; r < 8; ++r)
      if (set >> r & 1)
        for (int k : {2, 4, 6}) pins.flip((k + r) % 8);
    if (pins.all()) {
      ++solutions;
      // Holds the size of the last solution found, so it describes the answer only together with
      // the check for exactly one. With none found it stays -1 and fails the lower bound.
      size = std::bitset<8>(set).count();
    }
  }
  EXPECT_EQ(solutions, 1);
  EXPECT_GE(size, 2);
  EXPECT_LE(size, 4);
  EXPECT_EQ(size, 3);
}

TEST_F(EightTrigramsPanel, TurnsMoveTheFacedPinsRoundAndPushesToggleThem) {
  Open(Shrine(true));
  EXPECT_EQ(Faced(), (std::vector<int>{2, 4, 6}));
  Turn(true);
  EXPECT_EQ(Faced(), (std::vector<int>{1, 3, 5}));
  // One eighth of a full turn, with clockwise counted as negative.
  EXPECT_FLOAT_EQ(lock->rotateObj->rotation, -45);
  // Seven more turns make eight with the one above.
  for (int i = 0; i < 7; ++i) Turn(true);
  EXPECT_EQ(Faced(), (std::vector<int>{2, 4, 6})) << "eight turns come round";
  Turn(false);
  EXPECT_EQ(Faced(), (std::vector<int>{3, 5, 7}));
  Turn(false);
  EXPECT_EQ(Faced(), (std::vector<int>{4, 6, 0})) << "past 7 comes 0";

  std::bitset<8> before = Pins();
  Push();
  std::bitset<8> once = Pins();
  EXPECT_EQ((before ^ once), std::bitset<8>("01010001")) << "pins 0, 4 and 6";
  // The same three pins are faced again, as a push does not move the sticks.
  Push();
  EXPECT_EQ(Pins(), before) << "a second push puts them back";
  ExpectPicturesMatch();
  EXPECT_FALSE(G().Switch(T::kSwitchSolved));
}

TEST_F(EightTrigramsPanel, NothingElseIsTakenWhileThePushRuns) {
  Open(Shrine(true));
  ASSERT_TRUE(p->Tap("Mechanism/Centre"));
  // Far short of the 1.2 seconds Push allows, so the push is still running when the other buttons
  // are tried.
  G().Advance(0.2f);
  EXPECT_TRUE(G().Busy());
  float turn = lock->rotateObj->rotation;
  // The results of these taps are not asserted; what counts is that the rotation, the panel and
  // the skip window are unchanged afterwards.
  p->Tap("ClockwiseBtn");
  p->Tap("ExitBtn");
  p->Tap("SkipBtn");
  G().Advance(1.5f);
  EXPECT_FLOAT_EQ(lock->rotateObj->rotation, turn);
  EXPECT_TRUE(p->PanelOpen());
  EXPECT_FALSE(p->Shown("SkipContainer"));
  EXPECT_FALSE(G().Busy());
}

TEST_F(EightTrigramsPanel, ThePaidSkipPushesEveryPinInOnce) {
  Open(Shrine(false));
  SetUpAds();
  // Called directly, since the skip button is not shown before the plate is in.
  lock->ShowSkip();
  lock->OnSkipRewarded();
  G().Advance(4);
  EXPECT_FALSE(G().Switch(T::kSwitchSolved)) << "no skip before the plate: it would stay in the bag";
  EXPECT_FALSE(p->Shown("SkipContainer"));

  PlacePlate();
  // Leaves a mix of pins in and out, so a skip that merely toggled them all would be caught.
  Push();  // some pins already moved
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(T::kSwitchSolved)) << "nothing before the video is watched";
  video.ReportReward(true);
  // A single frame after the reward must be enough for the skip to begin.
  G().Frame();
  EXPECT_TRUE(G().Busy());
  G().Advance(0.7f);
  for (ToothObj* t : lock->teethList) {
    EXPECT_NEAR(t->toothObj->localPosition.y, t->inPos->localPosition.y, 0.01f);
  }
  EXPECT_TRUE(G().Switch(T::kSwitchSolved));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  G().Advance(3.5f);
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(lock->flowerBtn->interactable);
  // The lock is solved already, so another reward must not set anything moving.
  lock->OnSkipRewarded();  // a second reward
  G().Advance(4);
  EXPECT_FALSE(G().Busy());
  ASSERT_TRUE(p->Tap("Mechanism/Flower"));
  EXPECT_EQ(G().ItemCount(T::kItemFlower), 1);
  CloseItemPopup();
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(EightTrigramsPanel, AVideoWatchedDuringATurnWaitsForIt) {
  Open(Shrine(true));
  SetUpAds();
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  // Starts the turn by a direct call while the video is out, so the reward arrives in the middle
  // of it.
  lock->OnClockWiseRotate();
  video.ReportReward(true);
  // Half of the 0.6 seconds Turn allows, so the skip must still be waiting. The 5 seconds that
  // follow leave room for the rest of the turn and the whole opening.
  G().Advance(0.3f);
  EXPECT_FALSE(G().Switch(T::kSwitchSolved));
  G().Advance(5);
  EXPECT_FLOAT_EQ(lock->rotateObj->rotation, -45) << "the turn finished";
  EXPECT_TRUE(G().Switch(T::kSwitchSolved));
  EXPECT_FALSE(G().Busy());
}

TEST_F(EightTrigramsPanel, LeavingKeepsThePlateAndStartsThePinsAfresh) {
  Open(Shrine(false));
  PlacePlate();
  Push();
  Turn(true);
  // Toggling pins 2, 4 and 6 again undoes the single push. The turn made since does not matter, as
  // turning changes which pins are faced and not their values.
  std::bitset<8> start = Pins() ^ std::bitset<8>("01010100");  // what the push changed
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().Busy());
  // the story moves on meanwhile
  if (GameManager* gm = GameManager::Instance) gm->SetVariable(5, VariableData{50, 0});

  // The same game goes on, so the plate's switch is kept, while pins and disc were held by the
  // closed panel and begin again.
  Reopen();
  EXPECT_EQ(G().Variable(5), T::kProgressOnOpen) << "set on every opening";
  EXPECT_EQ(Pins(), start);
  EXPECT_EQ(Faced(), (std::vector<int>{2, 4, 6}));
  EXPECT_FLOAT_EQ(lock->rotateObj->rotation, 0);
  EXPECT_TRUE(p->Shown("ClockwiseBtn"));
  EXPECT_TRUE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("Mechanism/Plate"));
  ExpectPicturesMatch();
}

TEST_F(EightTrigramsPanel, ASolvedLockOpensSolvedAndTheTakenFlowerStaysGone) {
  Open(Shrine(true, true));
  G().Advance(0.1f);
  for (ToothObj* t : lock->teethList)
    EXPECT_NEAR(t->toothObj->localPosition.y, t->inPos->localPosition.y, 0.01f);
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("Mechanism/Disc/Stick1"));
  EXPECT_TRUE(lock->flowerBtn->interactable);
  // Goes past the tap handling, so it is the panel's own check that has to refuse the push on a
  // solved lock.
  lock->OnClick();
  EXPECT_FALSE(G().Busy()) << "the centre takes no push";
  ASSERT_TRUE(p->Tap("Mechanism/Flower"));
  EXPECT_EQ(G().ItemCount(T::kItemFlower), 1);

  // Builds a new game from a new save; lock now points to its panel and the first game is gone.
  Open(Shrine(true, true, true));
  EXPECT_FALSE(p->Shown("Mechanism/Flower"));
  EXPECT_EQ(G().Variable(5), T::kProgressOnOpen);
}

}  // namespace
}  // namespace yh::test
