#include "minigames/Clock.h"

#include <cmath>
#include <memory>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "minigames/MiniGameComponents.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"

namespace yh {

namespace {
constexpr float kStepTurn = 0.05f;
constexpr float kSettleTurn = 0.5f;
constexpr float kSlide = 1.0f;
constexpr float kPaperFade = 0.5f;
constexpr float kHalfPast = 180;
// A finger this close to the pivot points nowhere in particular: such a
// frame makes no step (at the pivot itself there is no angle at all).
constexpr float kPivotRadius = 1.0f;
constexpr float kCrossWindow = 45;  // a sign change nearer twelve than this crosses twelve

// Which half of the dial an angle lies on for the hour count. Twelve itself
// reads minute 0, so it goes with the right half (minutes 0 to 29): a hand
// resting exactly on twelve belongs to the hour it shows, and each crossing
// is counted exactly once.
bool RightHalf(float angle) { return angle <= 0; }

float HourHandAngle(int hours, int minute) { return hours * -30.0f + minute * -0.5f; }
}  // namespace

// --- ClockFace -------------------------------------------------------------

void ClockFace::OnPointerDown(const PointerEvent& ev) {
  pointer = ev.position;
  held = true;
  if (onPress) onPress();
}

void ClockFace::OnDrag(const PointerEvent& ev) { pointer = ev.position; }

void ClockFace::OnPointerUp(const PointerEvent& ev) {
  pointer = ev.position;
  held = false;
  if (onRelease) onRelease();
}

// --- ClockGame -------------------------------------------------------------

float ClockGame::VectorAngle(Vec2 from, Vec2 to) {
  float lf = from.Length(), lt = to.Length();
  if (lf <= 0 || lt <= 0) return 0;
  float cosine = (from.x * to.x + from.y * to.y) / (lf * lt);
  cosine = std::fmax(-1.0f, std::fmin(1.0f, cosine));
  float degrees = std::acos(cosine) * 180.0f / static_cast<float>(M_PI);
  float crossZ = from.x * to.y - from.y * to.x;
  return crossZ > 0 ? -degrees : degrees;
}

int ClockGame::MinuteOf(float angle) {
  int m = static_cast<int>(std::floor((360.0f - angle) / 6.0f));
  m %= 60;
  return m < 0 ? m + 60 : m;
}

YH_PANEL_UNIT(ClockGame) {
  registry.Register<ClockGame>("ClockGame");
  registry.Register<ClockFace>("ClockFace");
}

void ClockGame::AwakePanel() {
  Bind(clockObj, "Clock");
  Bind(face_, "Clock/Face");
  Bind(hourHand, "Clock/HourHand");
  Bind(minuteHand, "Clock/MinuteHand");
  Bind(middlePoint, "Clock/MiddlePoint");
  Bind(minuteHandPoint, "Clock/MinuteHandPoint");
  Bind(targetPos, "TargetPos");
  Bind(paperObj, "Paper");
  if (!clockObj || !face_ || !hourHand || !minuteHand || !middlePoint || !minuteHandPoint || !targetPos || !paperObj)
    return;

  minuteHandVector = minuteHandPoint->WorldPosition() - middlePoint->WorldPosition();
  pastAngle = minuteHand->rotation;
  GameManager* gm = GameManager::Instance;
  auto on = [gm](int s) { return gm && gm->GetSwitch(s); };
  if (on(kSwitchSolved)) {
    // Aside for good, still showing the time it was set to.
    solved_ = true;
    minuteHandIsMoving = true;
    clockObj->GetNode()->localPosition = targetPos->localPosition;
    minuteHand->rotation = kHalfPast;
    hourHand->rotation = HourHandAngle(kAnswerHour, 30);
  }
  if (on(kSwitchPaperTaken)) paperObj->GetNode()->SetActive(false);

  face_->onPress = [this] { OnPress(); };
  face_->onRelease = [this] { OnUnPress(); };
  bindings_.emplace_back(paperObj, paperObj->AddListener([this] { GetPaper(); }));
}

void ClockGame::OnDestroy() {
  for (auto& [b, id] : bindings_) b->RemoveListener(id);
  bindings_.clear();
  if (face_) face_->onPress = face_->onRelease = nullptr;
  PanelBase::OnDestroy();
}

void ClockGame::OnPress() {
  if (Busy()) return;
  isPress = true;
}

void ClockGame::OnUnPress() {
  if (!isPress) return;
  isPress = false;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->GetSwitch(kSwitchUsable) && !Busy()) CheckTime();
}

void ClockGame::Update(float) {
  if (!isPress || minuteHandIsMoving || !face_ || Busy()) return;
  Step(face_->pointer);
}

void ClockGame::Step(Vec2 pointer) {
  Vec2 from = pointer - middlePoint->WorldPosition();
  if (from.Length() < kPivotRadius) return;
  minuteHandIsMoving = true;
  float a = VectorAngle(from, minuteHandVector);

  int step = 0;
  bool crossedTwelve = RightHalf(a) != RightHalf(pastAngle) && std::fabs(a) < kCrossWindow;
  if (a < pastAngle) step = crossedTwelve && isStart ? 1 : 0;
  else if (a > pastAngle) step = crossedTwelve ? -1 : 0;

  Tw::LocalRotate(minuteHand, a, kStepTurn).OnComplete([this] {
    if (!solved_) minuteHandIsMoving = false;
  }, Life());

  // The hour hand follows the minute hand as it stood before this turn. The
  // hand's angle counts from 0 up to (not including) 360, so at twelve it is
  // minute 0 of the hour, not minute 60.
  double shown = std::fmod(static_cast<double>(minuteHand->rotation), 360.0);
  if (shown < 0) shown += 360.0;
  int handMinute = static_cast<int>(std::floor((360.0 - shown) / 6.0)) % 60;
  hourHand->rotation = HourHandAngle(hours, handMinute);

  minutes = MinuteOf(a);
  if (step != 0) {
    hours = (hours + step + 12) % 12;
    minutes = step > 0 ? 0 : 59;
  }
  pastAngle = a;
  isStart = true;
}

void ClockGame::CheckTime() {
  // One success per opening: a release during the slide must not start it
  // again.
  if (solved_) return;
  if (hours != kAnswerHour || minutes < kAnswerMinMinute || minutes > kAnswerMaxMinute) return;
  solved_ = true;
  minuteHandIsMoving = true;
  SetBusy(true);
  Tw::Kill(minuteHand);  // the last step's turn ends here, without its callback
  Node* clock = clockObj->GetNode();
  Vec2 aside = targetPos->localPosition;
  Tw::LocalRotate(hourHand, HourHandAngle(kAnswerHour, 30), kSettleTurn);
  Tw::LocalRotate(minuteHand, kHalfPast, kSettleTurn).OnComplete([this, clock, aside] {
    if (GameManager* gm = GameManager::Instance) gm->SetSwitch(kSwitchSolved, true);
    Log::Info("完成");
    AudioController::PlayEffect("移动");
    Tw::Move(clock, aside, kSlide).OnComplete([] {
      AudioController::PlayEffect("关门");
      if (GameManager* gm = GameManager::Instance) {
        VariableData progress;
        progress.value = kProgressOnSolve;
        progress.type = 0;
        gm->SetVariable(kProgressVariable, progress);
        gm->SetSwitch(kSwitchPaperReady, true);
        gm->SetSwitch(kSwitchTickOff, false);
      }
      SetBusy(false);
    }, Life());
  }, Life());
}

void ClockGame::GetPaper() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->GetSwitch(kSwitchPaperReady) || Busy()) return;
  SetBusy(true);
  Node* sheet = paperObj->GetNode();
  auto taken = [sheet] {
    sheet->SetActive(false);
    if (GameManager* g = GameManager::Instance) {
      g->AddItem(kItemPaper, 1);
      g->SetSwitch(kSwitchPaperTaken, true);
    }
    SetBusy(false);
  };
  if (Image* image = sheet->Get<Image>()) Tw::Fade(image, 0, kPaperFade).OnComplete(taken, Life());
  else taken();
}

}  // namespace yh
