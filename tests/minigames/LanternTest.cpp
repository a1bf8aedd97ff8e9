// The lantern corridor in the headless game: the dark lantern lit with the
// red candle and slid into the row, the row swapped by taps into 死葬生病老;
// swaps tapped while earlier ones still move (each lantern goes to a place,
// never to a half-moved position), leaving, reopening and a solved row.
#include <gtest/gtest.h>

#include <cmath>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/Lantern.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using L = LanternGame;
using Row = std::array<int, L::kLanterns>;

class LanternPanel : public ::testing::Test {
 protected:
  void Open(bool lit, bool solved = false) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2030, [=](SaveData& s) {
      s.itemList.push_back({L::kItemCandle, 1, false});
      if (lit) s.switchList.Set(L::kSwitchLit, true);
      if (solved) s.switchList.Set(L::kSwitchSolved, true);
    });
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<L>(&StageManager::SetLanternGamePanel);
    ASSERT_NE(game, nullptr);
  }
  GameHarness& G() { return *p->game; }
  std::string Path(int i) { return "Lanterns/Lantern" + std::to_string(i); }
  void Tap(int i) {
    ASSERT_TRUE(p->Tap(Path(i)));
    G().Frame();
  }
  void Settle() { G().Advance(L::kMoveSeconds + 0.1f); }
  // Every lantern stands exactly on the place the row gives it.
  void ExpectRowShown(const Row& row) {
    EXPECT_EQ(game->sequence1, row);
    for (int place = 0; place < L::kLanterns; ++place) {
      Node* n = game->Lantern(row[place]);
      EXPECT_FLOAT_EQ(n->localPosition.x, L::kPlaceX[place]) << "lantern " << row[place];
      EXPECT_FLOAT_EQ(n->localPosition.y, 0) << "lantern " << row[place];
    }
  }
  bool Selected(int i) { return p->Shown(Path(i) + "/Select"); }
  float Light() { return p->Find(Path(4) + "/Light")->Get<Image>()->color.a; }

  std::unique_ptr<PanelGame> p;
  L* game = nullptr;
};

TEST_F(LanternPanel, TheCandleLightsTheLastLanternAndSwapsByTapsSolveTheRow) {
  Open(false);
  Node* dark = game->Lantern(4);
  const Vec2 apart = dark->localPosition;
  EXPECT_NE(apart.x == L::kPlaceX[4] && apart.y == 0, true) << "the dark lantern stands apart";
  EXPECT_FLOAT_EQ(Light(), 0);

  // Dark: any tap without the candle only says so, and nothing swaps.
  Tap(0);
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(Selected(0));
  EXPECT_EQ(G().ItemCount(L::kItemCandle), 1);

  G().SelectItem(L::kItemCandle);
  Tap(2);
  EXPECT_TRUE(G().Switch(L::kSwitchLit));
  EXPECT_EQ(G().ItemCount(L::kItemCandle), 0);
  EXPECT_TRUE(G().Busy()) << "no swap while it lights and slides in";
  G().Advance(L::kLightSeconds + L::kMoveSeconds + 0.1f);
  EXPECT_FALSE(G().Busy());
  EXPECT_FLOAT_EQ(Light(), 1);
  ExpectRowShown({0, 1, 2, 3, 4});

  // A lantern tapped twice is chosen and let go again.
  Tap(1);
  EXPECT_TRUE(Selected(1));
  Tap(1);
  EXPECT_FALSE(Selected(1));
  EXPECT_EQ(game->selectIndex, -1);

  // Three swaps, each judged at once: 0 1 2 3 4 -> 3 1 2 0 4 -> 3 4 2 0 1 -> 3 4 0 2 1.
  const int swaps[][2] = {{0, 3}, {1, 4}, {2, 0}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Tap(swaps[k][0]);
    EXPECT_TRUE(Selected(swaps[k][0]));
    Tap(swaps[k][1]);
    EXPECT_FALSE(Selected(swaps[k][0]));
    EXPECT_EQ(G().Switch(L::kSwitchSolved), k == 2) << "judged before the lanterns arrive";
    if (k < 2) Settle();
  }
  EXPECT_TRUE(G().Switch(L::kSwitchSolvedStory));
  ASSERT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  Settle();
  ExpectRowShown(L::kSolved);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "小鸡啄米"));

  // Solved: taps change nothing.
  Tap(0);
  Tap(1);
  Settle();
  ExpectRowShown(L::kSolved);
  EXPECT_FALSE(Selected(0));
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
}

// The fault: a swap tapped while an earlier swap still moves sent a
// lantern to where the other one happened to be, half way. Each goes to a
// place of the row, so after any burst of taps the row shown is the row held.
TEST_F(LanternPanel, SwapsTappedInMidMoveEndOnPlacesAndTheRowShownIsTheRowJudged) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> swaps;
    float between;  // seconds between two swaps
  } cases[] = {
      {"the same pair swapped back at once", {{0, 1}, {0, 1}}, 0.2f},
      {"a chain through one lantern", {{0, 1}, {1, 2}, {2, 3}}, 0.15f},
      {"overlapping pairs, no wait", {{0, 4}, {4, 2}, {2, 0}, {3, 1}}, 0.0f},
      {"a swap after a swap that just ended", {{1, 3}, {3, 4}}, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(true);
    // Lanterns in mid-move overlap, so a finger's target is whichever is
    // on top; the taps here name the lantern meant.
    for (auto [a, b] : c.swaps) {
      game->OnTapLantern(a);
      game->OnTapLantern(b);
      G().Advance(c.between);
    }
    // The same swaps made by place, one after another.
    Row model = {0, 1, 2, 3, 4};
    for (auto [a, b] : c.swaps) {
      int pa = 0, pb = 0;
      for (int k = 0; k < L::kLanterns; ++k) {
        if (model[k] == a) pa = k;
        if (model[k] == b) pb = k;
      }
      std::swap(model[pa], model[pb]);
    }
    Settle();
    ExpectRowShown(model);
  }
}

TEST_F(LanternPanel, LeavingKeepsTheLightButNotTheRowAndASolvedRowOpensSolved) {
  Open(true);
  EXPECT_FLOAT_EQ(Light(), 1);
  ExpectRowShown({0, 1, 2, 3, 4});
  Tap(0);
  Tap(3);
  Settle();
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  Reopen();
  ExpectRowShown({0, 1, 2, 3, 4});
  EXPECT_EQ(game->selectIndex, -1);

  Open(true, true);
  ExpectRowShown(L::kSolved);
  Tap(2);
  EXPECT_FALSE(Selected(2));
  EXPECT_FALSE(G().DialogShown()) << "a solved row says nothing again";
}

TEST_F(LanternPanel, EmptySpaceChangesNothingAndAnExitMidMoveLeavesNothingBehind) {
  Open(true);
  Tap(1);
  G().Base().Tap(Vec2{-200, -160});  // the corridor's floor: the choice stays
  G().Frame();
  EXPECT_TRUE(Selected(1));
  EXPECT_EQ(game->sequence1, (Row{0, 1, 2, 3, 4}));
  EXPECT_FALSE(G().Switch(L::kSwitchSolved));
  Tap(2);
  G().Advance(0.2f);  // mid-move
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().LogHas("error"));
}

}  // namespace
}  // namespace yh::test
