// The mask manager driven through the bus, as the stage and the dialogue
// drive it, on the simulated clock with the game's own mask template: the
// fades, the eyelid timelines, the busy flag, the mask text and its taps,
// overlapping requests, and callbacks that destroy things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bus/Bus.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/StageManager.h"
#include "support/Harness.h"
#include "support/Busy.h"
#include "ui/MaskManager.h"

namespace yh {
namespace {

class MaskTest : public ::testing::Test {
 protected:
  MaskTest() : h(YOUHE_SOURCE_DIR "/assets") {
    test::HoldBusy(false);
    MaskManager::Register(h.GetEngine().Templates());
    Node* n = h.Instantiate("MaskManager");
    mask = n ? n->Get<MaskManager>() : nullptr;
    if (!mask) ADD_FAILURE() << "no mask manager";
  }
  ~MaskTest() override { test::HoldBusy(false); }

  void Send(const ShowMask& m) { Bus::Instance().Send(m); }
  void Send(const HideMask& m) { Bus::Instance().Send(m); }
  void Send(const ShowMaskText& m) { Bus::Instance().Send(m); }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }
  bool MaskOn() const { return mask->maskImg->GetNode()->ActiveSelf(); }
  bool EyelidShown() const { return mask->eyelid->ActiveSelf(); }
  float UpperOffset() const { return mask->upperEyelid->localPosition.y - mask->upperPos.y; }
  float LowerOffset() const { return mask->lowerEyelid->localPosition.y - mask->lowerPos.y; }
  void Cover() {
    Send(ShowMask{});
    h.Advance(0.3f);
    ASSERT_TRUE(MaskOn());
  }

  test::LoneStage lone;  // the busy flag's authority: no stage runs here
  test::Harness h;
  MaskManager* mask = nullptr;
  std::vector<std::string> log;
};

TEST_F(MaskTest, ThePlainMaskFadesInThenOutAroundItsCallbacks) {
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(MaskOn());
  Send(ShowMask{Note("covered")});
  EXPECT_TRUE(stage_access::Busy());
  EXPECT_TRUE(MaskOn());
  h.Advance(0.125f);
  EXPECT_NEAR(mask->maskImg->color.a, 0.5f, 0.08f) << "linear fade over 0.25 s";
  EXPECT_TRUE(log.empty());
  h.Advance(0.15f);
  EXPECT_EQ(log, std::vector<std::string>{"covered"});
  EXPECT_FLOAT_EQ(mask->maskImg->color.a, 1.f);

  Send(HideMask{Note("uncovered")});
  h.Advance(0.2f);
  EXPECT_TRUE(MaskOn());
  EXPECT_TRUE(stage_access::Busy()) << "cleared only when the mask is off";
  h.Advance(0.1f);
  EXPECT_FALSE(MaskOn());
  EXPECT_FALSE(stage_access::Busy());
  EXPECT_EQ(log.back(), "uncovered");
  EXPECT_TRUE(h.Log().Contains("ShowMask"));
  EXPECT_TRUE(h.Log().Contains("HideMask"));
}

TEST_F(MaskTest, RequestsThatFindTheScreenAlreadyInThatStateOnlyRunTheirCallbacks) {
  ASSERT_NE(mask, nullptr);
  struct Case {
    const char* name;
    bool covered;     // the state before the request
    bool show;        // ShowMask, else HideMask
    bool eyes;        // isCloseEye / isOpenEye
    bool busyAfter;
  };
  const Case cases[] = {
      {"ShowMask while covered", true, true, false, true},
      {"ShowMask with eyes while covered", true, true, true, true},
      {"HideMask while uncovered", false, false, false, false},
      {"HideMask with eyes while uncovered", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.covered) Cover();
    test::HoldBusy(!c.busyAfter);
    log.clear();
    if (c.show)
      Send(ShowMask{Note("cb"), c.eyes});
    else
      Send(HideMask{Note("cb"), c.eyes});
    EXPECT_EQ(log, std::vector<std::string>{"cb"}) << "run inside the send";
    EXPECT_EQ(stage_access::Busy(), c.busyAfter);
    EXPECT_EQ(MaskOn(), c.covered);
    EXPECT_FALSE(EyelidShown()) << "no eyelids: the state wins";
    h.Advance(4.5f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(MaskOn(), c.covered);
    // Back to uncovered for the next case.
    if (c.covered) {
      Send(HideMask{});
      h.Advance(0.3f);
    }
  }
}

// Lid offsets from their rest positions: open is H/2 = 800, a third H/3 = 533.
struct LidSample {
  float t;
  float offset;  // the upper lid's; the lower one mirrors it
};

TEST_F(MaskTest, ClosingEyesFollowsItsTimelineThenTheMaskTakesOver) {
  ASSERT_NE(mask, nullptr);
  EXPECT_FLOAT_EQ(mask->upperEyelid->size.y, 1350.f);  // 1600 + 550 - 1600/2
  EXPECT_FLOAT_EQ(mask->lowerEyelid->size.x, 720.f);
  Send(ShowMask{Note("closed"), /*isCloseEye=*/true});
  EXPECT_TRUE(stage_access::Busy());
  EXPECT_TRUE(EyelidShown());
  EXPECT_FALSE(MaskOn()) << "the screen shows between the lids";
  const LidSample samples[] = {
      {0.25f, 200},   // from open to rest, half way with the default out-quad ease
      {1.0f, 0},      // hold at rest
      {1.75f, 400},   // to a third
      {2.75f, 533},   // hold
      {3.4f, 533},
      {3.75f, 133},   // the final close
      {3.95f, 0},
  };
  float now = 0;
  for (const LidSample& s : samples) {
    h.Advance(s.t - now);
    now = s.t;
    SCOPED_TRACE(s.t);
    EXPECT_NEAR(UpperOffset(), s.offset, 15);
    EXPECT_NEAR(LowerOffset(), -s.offset, 15);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(MaskOn());
  }
  h.Advance(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_TRUE(MaskOn());
  EXPECT_FLOAT_EQ(mask->maskImg->color.a, 1.f);
  EXPECT_FALSE(EyelidShown());
  EXPECT_FLOAT_EQ(UpperOffset(), 0);
  EXPECT_FLOAT_EQ(LowerOffset(), 0);
  EXPECT_TRUE(h.Log().Contains("CloseEye"));
  EXPECT_TRUE(h.Log().Contains("Callback"));
}

TEST_F(MaskTest, OpeningEyesFollowsItsTimelineAndLeavesTheBusyFlagToItsCallback) {
  ASSERT_NE(mask, nullptr);
  Cover();
  Send(HideMask{Note("opened"), /*isOpenEye=*/true});
  EXPECT_FALSE(MaskOn()) << "the lids take over the covering at once";
  EXPECT_TRUE(EyelidShown());
  const LidSample samples[] = {
      {0.25f, 400}, {1.0f, 533}, {1.75f, 133}, {2.75f, 0}, {3.4f, 0}, {3.75f, 600}, {3.95f, 800},
  };
  float now = 0;
  for (const LidSample& s : samples) {
    h.Advance(s.t - now);
    now = s.t;
    SCOPED_TRACE(s.t);
    EXPECT_NEAR(UpperOffset(), s.offset, 15);
    EXPECT_NEAR(LowerOffset(), -s.offset, 15);
    EXPECT_TRUE(log.empty());
  }
  h.Advance(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"opened"});
  EXPECT_FALSE(EyelidShown());
  EXPECT_FALSE(MaskOn());
  EXPECT_FLOAT_EQ(UpperOffset(), 0) << "back at rest for the next time";
  EXPECT_TRUE(stage_access::Busy()) << "an eye opening does not clear the busy flag";
  EXPECT_TRUE(h.Log().Contains("OpenEye"));

  // Uncovered now: the next plain HideMask clears it.
  Send(HideMask{});
  EXPECT_FALSE(stage_access::Busy());
}

TEST_F(MaskTest, ASecondShowMaskWhileTheFirstRunsLosesNoCallback) {
  ASSERT_NE(mask, nullptr);
  // During a fade-in the screen already counts as covered.
  Send(ShowMask{Note("first")});
  h.Advance(0.1f);
  Send(ShowMask{Note("second")});
  EXPECT_EQ(log, std::vector<std::string>{"second"});
  h.Advance(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
  Send(HideMask{});
  h.Advance(0.3f);

  // Closing eyes while closing: one movement, both callbacks when the lids meet.
  log.clear();
  Send(ShowMask{Note("close1"), true});
  h.Advance(1.0f);
  Send(ShowMask{Note("close2"), true});
  h.Advance(2.9f);
  EXPECT_TRUE(log.empty());
  h.Advance(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"close1", "close2"}));
  EXPECT_TRUE(MaskOn());
  EXPECT_FALSE(EyelidShown());
}

TEST_F(MaskTest, OpeningEyesWhileTheyStillCloseFinishesTheCloseFirst) {
  ASSERT_NE(mask, nullptr);
  Send(ShowMask{Note("closed"), true});
  h.Advance(1.0f);
  // A plain ShowMask meanwhile fades the mask in over the closing lids...
  Send(ShowMask{Note("faded")});
  h.Advance(0.3f);
  EXPECT_EQ(log, std::vector<std::string>{"faded"});
  // ...so an eye opening is asked for while the lids are still closing.
  Send(HideMask{Note("opened"), true});
  EXPECT_EQ(log, (std::vector<std::string>{"faded", "closed"}));
  EXPECT_TRUE(EyelidShown());
  h.Advance(4.1f);
  EXPECT_EQ(log.back(), "opened");
  EXPECT_FALSE(MaskOn()) << "the player is not left behind a black screen";
  EXPECT_FALSE(EyelidShown());
}

TEST_F(MaskTest, MaskTextRevealsThenTheSecondTapContinues) {
  ASSERT_NE(mask, nullptr);
  // As the dialogue sends them: a plain ShowMask, at once the text.
  Send(ShowMask{});
  Send(ShowMaskText{"河水很冷。", Note("continue")});
  EXPECT_TRUE(mask->maskText->GetNode()->ActiveSelf()) << "shown right away";
  h.Frame();
  EXPECT_LT(mask->maskImg->color.a, 1.f) << "the mask still fades in under it";
  EXPECT_FALSE(mask->showTextFinish);

  ASSERT_TRUE(h.Tap("MaskBtn"));  // completes the reveal
  EXPECT_TRUE(mask->showTextFinish);
  EXPECT_EQ(mask->maskText->text, "河水很冷。");
  EXPECT_EQ(mask->maskText->visibleCharacters, -1);
  EXPECT_TRUE(log.empty());

  ASSERT_TRUE(h.Tap("MaskBtn"));
  EXPECT_EQ(log, std::vector<std::string>{"continue"});
  EXPECT_FALSE(mask->maskText->GetNode()->ActiveSelf());
  EXPECT_TRUE(MaskOn()) << "back to covered";

  ASSERT_TRUE(h.Tap("MaskBtn"));  // no text: nothing
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(MaskTest, MaskTextOnAnUncoveredScreenCoversItFirst) {
  ASSERT_NE(mask, nullptr);
  Send(ShowMaskText{"第一行", Note("next")});
  EXPECT_TRUE(stage_access::Busy());
  EXPECT_FALSE(mask->maskText->GetNode()->ActiveSelf());
  h.Advance(0.3f);
  EXPECT_TRUE(mask->maskText->GetNode()->ActiveSelf());
  h.Advance(1.1f);  // the reveal ends by itself after 1 s
  EXPECT_TRUE(mask->showTextFinish);
  ASSERT_TRUE(h.Tap("MaskBtn"));
  EXPECT_EQ(log, std::vector<std::string>{"next"});

  // A callback that shows the next line, as the dialogue chains them.
  log.clear();
  Send(ShowMaskText{"甲", [this] { Send(ShowMaskText{"乙", Note("done")}); }});
  h.Advance(1.1f);
  ASSERT_TRUE(h.Tap("MaskBtn"));
  EXPECT_FALSE(mask->showTextFinish) << "the next line is being revealed";
  EXPECT_TRUE(mask->maskText->GetNode()->ActiveSelf());
  h.Advance(1.1f);
  EXPECT_EQ(mask->maskText->text, "乙");
  EXPECT_TRUE(mask->showTextFinish);
  ASSERT_TRUE(h.Tap("MaskBtn"));
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(MaskTest, CallbacksMayDestroyTheManager) {
  ASSERT_NE(mask, nullptr);
  struct Case {
    const char* name;
    bool eyes;
  };
  for (const Case c : {Case{"fade", false}, Case{"eyes", true}}) {
    SCOPED_TRACE(c.name);
    if (!mask) {
      Node* n = h.Instantiate("MaskManager");
      ASSERT_NE(n, nullptr);
      mask = n->Get<MaskManager>();
      ASSERT_EQ(MaskManager::Instance(), mask) << "a fresh manager after the old one is gone";
    }
    Node* node = mask->GetNode();
    int calls = 0;
    Send(ShowMask{[&] {
                    ++calls;
                    h.GetEngine().Destroy(node);
                  },
                  c.eyes});
    h.Advance(4.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MaskManager::Instance(), nullptr);
    EXPECT_EQ(Bus::Instance().HandlerCount<ShowMask>(), 0);
    // Requests sent after the destruction find no handler.
    bool ran = false;
    Send(HideMask{[&] { ran = true; }});
    EXPECT_FALSE(ran);
    mask = nullptr;
  }

  // The text's callback destroys the manager while its button is tapped.
  Node* n = h.Instantiate("MaskManager");
  ASSERT_NE(n, nullptr);
  mask = n->Get<MaskManager>();
  Send(ShowMask{});
  Send(ShowMaskText{"再见", [&] { h.GetEngine().Destroy(n); }});
  h.Advance(1.1f);
  ASSERT_TRUE(h.Tap("MaskBtn"));
  h.Frame();
  EXPECT_EQ(h.Find("MaskManager"), nullptr);
}

TEST_F(MaskTest, ASecondManagerRemovesItself) {
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(h.GetEngine().Templates().Instantiate("MaskManager", nullptr), nullptr);
  EXPECT_EQ(MaskManager::Instance(), mask);
  int covered = 0;
  Send(ShowMask{[&] { ++covered; }});
  h.Advance(0.3f);
  EXPECT_EQ(covered, 1) << "one handler only";
}

}  // namespace
}  // namespace yh
