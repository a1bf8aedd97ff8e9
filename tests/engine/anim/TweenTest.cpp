/*
 * Checks tweens, sequences and the manager that moves them, by stepping Update by hand and
 * comparing node and widget values with ones worked out beforehand. Tw calls make the tweens and
 * return handles; the manager owns the time, so nothing moves between updates unless a handle or
 * the manager is told to complete. Tests that compare an exact value partway set a linear ease,
 * because the default OutQuad would give other numbers. Callbacks mostly add to counters, which
 * show both that they ran and that they did not run twice. The last test uses a real Engine next
 * to a separate manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/text/TextLayout.h"

namespace yh {
namespace {

// A detached tree driven by a manager of its own (no engine involved).
struct TweenFixture : ::testing::Test {
  // As the newest manager it receives what Tw starts on the detached node. Declared first, it is
  // destroyed last, after the node its tweens point at.
  TweenManager tweens;
  std::unique_ptr<Node> node = std::make_unique<Node>("Target");
  // The widgets belong to node, so they must be declared after it: members are initialised in this
  // order. Both pointers dangle once a test resets node.
  Image* image = node->AddComponent<Image>();
  Text* label = node->AddComponent<Text>();

  // Covers the given time in steps of dt, rounding up to whole steps. The 1e-4 keeps rounding
  // errors in t from adding one more: Run(0.2f) makes two updates, not three.
  void Run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) tweens.Update(dt);
  }
};

using TweenTest = TweenFixture;

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndDefaultIsOutQuad) {
  // Walks the enum by number, so the curves must stay consecutive between Linear and InOutBounce;
  // one added outside that range would not be checked.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-4);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-4);
    float mid = EaseValue(static_cast<Ease>(e), 0.5f);
    EXPECT_TRUE(std::isfinite(mid));
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // OutQuad at half time is 1 - (1 - 0.5) * (1 - 0.5) = 0.75; InOutCubic is symmetric and so is at
  // 0.5.
  EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-5);
  EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.5f), 0.5f, 1e-5);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);   // Back pulls back first
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);  // and overshoots at the end
}

TEST_F(TweenTest, ZeroDurationAppliesEndAndCompletesInTheNextUpdate) {
  struct Case {
    const char* name;
    std::function<Tween(TweenFixture&)> start;
    std::function<bool(TweenFixture&)> atEnd;
  };
  // The end values are compared with ==, so they must be set and not merely approached. The fill
  // case has a negative duration, which has to act like zero.
  const std::vector<Case> cases = {
      {"fade", [](TweenFixture& f) { return Tw::Fade(f.image, 0.25f, 0); },
       [](TweenFixture& f) { return f.image->color.a == 0.25f; }},
      {"move", [](TweenFixture& f) { return Tw::Move(f.node.get(), {30, -40}, 0); },
       [](TweenFixture& f) { return f.node->localPosition == Vec2{30, -40}; }},
      {"rotate", [](TweenFixture& f) { return Tw::LocalRotate(f.node.get(), 90, 0); },
       [](TweenFixture& f) { return f.node->rotation == 90; }},
      {"scaleY", [](TweenFixture& f) { return Tw::ScaleY(f.node.get(), 3, 0); },
       [](TweenFixture& f) { return f.node->scale == Vec2{1, 3}; }},
      {"fill", [](TweenFixture& f) { return Tw::Fill(f.image, 0, -1); },
       [](TweenFixture& f) { return f.image->fillAmount == 0; }},
      {"text", [](TweenFixture& f) { return Tw::TextReveal(f.label, "你好", 0); },
       [](TweenFixture& f) { return f.label->text == "你好" && f.label->visibleCharacters == -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    // OnComplete is attached after the tween is made, which works only because even a tween of no
    // length waits for an update.
    c.start(*this).OnComplete([&] { ++done; });
    tweens.Update(0);  // even a frame of no time finishes it
    EXPECT_TRUE(c.atEnd(*this));
    EXPECT_EQ(done, 1);
    tweens.Update(0.1f);
    EXPECT_EQ(done, 1);
  }
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionRunsOnceOnTheUpdateThatReachesTheEnd) {
  int done = 0;
  // Steps of 0.25 add up without rounding: three leave x at 75 with nothing completed, and the
  // fourth lands on 1 s.
  Tween t = Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  for (int i = 0; i < 3; ++i) tweens.Update(0.25f);
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(node->localPosition.x, 75, 1e-3);
  tweens.Update(0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(node->localPosition.x, 100);
  EXPECT_FALSE(t.IsValid());
  t.Complete();  // a dead handle does nothing
  t.Kill(true);
  tweens.Update(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillRunsNoCallbackUnlessAskedToComplete) {
  int a = 0, b = 0;
  Tween ta = Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++a; });
  Tween tb = Tw::Fade(image, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++b; });
  tweens.Update(0.5f);
  ta.Kill();
  tb.Kill(true);
  EXPECT_NEAR(node->localPosition.x, 50, 1e-3);  // left where it was
  EXPECT_FLOAT_EQ(image->color.a, 0);            // jumped to its end
  // Another second would have finished both tweens, so a callback still waiting in either would
  // show up in the counts.
  tweens.Update(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, KillAllWithoutCompletingRunsNoneAndWithCompletingRunsEachOnce) {
  int done = 0;
  // Registers four callbacks, one on each tween and two on the sequence. The earliest is due after
  // 1 s, so the 0.1 s update before each KillAll runs none of them.
  auto startThree = [&] {
    Tw::MoveX(node.get(), 100, 1).OnComplete([&] { ++done; });
    Tw::Fade(image, 0, 2).OnComplete([&] { ++done; });
    Tw::NewSequence().AppendInterval(1).AppendCallback([&] { ++done; }).OnComplete([&] { ++done; });
  };
  startThree();
  tweens.Update(0.1f);
  tweens.KillAll();
  Run(3);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);

  node->localPosition = {};
  startThree();
  tweens.Update(0.1f);
  tweens.KillAll(true);
  EXPECT_EQ(done, 4);  // three completions and the sequence's own callback
  EXPECT_FLOAT_EQ(node->localPosition.x, 100);
  Run(3);
  EXPECT_EQ(done, 4);
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStillReadsTheStartAndRunsOnce) {
  node->localPosition = {5, 5};
  int done = 0, started = 0;
  // t is captured by reference, so by the time the callback runs it holds the handle of this very
  // tween.
  Tween t = Tw::Move(node.get(), {10, 20}, 3).OnStart([&] { ++started; }).OnComplete([&] {
    ++done;
    t.Complete();  // completing itself from its own completion is harmless
  });
  // No update has run, so Complete has to do the work of the first one too: OnStart still fires,
  // once.
  t.Complete();
  EXPECT_EQ(node->localPosition, (Vec2{10, 20}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(done, 1);
  tweens.Update(5);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillByIdLeavesTheOthers) {
  Node other("Other");
  // The two tweens share an id but not a target, and both loop without end, so neither can finish
  // before KillById counts them.
  Tw::LocalRotate(node.get(), 20, 1).SetLoops(-1, LoopType::Yoyo).SetId("Shake");
  Tw::ShakePosition(&other, 1, {5, 5}).SetLoops(-1).SetId("Shake");
  Tween keep = Tw::Fade(image, 0, 1).SetId("Fade");
  tweens.Update(0.3f);
  EXPECT_EQ(Tw::KillById("Shake"), 2);
  EXPECT_TRUE(keep.IsValid());
  // Read after the kill, so that the next update shows whether anything still turns the node.
  float rotation = node->rotation;
  tweens.Update(0.3f);
  EXPECT_EQ(node->rotation, rotation);
  EXPECT_LT(image->color.a, 1);
  EXPECT_EQ(Tw::KillById("Shake"), 0);
}

TEST_F(TweenTest, KillByNodeCoversItsWidgetsAndKillByWidgetOnlyThatWidget) {
  Tw::Fade(image, 0, 1);
  Tw::Fade(label, 0, 1);
  Tw::Move(node.get(), {1, 1}, 1);
  // The label's own fade goes first; the node's kill then finds the two that are left, its move
  // and the image's fade.
  EXPECT_EQ(Tw::Kill(static_cast<const Component*>(label)), 1);
  EXPECT_EQ(Tw::Kill(node.get()), 2);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsReachTheTargetAtEachTurnAndEndBackAtTheStart) {
  int done = 0;
  Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
  struct Step {
    float dt, x;
  };
  // The probes fall at 0.5, 1, 1.25 and 1.5 s. The first loop reaches 100 at 1 s, and the second
  // is on its way back at 75 and 50. At 2 s the tween ends on its start value, not on its target.
  for (Step s : {Step{0.5f, 50}, Step{0.5f, 100}, Step{0.25f, 75}, Step{0.25f, 50}}) {
    tweens.Update(s.dt);
    EXPECT_NEAR(node->localPosition.x, s.x, 1e-3);
  }
  EXPECT_EQ(done, 0);
  tweens.Update(0.5f);
  EXPECT_NEAR(node->localPosition.x, 0, 1e-3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EndlessRestartLoopWrapsAndNeverCompletes) {
  int done = 0;
  Tw::Fade(image, 0, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; });
  // 41 steps of 0.25 s make ten whole passes and a quarter, so alpha has fallen from 1 to 0.75 in
  // the eleventh.
  Run(10.25f, 0.25f);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-3);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, RotationModes) {
  // The mid angle is compared modulo 360 but end as it stands: going the short way from 350 to 10
  // must finish on 10, not on 370.
  struct Case {
    float from, to;
    RotateMode mode;
    float mid, end;
  };
  const Case cases[] = {
      {0, 360, RotateMode::FastBeyond360, 180, 360},  // a real full turn
      {0, 720, RotateMode::FastBeyond360, 360, 720},
      {350, 10, RotateMode::Fast, 0, 10},             // through 0, not round by 180
      {10, 350, RotateMode::Fast, 0, 350},
      {0, 360, RotateMode::Fast, 360, 360},           // already there: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    node->rotation = c.from;
    Tw::LocalRotate(node.get(), c.to, 1, c.mode).SetEase(Ease::Linear);
    // Tells the two ways round apart. From 350 to 10 the short way passes 0, which is 180 away.
    // The long way would be at 316 after the first step, 136 away, and then come closer, so it
    // could not exceed the 150 tested below.
    float maxDistanceFrom180 = 0;
    for (int i = 0; i < 5; ++i) {
      tweens.Update(0.1f);
      // fmod keeps the sign of its argument, so 360 is added and the remainder taken again: -10
      // becomes 350.
      float wrapped = std::fmod(std::fmod(node->rotation, 360.f) + 360.f, 360.f);
      maxDistanceFrom180 = std::max(maxDistanceFrom180, std::fabs(wrapped - 180));
    }
    float midWrapped = std::fmod(std::fmod(node->rotation - c.mid, 360.f) + 360.f, 360.f);
    // An angle a hair below the expected one wraps to almost 360, so both ends of the range count
    // as a match.
    EXPECT_TRUE(midWrapped < 1e-2f || midWrapped > 360 - 1e-2f) << node->rotation;
    if (c.mode == RotateMode::FastBeyond360) {
      // Half way from 0 to 720 is 360, which wraps to 0 just like a node that never turned. Full
      // turns are therefore compared unwrapped as well.
      EXPECT_NEAR(node->rotation, c.mid, 1e-3);
    }
    if (c.mode == RotateMode::Fast && c.from != 0) {
      EXPECT_GT(maxDistanceFrom180, 150);  // the short way never comes near 180
    }
    Run(0.5f);
    EXPECT_NEAR(node->rotation, c.end, 1e-3);
  }
}

TEST_F(TweenTest, WorldRotateAccountsForTheParent) {
  Node* child = node->CreateChild("Child");
  node->rotation = 30;
  // The target is a world angle: under a parent turned by 30, a world rotation of 90 is a local
  // one of 60.
  Tw::Rotate(child, 90, 0.5f);
  Run(0.5f);
  EXPECT_NEAR(child->rotation, 60, 1e-3);
  EXPECT_NEAR(child->WorldRotation(), 90, 1e-3);
}

// Every character one unit wide: enough to see which glyphs a reveal shows.
class UnitFont : public FontMetrics {
 public:
  float Advance(char32_t, float, FontStyle) const override { return 1; }
  float LineHeight(float) const override { return 1; }
  float Ascent(float) const override { return 1; }
};

TEST_F(TweenTest, TextRevealCountsVisibleCharactersAndNeverShowsHalfATag) {
  label->text = "旧的";
  const std::string text = "<color=#ff0000>血</color>字<b>出现</b><i>了</i><size=40>!</size>";
  // The six are 血, 字, 出, 现, 了 and the exclamation mark; the tags around them take no turn.
  ASSERT_EQ(CountCharacters(text, true), 6);
  Tw::TextReveal(label, text, 1).SetEase(Ease::Linear);
  UnitFont font;
  TextSettings st;
  int last = 0;
  for (int i = 0; i < 9; ++i) {
    tweens.Update(0.1f);
    // The label holds the whole text with its tags from the first update on; only the count of
    // visible characters grows.
    EXPECT_EQ(label->text, text);
    ASSERT_GE(label->visibleCharacters, last);
    ASSERT_LE(label->visibleCharacters, 6);
    last = label->visibleCharacters;
    // Whatever is shown is whole characters: no part of a tag shows as text.
    st.visibleCharacters = last;
    int shown = 0;
    for (const LaidGlyph& g : LayoutText(text, st, font).glyphs) {
      if (!g.visible) continue;
      ++shown;
      EXPECT_TRUE(g.codePoint != '<' && g.codePoint != '>') << last;
    }
    EXPECT_EQ(shown, last);
  }
  EXPECT_EQ(last, 5);  // floor(0.9 * 6)
  EXPECT_GT(last, 0);
  tweens.Update(0.1f);
  // A finished reveal leaves -1 behind, not the count of 6.
  EXPECT_EQ(label->visibleCharacters, -1);
}

// The reveal counts what the label shows: a tag the layout does not accept
// (unknown, malformed, or closing nothing) is text and takes its turn.
TEST_F(TweenTest, TextRevealCountsMalformedTagsAsTheLabelShowsThem) {
  struct Case {
    const char* text;
    int shown;  // characters the label draws
  };
  const Case cases[] = {
      {"abc", 3},
      {"<b>你</b>好", 2},
      {"<color=#fff000>红</color>", 1},
      {"<size=20>大</size>小", 2},
      {"a<u>b", 5},                 // unknown tag
      {"<color>x</color>", 16},     // a colour needs a value, so neither tag is one
      {"<color=anything>x", 17},    // not a colour
      {"<color=#GG0000>x", 16},
      {"<size=-3>x", 10},
      {"x</b>", 5},                 // closes nothing
      {"x</b", 4},                  // unclosed
  };
  UnitFont font;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(LayoutText(c.text, TextSettings{}, font).characterCount, c.shown);
    Tw::TextReveal(label, c.text, 1).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    // Integer division rounds down as the reveal does: with 5 characters, half time shows 2.
    EXPECT_EQ(label->visibleCharacters, c.shown / 2);
    tweens.Update(0.49f);
    // Just before the end one character is still missing: 17 * 0.99 is 16.83, so 16 show.
    EXPECT_EQ(label->visibleCharacters, static_cast<int>(0.99f * c.shown));
    // Takes the time past 1 s, so the reveal is over before the next case starts one on the same
    // label.
    tweens.Update(0.02f);
    EXPECT_EQ(label->visibleCharacters, -1);
  }
  // Without rich text every tag is text.
  Tw::TextReveal(label, "<b>x</b>", 1, false).SetEase(Ease::Linear);
  // As plain text "<b>x</b>" has 8 characters, so 4 show at half time. Read as rich text it would
  // have one, and none would show yet.
  tweens.Update(0.5f);
  EXPECT_EQ(label->visibleCharacters, 4);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  int done = 0;
  Tw::Move(node.get(), {100, 0}, 1).OnComplete([&] { ++done; });
  Tw::Fade(image, 0, 1).OnComplete([&] { ++done; });
  Sequence s = Tw::NewSequence();
  // Adding 10 tells the callbacks apart in one total: 10 is this one alone, while 11 or 12 would
  // mean that a tween with a dead target had reported completion.
  s.Append(Tw::ScaleY(node.get(), 2, 1)).AppendCallback([&] { done += 10; });
  tweens.Update(0.5f);
  node.reset();  // frees the node and its widgets; the tweens must not touch them
  Run(2);
  EXPECT_EQ(done, 10);  // the sequence itself goes on; its dead tween is skipped
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackWithDeadOwnerIsSkipped) {
  auto owner = std::make_unique<Lifetime>();
  int done = 0;
  Tw::Fade(image, 0, 0.2f).OnComplete([&] { ++done; }, owner->Ref());
  // This callback is due at time 0, but nothing runs before the first update, and by then the
  // owner is gone.
  Tw::NewSequence().AppendCallback([&] { ++done; }, owner->Ref());
  owner.reset();
  Run(1);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(image->color.a, 0);  // the tween itself still ran
}

TEST_F(TweenTest, LinkEndsTheTween) {
  Lifetime life;
  Tw::NewSequence().AppendInterval(1).SetLink(life.Ref());
  EXPECT_EQ(tweens.ActiveCount(), 1);
  life.End();
  // 0.1 s is far short of the sequence's 1 s, so only the ended link can have removed it.
  tweens.Update(0.1f);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteTweensAndFreeNodes) {
  auto victim = std::make_unique<Node>("Victim");
  int completedByOther = 0, followUpDone = 0;
  // Ten seconds is far more than the test runs, so this tween can complete only because the
  // callback below completes it.
  Tween longOne = Tw::MoveX(node.get(), 50, 10).OnComplete([&] { ++completedByOther; });
  Tween doomed = Tw::MoveY(victim.get(), 50, 10).OnComplete([&] { FAIL() << "killed tween completed"; });
  // Declared before it is assigned, so that the callback can capture it by reference and reach its
  // own tween.
  Tween self;
  self = Tw::Fade(image, 0, 0.2f).OnComplete([&] {
    // All of this happens inside tweens.Update, so the manager must cope with tweens being killed,
    // completed and added, and with a target being freed, while it is working through them.
    doomed.Kill();
    victim.reset();
    longOne.Complete();
    self.Kill();  // already finishing: no effect
    Tw::Fade(image, 1, 0.2f).OnComplete([&] { ++followUpDone; });
  });
  Run(0.2f);
  EXPECT_EQ(completedByOther, 1);
  EXPECT_FLOAT_EQ(node->localPosition.x, 50);
  EXPECT_EQ(followUpDone, 0);  // made during the update: it moves from the next one
  Run(0.3f);
  EXPECT_EQ(followUpDone, 1);
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(TweenTest, SequenceInsertsIntervalsAndCallbacks) {
  std::vector<std::string> order;
  Sequence s = Tw::NewSequence();
  s.Append(Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear))  // 0..1
      .AppendInterval(0.5f)                                          // 1..1.5
      .AppendCallback([&] { order.push_back("after interval"); })    // 1.5
      .Append(Tw::MoveY(node.get(), 40, 1).SetEase(Ease::Linear)) // 1.5..2.5
      .Insert(0.5f, Tw::Fade(image, 0, 1).SetEase(Ease::Linear))  // 0.5..1.5
      .InsertCallback(0, [&] { order.push_back("at 0"); })
      .InsertCallback(1, [&] { order.push_back("at 1"); })
      .OnStart([&] { order.push_back("start"); })
      .OnComplete([&] { order.push_back("complete"); });
  // dt is the step taken first; x, y and alpha are the values expected after it.
  struct Probe {
    float dt, x, y, alpha;
  };
  // The probes fall at 0.5, 1, 1.5, 2 and 2.5 s. The inserted fade overlaps the first move and the
  // interval, so at 1 s x has arrived while alpha is only half way.
  const Probe probes[] = {
      {0.5f, 50, 0, 1}, {0.5f, 100, 0, 0.5f}, {0.5f, 100, 0, 0}, {0.5f, 100, 20, 0}, {0.5f, 100, 40, 0},
  };
  for (const Probe& p : probes) {
    tweens.Update(p.dt);
    EXPECT_NEAR(node->localPosition.x, p.x, 1e-3);
    EXPECT_NEAR(node->localPosition.y, p.y, 1e-3);
    EXPECT_NEAR(image->color.a, p.alpha, 1e-3);
  }
  // Callbacks run by their place on the timeline, not in the order they were added: "at 0" was
  // added after "after interval" and still runs before it.
  EXPECT_EQ(order, (std::vector<std::string>{"start", "at 0", "at 1", "after interval", "complete"}));
  EXPECT_FLOAT_EQ(s.Duration(), 0);  // dead handle
}

TEST_F(TweenTest, SequenceCrossedInOneLargeStepKeepsTimelineOrder) {
  std::vector<std::string> seen;
  Tw::NewSequence()
      .Append(Tw::MoveX(node.get(), 10, 1))
      .AppendCallback([&] { seen.push_back("x=" + std::to_string(int(node->localPosition.x))); })
      .Append(Tw::MoveX(node.get(), 30, 1))
      .AppendCallback([&] { seen.push_back("x=" + std::to_string(int(node->localPosition.x))); });
  // One update crosses the whole 2 s sequence. Each callback must still find x where the move
  // before it ended, so the sequence may not finish all its moves first and run the callbacks
  // afterwards.
  tweens.Update(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"x=10", "x=30"}));
}

TEST_F(TweenTest, SequenceLoopsPauseAndPlay) {
  int calls = 0, done = 0;
  Sequence s = Tw::NewSequence()
                   .Append(Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++calls; })
                   .SetLoops(3, LoopType::Restart)
                   .OnComplete([&] { ++done; });
  tweens.Update(1.5f);  // second pass, restarted from 0
  EXPECT_NEAR(node->localPosition.x, 50, 1e-3);
  EXPECT_EQ(calls, 1);
  s.Pause();
  Run(2);
  EXPECT_NEAR(node->localPosition.x, 50, 1e-3);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  // Three passes take 3 s, and 1.5 s were played before the pause. The 2 s spent paused do not
  // count, so this ends exactly the third pass.
  Run(1.5f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(node->localPosition.x, 100);
}

TEST_F(TweenTest, YoyoSequenceComesBack) {
  Tw::NewSequence().Append(Tw::MoveX(node.get(), 100, 1).SetEase(Ease::Linear))
      .Append(Tw::MoveY(node.get(), 100, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  tweens.Update(2);
  EXPECT_EQ(node->localPosition, (Vec2{100, 100}));
  // The first pass took 2 s, so this is 0.5 s into the way back. The timeline runs in reverse: y
  // returns first, while x waits at 100 until y is home.
  tweens.Update(0.5f);
  EXPECT_NEAR(node->localPosition.y, 50, 1e-3);
  EXPECT_NEAR(node->localPosition.x, 100, 1e-3);
  tweens.Update(1.5f);
  EXPECT_NEAR(node->localPosition.x, 0, 1e-3);
  EXPECT_NEAR(node->localPosition.y, 0, 1e-3);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItStarts) {
  node->localPosition = {0, 0};
  Tw::MoveX(node.get(), 100, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  tweens.Update(0.4f);
  node->localPosition.x = 20;  // moved by someone else before the tween starts
  tweens.Update(0.1f);
  // The delay ended with the update before, so this is half of the move: from 20 to 100 that is
  // 60. A start value read when the tween was made would give 50.
  tweens.Update(0.5f);
  EXPECT_NEAR(node->localPosition.x, 60, 1e-3);  // from 20, read at the start
}

TEST_F(TweenTest, NextChangeInFollowsPlayingTweensTheirDelaysAndPauses) {
  // NextChangeIn gives the seconds until a tween will next move something: 0 while one is moving,
  // infinity when none is due.
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(tweens.NextChangeIn(), inf);  // nothing at all
  Tween late = Tw::MoveX(node.get(), 10, 1).SetDelay(2);
  Tween later = Tw::Fade(image, 0, 1).SetDelay(3);
  EXPECT_FLOAT_EQ(tweens.NextChangeIn(), 2);  // both still wait: the nearer one
  tweens.Update(0.5f);
  EXPECT_FLOAT_EQ(tweens.NextChangeIn(), 1.5f);
  late.Pause();
  // Only the fade counts now: 0.5 s of its 3 s delay have passed, which leaves 2.5.
  EXPECT_FLOAT_EQ(tweens.NextChangeIn(), 2.5f);  // a paused tween draws nothing new
  later.Pause();
  EXPECT_EQ(tweens.NextChangeIn(), inf);
  EXPECT_EQ(tweens.ActiveCount(), 2);  // paused, not gone
  late.Play();
  // late had waited 0.5 s of its 2 s before the pause, so another 1.5 s ends its delay.
  tweens.Update(1.5f);
  EXPECT_EQ(tweens.NextChangeIn(), 0);  // moving now
  Sequence seq = Tw::NewSequence();  // nested tweens answer through their sequence
  seq.Append(Tw::ScaleY(node.get(), 2, 1));
  late.Kill();
  // late is dead and later is still paused, so the 0 can come only from the sequence.
  EXPECT_EQ(tweens.NextChangeIn(), 0);
  seq.Kill();
  EXPECT_EQ(tweens.NextChangeIn(), inf);
  Tween loop = Tw::LocalRotate(node.get(), 90, 1).SetLoops(-1);  // endless: always changing
  Run(5);
  EXPECT_EQ(tweens.NextChangeIn(), 0);
  loop.Kill();
  EXPECT_EQ(tweens.NextChangeIn(), inf);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndEndsOnTheLast) {
  node->localPosition = {0, 0};
  const std::vector<Vec2> points = {{100, 0}, {100, 100}, {0, 100}};
  Tw::Path(node.get(), points, 3).SetEase(Ease::Linear);
  // The smallest distance to each point seen so far, starting from a value larger than any in this
  // test.
  std::vector<float> nearest(points.size(), 1e9f);
  for (int i = 0; i < 300; ++i) {
    tweens.Update(0.01f);
    for (std::size_t k = 0; k < points.size(); ++k) {
      Vec2 d = node->localPosition - points[k];
      nearest[k] = std::min(nearest[k], std::sqrt(d.x * d.x + d.y * d.y));
    }
  }
  // The straight lines between the points alone are 300 long, so a step covers a unit or more on
  // average and may skip over an inner point. Within 2 units counts as passing through; the last
  // point must be hit exactly.
  for (float d : nearest) EXPECT_LT(d, 2.f);
  EXPECT_EQ(node->localPosition, (Vec2{0, 100}));
}

TEST_F(TweenTest, JumpArcsAndLands) {
  node->localPosition = {0, 0};
  // Two jumps of height 50 share 200 units and 1 s, so each covers 100 in 0.5 s and the first
  // peaks at 0.25 s with x at 50.
  Tw::Jump(node.get(), {200, 0}, 50, 2, 1).SetEase(Ease::Linear);
  tweens.Update(0.25f);  // top of the first jump
  EXPECT_NEAR(node->localPosition.x, 50, 1e-3);
  EXPECT_NEAR(node->localPosition.y, 50, 1e-3);
  tweens.Update(0.25f);  // between the jumps
  EXPECT_NEAR(node->localPosition.y, 0, 1e-3);
  tweens.Update(0.5f);
  EXPECT_EQ(node->localPosition, (Vec2{200, 0}));
}

TEST_F(TweenTest, ShakesStayWithinStrengthEndWhereTheyBeganAndRepeatWithTheSameSeed) {
  // Runs both shakes from the same start on the given generator and returns the position after
  // each step, so that two runs can be compared.
  auto record = [&](std::mt19937& rng) {
    tweens.SetRandom(&rng);
    node->localPosition = {10, 10};
    node->rotation = 5;
    Tw::ShakePosition(node.get(), 0.5f, {8, 4}, 10, 90, /*snapping=*/true);
    Tw::ShakeRotation(node.get(), 0.5f, 15);
    std::vector<Vec2> trail;
    for (int i = 0; i < 5; ++i) {
      tweens.Update(0.1f);
      trail.push_back(node->localPosition);
      // Snapping to whole units can move a value by up to half a unit, so the strengths of 8 and 4
      // are checked as 8.5 and 4.5.
      EXPECT_LE(std::fabs(node->localPosition.x - 10), 8.5f);
      EXPECT_LE(std::fabs(node->localPosition.y - 10), 4.5f);
      EXPECT_LE(std::fabs(node->rotation - 5), 15.01f);
      EXPECT_EQ(node->localPosition.x, std::round(node->localPosition.x));  // snapped
    }
    // Five steps of 0.1 s use up the 0.5 s, so both shakes must have put back what they found.
    EXPECT_EQ(node->localPosition, (Vec2{10, 10}));
    EXPECT_FLOAT_EQ(node->rotation, 5);
    return trail;
  };
  // Two generators with one seed. Running a twice would carry on its sequence, and the second
  // trail would differ.
  std::mt19937 a(7), b(7);
  auto first = record(a);
  auto second = record(b);
  EXPECT_EQ(first, second);
  // Two shakes that never moved would also match each other, so at least one position must differ
  // from the start.
  bool moved = false;
  for (Vec2 p : first) moved |= !(p == Vec2{10, 10});
  EXPECT_TRUE(moved);
}

TEST_F(TweenTest, ColourScaleAnchoredMoveAndCanvasGroup) {
  auto* group = node->AddComponent<CanvasGroup>();
  Node* child = node->CreateChild("Child");
  Tw::Color(image, {1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
  Tw::Scale(node.get(), {3, 3}, 1).SetEase(Ease::Linear);
  Tw::AnchorMove(child, {40, 20}, 1).SetEase(Ease::Linear);
  Tw::Fade(group, 0, 1).SetEase(Ease::Linear);
  tweens.Update(0.5f);
  // Green goes from 1 to 0 and is at 0.5 half way; alpha goes from 1 to 0.5 and is at 0.75.
  EXPECT_NEAR(image->color.g, 0.5f, 1e-4);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-4);
  EXPECT_NEAR(node->scale.x, 2, 1e-4);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  tweens.Update(0.5f);
  EXPECT_NEAR(child->AnchoredPosition().x, 40, 1e-3);
  EXPECT_NEAR(child->AnchoredPosition().y, 20, 1e-3);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, MissingTargetIsLoggedAndGivesADeadHandle) {
  ScopedLogCapture capture;
  // The cast says which Fade is meant. SetId and OnComplete are then chained on a dead handle,
  // which must be harmless, since callers chain without checking.
  Tween t = Tw::Fade(static_cast<Image*>(nullptr), 0, 1).SetId("x").OnComplete([] {});
  EXPECT_FALSE(t.IsValid());
  EXPECT_TRUE(capture->Contains(LogLevel::Error, "no target"));
  tweens.Update(1);
}

// The one interface finds the target's manager: a node in an engine tweens
// on that engine's, however many managers came after it; a call with no
// target (a sequence, an id) goes to the newest.
TEST(TweenInterface, ATargetsTweensRunOnItsEnginesManagerAndTargetlessCallsOnTheNewest) {
  Engine engine;
  Node* inEngine = engine.Root().CreateChild("InEngine");
  Image* image = inEngine->AddComponent<Image>();
  // Made after the engine and so after the engine's own manager, which makes it the one that calls
  // without a target reach.
  TweenManager newest;
  Tw::MoveX(inEngine, 100, 1).SetId("Walk");
  Tw::Fade(image, 0, 1);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 2);
  EXPECT_EQ(newest.ActiveCount(), 0);
  EXPECT_EQ(Tw::KillById("Walk"), 0);  // not the newest manager's
  EXPECT_EQ(Tw::Kill(inEngine), 2);     // the node's widgets' tweens too
  Tw::NewSequence().AppendInterval(1);
  EXPECT_EQ(newest.ActiveCount(), 1);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace yh
