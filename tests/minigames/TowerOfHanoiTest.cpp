// The kitchen's dish cupboard in the headless game over the chapter-one data:
// opened from its event object on the kitchen map and played only by taps on
// the pegs, the cupboard, the pick-ups and the skip dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Widgets.h"
#include "HousePanels.h"
#include "harness/GameHarness.h"
#include "minigames/TowerOfHanoi.h"
#include "stage/StageManager.h"
#include "state/SaveData.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using H = TowerOfHanoiGame;
constexpr int kKitchen = 1005;
constexpr int kCupboardEvent = 1067;
// What shows the cupboard on the kitchen map.
constexpr int kCupboardShown[] = {133, 297};

using Stacks = std::vector<std::vector<int>>;
const Stacks kStart = {{4, 0}, {3}, {2, 1}};
const Stacks kSolved = {{4, 3, 2, 1, 0}, {}, {}};

class CupboardPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup = {}) {
    house = std::make_unique<HousePanels>(kKitchen, [setup](SaveData& s) {
      for (int sw : kCupboardShown) s.switchList.Set(sw, true);
      if (setup) setup(s);
    });
    game = house->game.get();
    ADManager::Instance().Configure(&game->GetEngine(), &video, nullptr, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    ASSERT_TRUE(game->WaitIdle());
    Reopen();
  }
  void Reopen() {
    panel = house->OpenByEvent<H>(kCupboardEvent);
    ASSERT_NE(panel, nullptr);
    life = panel->Life();
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }

  bool Tap(const std::string& path) { return game->Tap(panel->GetNode()->PathFromRoot() + "/" + path); }
  void TapTower(int i) { Tap("HanoiObj/Board/Tower" + std::to_string(i)); }
  // One move as a player makes it: lift, wait for the lift, drop, wait for
  // the bowl to land.
  void Move(int from, int to) {
    TapTower(from);
    game->Advance(1.05f);
    TapTower(to);
    game->Advance(1.05f);
  }
  Stacks Board() const {
    Stacks out;
    for (TowerObj* t : panel->towerList) {
      out.emplace_back();
      for (DishObj* d : t->dishesList) out.back().push_back(d->dishIndex);
    }
    return out;
  }
  bool Shown(Node* n) const { return n && n->ActiveInHierarchy(); }
  bool Closed() const { return !life.Alive(); }
  // A new item brings up its popup; the player closes it.
  void ClosePopup() {
    Node* info = game->Base().Find("Game/UIRoot/ItemInfo");
    Node* close = info ? info->Find("CloseBtn") : nullptr;
    if (close && close->ActiveInHierarchy()) {
      game->TapNode(close);
      game->Advance(0.5f);
    }
  }

  FakeVideoService video;
  std::unique_ptr<HousePanels> house;
  GameHarness* game = nullptr;
  H* panel = nullptr;
  LifeRef life;
};

TEST_F(CupboardPanel, NineMovesFromTheStartOpenTheCompartmentAndGiveTheKey) {
  Open();
  EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, 16);
  ASSERT_TRUE(Tap("Cabinet/StartObj"));
  ASSERT_TRUE(Shown(panel->HanoiObj));
  EXPECT_EQ(Board(), kStart);
  EXPECT_FALSE(panel->isMoving) << "the start is laid out at once";

  const int route[][2] = {{0, 2}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {2, 0}, {1, 2}, {1, 0}, {2, 0}};
  for (const auto& m : route) {
    EXPECT_FALSE(game->Switch(H::kSwitchSolved)) << "solved before the last move";
    Move(m[0], m[1]);
  }
  EXPECT_EQ(Board(), kSolved);
  EXPECT_TRUE(game->Switch(H::kSwitchSolved));
  EXPECT_TRUE(game->Switch(H::kSwitchSolvedToo));
  EXPECT_FALSE(game->Switch(H::kSwitchClearedOnSolve));
  EXPECT_FALSE(Shown(panel->HanoiObj));
  EXPECT_FALSE(Shown(panel->startObj));
  EXPECT_TRUE(Shown(panel->endObj));

  ASSERT_TRUE(game->WaitIdle());
  EXPECT_FLOAT_EQ(panel->gridObj->color.a, 1.0f);
  EXPECT_TRUE(panel->key->interactable);
  ASSERT_TRUE(Tap("Cabinet/Key"));
  ASSERT_TRUE(game->WaitIdle());
  ClosePopup();
  EXPECT_EQ(game->ItemCount(H::kItemKey), 1);
  EXPECT_TRUE(game->Switch(H::kSwitchKeyTaken));
  EXPECT_FALSE(Shown(panel->key->GetNode()));
  ASSERT_TRUE(Tap("ExitPanelBtn"));
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_TRUE(Closed());
}

TEST_F(CupboardPanel, ABiggerBowlIsRefusedAndStaysLiftedUntilPutBack) {
  Open();
  ASSERT_TRUE(Tap("Cabinet/StartObj"));
  TapTower(1);  // lifts 3
  game->Advance(1.05f);
  for (int onto : {0, 2}) {  // tops 0 and 1: both smaller
    game->Log().Clear();
    TapTower(onto);
    game->Advance(1.05f);
    EXPECT_TRUE(game->LogHas("盘子权重过大，无法放入")) << "onto " << onto;
    ASSERT_NE(panel->selectDish, nullptr);
    EXPECT_EQ(panel->selectDish->dishIndex, 3);
  }
  EXPECT_EQ(Board(), (Stacks{{4, 0}, {}, {2, 1}}));
  TapTower(1);  // back where it came from, straight down
  game->Advance(0.55f);
  EXPECT_FALSE(panel->isMoving);
  EXPECT_EQ(panel->selectDish, nullptr);
  EXPECT_EQ(Board(), kStart);
}

// Leaving the board always lays the start out again, also with a bowl in the
// air; while a bowl moves the board cannot be left at all.
TEST_F(CupboardPanel, LeavingTheBoardRestoresTheStart) {
  Open();
  Node* panelClose = panel->exitBtn->GetNode();
  Node* boardClose = panel->exitGameBtn->GetNode();
  EXPECT_TRUE(Shown(panelClose));
  ASSERT_TRUE(Tap("Cabinet/StartObj"));
  // One close button at a time, in one place: the board's over the board.
  EXPECT_FALSE(Shown(panelClose));
  EXPECT_TRUE(Shown(boardClose));
  EXPECT_EQ(boardClose->WorldPosition(), panelClose->WorldPosition());
  Move(0, 2);
  TapTower(1);
  ASSERT_TRUE(Tap("HanoiObj/ExitGameBtn"));
  EXPECT_TRUE(Shown(panel->HanoiObj)) << "left in the middle of a lift";
  game->Advance(1.05f);
  ASSERT_NE(panel->selectDish, nullptr);
  ASSERT_TRUE(Tap("HanoiObj/ExitGameBtn"));
  EXPECT_FALSE(Shown(panel->HanoiObj));
  EXPECT_TRUE(Shown(panelClose)) << "back at the cabinet, the panel's close returns";
  game->Advance(0.1f);
  EXPECT_EQ(Board(), kStart);
  EXPECT_EQ(panel->selectDish, nullptr);
  EXPECT_FALSE(game->Busy());

  ASSERT_TRUE(Tap("Cabinet/StartObj"));
  Move(0, 2);  // the first move works from the restored start
  EXPECT_EQ(Board(), (Stacks{{4}, {3}, {2, 1, 0}}));
}

// The paid skip owns the board from the reward to its end: tower taps,
// leaving the board and closing the panel are all refused, so the skip the
// player paid for cannot be lost halfway. It ends solved and idle.
TEST_F(CupboardPanel, ThePaidSkipHoldsTheBusyFlagUntilItEnds) {
  Open();
  ASSERT_TRUE(Tap("Cabinet/StartObj"));
  TapTower(2);  // a bowl in the air when the skip starts
  ASSERT_TRUE(Tap("HanoiObj/SkipBtn"));
  EXPECT_FALSE(Shown(panel->GetNode()->FindPath("HanoiObj/SkipContainer"))) << "no skip dialog during a lift";
  game->Advance(1.05f);
  ASSERT_TRUE(Tap("HanoiObj/SkipBtn"));
  ASSERT_TRUE(Tap("HanoiObj/SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(game->Busy()) << "nothing before the video is watched";
  video.ReportReward(true);
  game->Advance(0.05f);
  ASSERT_TRUE(game->Busy());

  const Stacks before = Board();
  TapTower(1);
  ASSERT_TRUE(Tap("HanoiObj/ExitGameBtn"));
  game->Advance(0.3f);
  EXPECT_TRUE(Shown(panel->HanoiObj)) << "the board was left during the skip";
  EXPECT_EQ(panel->selectDish, nullptr) << "a tower tap lifted a bowl during the skip";
  EXPECT_NE(Board(), before);

  // The fifth bowl lands and the cupboard shows while the skip still runs.
  game->Advance(1.0f);
  ASSERT_EQ(Board(), kSolved);
  ASSERT_FALSE(Shown(panel->HanoiObj));
  EXPECT_TRUE(game->Switch(H::kSwitchSolved));
  EXPECT_TRUE(game->Busy());
  ASSERT_TRUE(Tap("ExitPanelBtn"));
  game->Advance(0.1f);
  EXPECT_FALSE(game->MaskCovered()) << "the panel began to close during the skip";

  ASSERT_TRUE(game->WaitIdle());
  EXPECT_FALSE(Closed());
  EXPECT_FALSE(panel->isSkipping);
  EXPECT_TRUE(panel->key->interactable);
  ASSERT_TRUE(Tap("Cabinet/Key"));
  ASSERT_TRUE(game->WaitIdle());
  ClosePopup();
  EXPECT_EQ(game->ItemCount(H::kItemKey), 1);
  ASSERT_TRUE(Tap("ExitPanelBtn"));
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_TRUE(Closed());
}

// Each pick-up gives its item once, even to a second tap during its fade,
// and is gone on every later opening. The key is reached in a cupboard
// solved before: it shows open and at full opacity.
TEST_F(CupboardPanel, KeyAndLensAreTakenOnce) {
  struct Case {
    const char* path;
    int item, takenSwitch;
  };
  for (const Case c : {Case{"Cabinet/Key", H::kItemKey, H::kSwitchKeyTaken},
                       Case{"Cabinet/GlassPiece", H::kItemGlass, H::kSwitchGlassTaken}}) {
    SCOPED_TRACE(c.path);
    Open([](SaveData& s) { s.switchList.Set(H::kSwitchSolved, true); });
    EXPECT_TRUE(Shown(panel->endObj));
    EXPECT_FALSE(Shown(panel->startObj));
    EXPECT_FLOAT_EQ(panel->gridObj->color.a, 1.0f);
    EXPECT_TRUE(panel->key->interactable);
    Node* pickUp = panel->GetNode()->FindPath(c.path);
    ASSERT_TRUE(Tap(c.path));
    game->Advance(0.2f);
    if (Shown(pickUp)) game->TapNode(pickUp);
    ASSERT_TRUE(game->WaitIdle());
    ClosePopup();
    EXPECT_EQ(game->ItemCount(c.item), 1);
    EXPECT_TRUE(game->Switch(c.takenSwitch));
    EXPECT_FALSE(Shown(pickUp));

    ASSERT_TRUE(Tap("ExitPanelBtn"));
    ASSERT_TRUE(game->WaitIdle());
    ASSERT_TRUE(Closed());
    Reopen();
    EXPECT_FALSE(Shown(panel->GetNode()->FindPath(c.path))) << "back on a later opening";
    EXPECT_EQ(game->ItemCount(c.item), 1);
    ADManager::Instance().Shutdown();
    house.reset();
    game = nullptr;
  }
}

}  // namespace
}  // namespace yh::test
