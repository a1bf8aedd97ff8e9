// The exit and paid-skip buttons every panel gets from PanelBase: a panel
// only says whether leaving and the skip are allowed now and what the skip
// does; the base holds the rules (never while busy, never twice, never once
// the offer is gone, the button shown exactly while offered).
#include <nlohmann/json.hpp>

#include "RunnerFixture.h"
#include "engine/scene/Widgets.h"
#include "minigames/PanelBase.h"
#include "support/Busy.h"

namespace yh::test {
namespace {

// The engine builds the panel from its template, so a test has no instance to configure beforehand
// or to ask after closing. The answers and counters are therefore static; they outlive a test, and
// SetUp resets them.
struct GatedPanel : PanelBase {
  static inline bool offered = false;
  static inline bool mayLeave = true;
  static inline int skips = 0;
  static inline int leaves = 0;
  static inline int awoken = 0;
  // Asks for the skip and leaves the other members at their defaults, under which the exit button
  // is wired to the node ExitBtn.
  Controls PanelControls() const override { return {.skip = true}; }
  bool SkipOffered() const override { return offered; }
  void Skip() override { ++skips; }
  // The refusal returns before the counter, so leaves counts departures that were allowed.
  bool BeforeLeave() override {
    if (!mayLeave) return false;
    ++leaves;
    return true;
  }
  void AwakePanel() override { ++awoken; }
};

nlohmann::json ButtonNode(const char* name, float y) {
  return {{"name", name},
          {"position", {0, y}},
          {"size", {200, 100}},
          {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
}

// SkipContainer is empty here, yet the tests tap SkipContainer/SkipObj inside it: the dialog is
// added at run time, not by the template.
nlohmann::json GatedTemplate() {
  return {{"name", "Gated"},
          {"size", {720, 1600}},
          {"components", {{{"type", "GatedPanel"}}}},
          {"children",
           {ButtonNode("ExitBtn", 600), ButtonNode("SkipBtn", -300),
            {{"name", "SkipContainer"}, {"size", {720, 1600}}}}}};
}

struct PanelButtons : ::testing::Test {
  RunnerGame g;
  GatedPanel* panel = nullptr;
  void SetUp() override {
    GatedPanel::offered = false;
    GatedPanel::mayLeave = true;
    GatedPanel::skips = GatedPanel::leaves = GatedPanel::awoken = 0;
    auto& t = g.h.GetEngine().Templates();
    t.Register<GatedPanel>("GatedPanel");
    t.AddInline("DiaryObj", GatedTemplate());  // opened as the diary's row
    g.AddMap(2000);
    g.Start(2000);
    g.Run(1);
  }
  void Open() {
    ASSERT_TRUE(g.stage->SetGamePanel(3));
    g.Run(0.5f);
    Node* n = g.stage->panels.gamePanel.Get();
    panel = n ? n->Get<GatedPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
  }
  Node* Part(const char* path) { return panel->GetNode()->FindPath(path); }
  bool Shown(const char* path) {
    Node* n = Part(path);
    return n && n->ActiveInHierarchy();
  }
  bool Tap(const char* path) { return g.h.Tap(panel->GetNode()->PathFromRoot() + "/" + path); }
  void Confirm() { ASSERT_TRUE(Tap("SkipContainer/SkipObj/Panel/confirmSkip")); }
  void Watch() {
    // The list is moved out before it is run, so a reward that queues another cannot disturb the
    // loop. The clear is needed because a moved-from vector is valid but its contents are
    // unspecified.
    auto rewards = std::move(g.ui.pendingRewards);
    g.ui.pendingRewards.clear();
    for (auto& reward : rewards) reward();
  }
};

TEST_F(PanelButtons, TheExitLeavesUnlessBusyOrRefused) {
  Open();
  EXPECT_EQ(GatedPanel::awoken, 1) << "the unit's own set-up runs once, after the wiring";
  EXPECT_EQ(panel->exitBtn, Part("ExitBtn")->Get<Button>());

  test::HoldBusy(true);
  // The tap does reach the button, hence the ASSERT_TRUE; it is the panel that refuses it.
  ASSERT_TRUE(Tap("ExitBtn"));
  test::HoldBusy(false);
  GatedPanel::mayLeave = false;
  ASSERT_TRUE(Tap("ExitBtn"));
  g.Run(1);
  EXPECT_EQ(GatedPanel::leaves, 0);
  ASSERT_TRUE(g.stage->panels.gamePanel) << "refused while busy and while the panel says no";

  GatedPanel::mayLeave = true;
  ASSERT_TRUE(Tap("ExitBtn"));
  g.Run(1);
  EXPECT_EQ(GatedPanel::leaves, 1);
  EXPECT_FALSE(g.stage->panels.gamePanel);
  EXPECT_FALSE(stage_access::Busy());
}

TEST_F(PanelButtons, TheSkipButtonShowsExactlyWhileOffered) {
  Open();
  EXPECT_FALSE(Shown("SkipBtn"));
  panel->ShowSkip();
  EXPECT_FALSE(Shown("SkipContainer")) << "no way round the hidden button";
  // Calls the reward directly, past button and dialog, to show that the offer is checked again
  // when the reward arrives.
  panel->OnSkipRewarded();
  EXPECT_EQ(GatedPanel::skips, 0) << "a reward for a skip not offered buys nothing";

  GatedPanel::offered = true;
  // Changing offered does not notify the panel; RefreshSkip makes it ask SkipOffered again.
  panel->RefreshSkip();
  EXPECT_TRUE(Shown("SkipBtn"));
  ASSERT_TRUE(Tap("SkipBtn"));
  ASSERT_TRUE(Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(Shown("SkipContainer"));

  test::HoldBusy(true);
  ASSERT_TRUE(Tap("SkipBtn"));
  EXPECT_FALSE(Shown("SkipContainer")) << "no dialog while busy";
  test::HoldBusy(false);
}

TEST_F(PanelButtons, APaidSkipRunsOnceAndOnlyWhileStillOffered) {
  struct Case {
    const char* name;
    bool offeredAtReward;
    int skips;
  };
  for (Case c : {Case{"offered", true, 1}, Case{"offer gone before the reward", false, 0}}) {
    SCOPED_TRACE(c.name);
    GatedPanel::skips = 0;
    GatedPanel::offered = true;
    Open();
    ASSERT_TRUE(Tap("SkipBtn"));
    Confirm();
    ASSERT_TRUE(Tap("SkipBtn"));  // the dialog again, confirmed while the first video plays
    Confirm();
    ASSERT_EQ(g.ui.pendingRewards.size(), 2u);
    // The offer may change between the confirmation and the reward. Two rewards are waiting: while
    // offered, the first skips and the second is ignored, giving 1; with the offer gone both are
    // ignored, giving 0.
    GatedPanel::offered = c.offeredAtReward;
    Watch();
    EXPECT_EQ(GatedPanel::skips, c.skips);
    if (c.skips) {
      panel->OnSkipRewarded();
      EXPECT_EQ(GatedPanel::skips, 1) << "never a second skip in one opening";
      EXPECT_FALSE(Shown("SkipBtn")) << "a spent skip is not offered again";
    }
    // The limit of one skip holds for one opening, so each row closes its panel and the next opens
    // a new one.
    ASSERT_TRUE(panel->Leave());
    g.Run(1);
    ASSERT_FALSE(g.stage->panels.gamePanel);
  }
}

}  // namespace
}  // namespace yh::test
