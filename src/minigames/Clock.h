#pragma once
// The hall clock: the player drags the minute hand round the dial to set the time; half past eight slides the clock aside and shows the slip behind it.
//
// Angles are degrees about the screen axis, 0 at twelve, positive
// counter-clockwise, so the right half of the dial is negative. The hour
// counts 0 (twelve) to 11 and steps only when the minute hand crosses twelve
// near the top; a swing through six never steps it. The time is not saved:
// every opening starts at eleven o'clock with the hands as the template
// places them. Once solved (switch 376) the hands never move again.
#include <functional>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;

// The clock face: reports its press and release and keeps the finger's
// position (design space) while it is held, wherever the finger goes.
class ClockFace : public Component {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;
  Vec2 pointer;  // where the finger is now (or last was)
  bool held = false;

  void OnPointerDown(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnPointerUp(const PointerEvent& ev) override;
  bool WantsDrag() const override { return true; }
  bool HandlesClick() const override { return true; }
};

class ClockGame : public PanelBase {
 public:
  static constexpr int kSwitchUsable = 375;
  static constexpr int kSwitchSolved = 376;
  static constexpr int kSwitchPaperTaken = 377;
  static constexpr int kSwitchTickOff = 404;
  static constexpr int kSwitchPaperReady = 405;
  static constexpr int kItemPaper = 128;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnSolve = 33;
  // Half past eight, give or take two minutes.
  static constexpr int kAnswerHour = 8;
  static constexpr int kAnswerMinMinute = 28;
  static constexpr int kAnswerMaxMinute = 32;
  static constexpr int kStartHour = 11;

  // The angle from `to` to `from` in degrees (0 to 180), negative when
  // `from` lies clockwise of `to`. With `to` at twelve: negative on the
  // right half of the dial.
  static float VectorAngle(Vec2 from, Vec2 to);
  // The minute (0..59) a minute-hand angle shows.
  static int MinuteOf(float angle);


  Image* clockObj = nullptr;
  Node* hourHand = nullptr;
  Node* minuteHand = nullptr;
  Node* middlePoint = nullptr;
  Node* minuteHandPoint = nullptr;
  Node* targetPos = nullptr;
  Button* paperObj = nullptr;
  bool isPress = false;
  Vec2 minuteHandVector;
  float pastAngle = 0;
  int minutes = 0;
  int hours = kStartHour;
  bool minuteHandIsMoving = false;
  bool isStart = false;

  void AwakePanel() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void OnPress();
  void OnUnPress();
  void CheckTime();
  void GetPaper();

 private:
  // One step of the hands toward the finger.
  void Step(Vec2 pointer);
  ClockFace* face_ = nullptr;
  bool solved_ = false;  // the success has been judged in this opening
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
