/*
 * Checks how the stage opens, replaces and closes game panels, and what becomes of a panel's
 * pending work. One probe panel is registered under several template names, so different panel
 * numbers open the same code, and its static counter outlives the instances. The fixture puts
 * templates, dialogue data and the map in place before it starts the game. Each test then opens a
 * panel through SetGamePanel, replaces or closes it, and looks at the stage's state afterwards.
 */
#include <nlohmann/json.hpp>

#include "RunnerFixture.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "support/Busy.h"
#include "minigames/PanelBase.h"

namespace yh::test {
namespace {

// A panel that leaves one callback of each kind pending.
struct ProbePanel : PanelBase {
  static inline int ran = 0;
  Node* skipBox = nullptr;
  Controls PanelControls() const override { return {.exit = nullptr}; }
  bool SkipOffered() const override { return true; }
  void AwakePanel() override {
    skipBox = GetNode()->CreateChild("Skip");
    SetUpSkip(skipBox, [] { ++ran; });
  }
  // Four ways of running late: a timer, a tween's end, a dialogue's end and a video reward. Each
  // would raise ran, so a later count of 0 answers for all four at once.
  void LeaveCallbacksPending() {
    Invoke("Late", 0.5f, [] { ++ran; });
    Tw::Move(GetNode(), Vec2{10, 10}, 0.5f).OnComplete([] { ++ran; }, Life());
    ShowDialog(5, [] { ++ran; });  // waits for the player's tap
    ShowSkip();
    OnConfirmSkip();  // the video's reward stays pending in the fake gate
  }
};

nlohmann::json ProbeTemplate() {
  return {{"name", "Probe"}, {"size", {720, 1600}}, {"components", {{{"type", "ProbePanel"}}}}};
}

struct PanelHost : ::testing::Test {
  RunnerGame g;
  void SetUp() override {
    ProbePanel::ran = 0;
    auto& t = g.h.GetEngine().Templates();
    t.Register<ProbePanel>("ProbePanel");
    for (const char* name : {"TowerOfHanoiObj", "DiaryObj", "TurntableObj"}) t.AddInline(name, ProbeTemplate());
    auto line = std::make_shared<SingleDialogData>();
    line->index = 1;
    line->dialogTxt = "水在响。";
    auto group = std::make_shared<DialogGroupData>();
    group->index = 5;
    group->dialogList = {line};
    g.reg.singleDialogDataList = {line};
    g.reg.dialogGroupDataList = {group};
    g.AddMap(2000);
    g.Start(2000);
    g.Run(1);
  }
  ProbePanel* Open(GamePanel value) {
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(g.stage->SetGamePanel(value));
    g.Run(0.5f);
    Node* n = g.stage->panels.gamePanel.Get();
    return n ? n->Get<ProbePanel>() : nullptr;
  }
};

TEST_F(PanelHost, OnePanelAtATimeTheNewerWinsWithItsLogLine) {
  Node* first = Open(3)->GetNode();
  // The reference turns empty once its node is destroyed, which the raw pointer cannot show.
  NodeRef firstRef = first;
  g.h.Log().Clear();
  Open(4);
  EXPECT_TRUE(g.h.Log().Contains(LogLevel::Error, "已经有一个小游戏界面展示了！"));
  g.h.Frame();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(g.stage->panels.backGroundCanvas->ChildCount(), 1);
}

TEST_F(PanelHost, HintNumberWhileOpenAndClearedOnClose) {
  struct Case {
    GamePanel value;
    int tips;
  };
  for (Case c : {Case{4, 16}, Case{3, -1}, Case{10, -1}}) {
    SCOPED_TRACE(c.value);
    ProbePanel* p = Open(c.value);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, c.tips);
    ASSERT_TRUE(p->ClosePanel());
    g.Run(1);
    EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, -1);
    EXPECT_FALSE(g.stage->panels.gamePanel);
  }
}

TEST_F(PanelHost, ClosingAlwaysEndsInASearch) {
  auto map = g.reg.GetMapDataByIndex(2000);
  auto follower = RunnerGame::Event(1, 102, {101});
  const_cast<MapData&>(*map).autoEvents = {follower};
  g.stage->runner.autoEventList = map->autoEvents;
  ProbePanel* p = Open(3);
  ASSERT_NE(p, nullptr);
  // The follower needs 101 and sets 102. The test asks for no search itself, so 102 turning on
  // shows that closing led to one.
  ASSERT_TRUE(p->ClosePanel([&] { g.gm->SetSwitch(101, true); }));
  EXPECT_FALSE(p->ClosePanel()) << "a second close while busy is refused";
  g.Run(2);
  EXPECT_EQ(g.switchesOn, (std::vector<int>{101, 102}));
  EXPECT_FALSE(stage_access::Busy());
}

TEST_F(PanelHost, NothingRunsOnAReplacedOrClosedPanel) {
  for (bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "replaced" : "closed");
    ProbePanel::ran = 0;
    g.ui.pendingRewards.clear();
    ProbePanel* p = Open(3);
    ASSERT_NE(p, nullptr);
    // The skip dialog does not open while the game is busy, so the flag is released before the
    // callbacks are set up.
    test::HoldBusy(false);
    p->LeaveCallbacksPending();
    if (replace) {
      Open(4);
    } else {
      test::HoldBusy(false);
      g.stage->HideGamePanel();
    }
    // 1 s is past the timer and the tween, both 0.5 s; after that the reward arrives for a panel
    // that is gone.
    g.Run(1);
    for (auto& reward : g.ui.pendingRewards) reward();
    g.Run(3);
    EXPECT_EQ(ProbePanel::ran, 0);
  }
}

}  // namespace
}  // namespace yh::test
