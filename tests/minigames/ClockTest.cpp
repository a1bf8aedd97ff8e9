// The hall clock in the headless game: the minute hand is dragged round the
// dial by a finger, through the real hit test and the simulated clock.
#include <gtest/gtest.h>

#include <cmath>

#include "HousePanels.h"
#include "harness/GuidePointer.h"
#include "engine/scene/Widgets.h"
#include "minigames/Clock.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using C = ClockGame;
constexpr int kClockEvent = 1058;
constexpr float kRadius = 140;

// Story state with the clock's event on the hall map (after the heart lock,
// before the clock) and the clock usable unless told otherwise.
std::function<void(SaveData&)> HallState(bool usable = true, bool solved = false) {
  return [=](SaveData& s) {
    s.switchList.Set(281, true);
    s.switchList.Set(C::kSwitchTickOff, true);
    s.switchList.Set(C::kSwitchUsable, usable);
    s.variableList.Set(5, 32);
    if (solved) {
      s.switchList.Set(C::kSwitchSolved, true);
      s.switchList.Set(C::kSwitchPaperReady, true);
      s.variableList.Set(5, 33);
    }
  };
}

class ClockPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    house.reset();  // one game at a time
    house = std::make_unique<HousePanels>(1004, std::move(setup));
    clock = house->OpenByEvent<ClockGame>(kClockEvent);
    ASSERT_NE(clock, nullptr);
    centre = clock->middlePoint->WorldPosition();
  }
  GameHarness& G() { return *house->game; }
  // Where the finger is for a minute-hand angle (0 at twelve, positive
  // counter-clockwise).
  Vec2 At(float degrees, float radius = kRadius) const {
    float r = degrees * static_cast<float>(M_PI) / 180.0f;
    return centre + Vec2{-std::sin(r) * radius, std::cos(r) * radius};
  }
  void Press(Vec2 p) {
    house->In().PointerDown(0, p);
    G().Frame();
  }
  void MoveTo(Vec2 p) {
    house->In().PointerMove(0, p);
    G().Advance(0.1f);  // the step and its 0.05 s turn
  }
  void Release(Vec2 p) {
    house->In().PointerUp(0, p);
    G().Frame();
  }
  // Drags from the hand's angle through `degrees` (negative: clockwise) in
  // steps of one minute, without lifting the finger.
  void Sweep(float from, float degrees) {
    int n = static_cast<int>(std::lround(std::fabs(degrees) / 6));
    float dir = degrees < 0 ? -6.0f : 6.0f;
    for (int i = 1; i <= n; ++i) {
      MoveTo(At(from + dir * i));
    }
  }
  int Shown() const { return clock->hours * 100 + clock->minutes; }

  std::unique_ptr<HousePanels> house;
  ClockGame* clock = nullptr;
  Vec2 centre;
};

// Inside: `inner` lies within `outer` (with a pixel of slack).
bool Within(const WorldBox& inner, const WorldBox& outer) {
  return inner.left >= outer.left - 1 && inner.right <= outer.right + 1 && inner.bottom >= outer.bottom - 1 &&
         inner.top <= outer.top + 1;
}
bool Overlap(const WorldBox& a, const WorldBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_F(ClockPanel, HalfPastEightSlidesTheClockAsideAndThePaperCanBeTaken) {
  Open(HallState());
  EXPECT_EQ(Shown(), 1100);
  Node* wall = house->Find("Wall");
  Node* paper = house->Find("Paper");
  ASSERT_TRUE(wall && paper);
  EXPECT_TRUE(Within(BoxOf(*paper), BoxOf(*clock->clockObj->GetNode()))) << "the clock hides the paper";
  // Back from eleven: each crossing of twelve takes an hour off, so two laps
  // and a half reach half past eight.
  Press(At(0));
  Sweep(0, 2 * 360 + 180);
  EXPECT_EQ(Shown(), 830);
  Release(At(180));
  EXPECT_TRUE(G().Busy());
  G().Advance(2.0f);
  EXPECT_TRUE(G().Switch(C::kSwitchSolved));
  EXPECT_TRUE(G().Switch(C::kSwitchPaperReady));
  EXPECT_FALSE(G().Switch(C::kSwitchTickOff));
  EXPECT_EQ(G().Variable(5), C::kProgressOnSolve);
  EXPECT_FALSE(G().Busy());
  EXPECT_EQ(clock->clockObj->GetNode()->localPosition, clock->targetPos->localPosition);
  EXPECT_TRUE(Within(BoxOf(*clock->clockObj->GetNode()), BoxOf(*wall))) << "the clock stays on its wall";
  EXPECT_FALSE(Overlap(BoxOf(*paper), BoxOf(*clock->clockObj->GetNode()))) << "the paper is uncovered";

  ASSERT_TRUE(house->Tap("Paper"));
  G().Advance(0.7f);
  EXPECT_EQ(G().ItemCount(C::kItemPaper), 1);
  EXPECT_TRUE(G().Switch(C::kSwitchPaperTaken));
  EXPECT_FALSE(house->Shown("Paper"));
  house->CloseItemPopup();

  ASSERT_TRUE(house->Tap("ExitBtn"));
  G().WaitIdle();
  EXPECT_FALSE(house->PanelOpen());
}

TEST_F(ClockPanel, TheMinuteShownByTheHandsAngle) {
  Open(HallState(false));
  struct Case {
    float degrees;
    int minute;
  };
  // 3, 6 and 9 o'clock, just left of twelve, twelve.
  for (Case c : {Case{-90, 15}, Case{180, 30}, Case{90, 45}, Case{3, 59}, Case{0, 0}}) {
    SCOPED_TRACE(c.degrees);
    Press(At(c.degrees));
    G().Advance(0.1f);
    Release(At(c.degrees));
    EXPECT_EQ(clock->minutes, c.minute);
  }
}

TEST_F(ClockPanel, TwelveStepsTheHourSixNever) {
  Open(HallState(false));
  Press(At(0));
  Sweep(0, -360);  // clockwise once round: twelve o'clock
  EXPECT_EQ(clock->hours, 0);
  Sweep(0, -12);
  EXPECT_EQ(clock->hours, 0);
  EXPECT_GE(clock->minutes, 1);
  Sweep(-12, -360);
  EXPECT_EQ(clock->hours, 1);
  Sweep(-12, 24);  // back through twelve
  EXPECT_EQ(clock->hours, 0);
  EXPECT_GE(clock->minutes, 58);
  // Back and forth across six: no hour changes.
  Sweep(12, 150);
  int before = clock->hours;
  Sweep(162, 36);
  Sweep(198, -36);
  EXPECT_EQ(clock->hours, before);
  Release(At(162));
}

TEST_F(ClockPanel, AtExactlyTwelveTheHourHandStaysOnTheHour) {
  Open(HallState(false));
  Press(At(-30));
  G().Advance(0.1f);
  MoveTo(At(0));
  G().Advance(0.3f);  // a few more steps with the hand resting on twelve
  EXPECT_NEAR(clock->hourHand->rotation, clock->hours * -30.0f, 0.01f);
  Release(At(0));
}

TEST_F(ClockPanel, AFingerOnThePivotLeavesTheHandsAlone) {
  Open(HallState(false));
  Press(At(-90));
  G().Advance(0.1f);
  Release(At(-90));
  ASSERT_EQ(clock->minutes, 15);
  float hand = clock->minuteHand->rotation;
  Press(centre);
  G().Advance(0.3f);
  Release(centre);
  EXPECT_EQ(clock->minutes, 15);
  EXPECT_FLOAT_EQ(clock->minuteHand->rotation, hand);
  EXPECT_FALSE(std::isnan(clock->hourHand->rotation));
}

TEST_F(ClockPanel, OnlyTwoMinutesEitherSideOfHalfPastEightAreAccepted) {
  struct Case {
    int minute;
    bool accepted;
  };
  for (Case c : {Case{27, false}, Case{28, true}, Case{30, true}, Case{32, true}, Case{33, false}, Case{20, false}}) {
    SCOPED_TRACE(c.minute);
    Open(HallState());
    clock->hours = 8;  // as if the hour had been wound there
    float angle = 360.0f - c.minute * 6.0f - 3.0f;  // inside the minute
    Press(At(angle));
    G().Advance(0.1f);
    ASSERT_EQ(clock->minutes, c.minute);
    Release(At(angle));
    G().Advance(2.0f);
    EXPECT_EQ(G().Switch(C::kSwitchSolved), c.accepted);
    EXPECT_FALSE(G().Busy());
  }
}

TEST_F(ClockPanel, BeforeTheClockIsUsableAReleaseTestsNothing) {
  Open(HallState(false));
  clock->hours = 8;
  Press(At(180));
  G().Advance(0.1f);
  Release(At(180));
  G().Advance(2.0f);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
  EXPECT_FALSE(G().Busy());
}

TEST_F(ClockPanel, TheSuccessIsJudgedOnceAndTheHandsFreeze) {
  Open(HallState());
  clock->hours = 8;
  Press(At(180));
  G().Advance(0.1f);
  Release(At(180));
  G().Advance(2.0f);
  ASSERT_TRUE(G().Switch(C::kSwitchSolved));
  // Pressing the slid-aside face and letting go again changes nothing.
  Vec2 face = Harness::CentreOf(*house->Find("Clock/Face")) - Vec2{100, 0};  // the part still on screen
  float hand = clock->minuteHand->rotation;
  G().Log().Clear();
  Press(face);
  G().Advance(0.3f);
  Release(face);
  G().Advance(2.0f);
  EXPECT_FALSE(G().LogHas("完成"));
  EXPECT_FLOAT_EQ(clock->minuteHand->rotation, hand);
  EXPECT_FALSE(G().Busy());
}

TEST_F(ClockPanel, ReopenedAfterSolvingTheClockIsAsideAndFrozen) {
  Open(HallState(true, true));
  EXPECT_EQ(clock->clockObj->GetNode()->localPosition, clock->targetPos->localPosition);
  EXPECT_TRUE(clock->minuteHandIsMoving);
  EXPECT_TRUE(house->Shown("Paper"));
}

TEST_F(ClockPanel, TheExitWaitsForTheSlideAndNoCallbackOutlivesThePanel) {
  Open(HallState());
  clock->hours = 8;
  Press(At(180));
  G().Advance(0.1f);
  Release(At(180));
  G().Advance(0.2f);  // the hand settling on half past
  ASSERT_TRUE(G().Busy());
  ASSERT_TRUE(house->Tap("ExitBtn"));
  EXPECT_TRUE(house->PanelOpen());
  // The stage replacing the panel mid-slide: nothing of the old one runs.
  G().Stage()->SetTempleGame();
  G().Advance(2.0f);
  EXPECT_FALSE(G().Switch(C::kSwitchSolved));
}

}  // namespace
}  // namespace yh::test
