// The west room's window in the headless game: the glass, the panes slid by
// taps, the paid skip through the ad gate's test double.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "HousePanels.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Widgets.h"
#include "minigames/Window.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using W = WindowGame;
constexpr int kWindowEvent = 1091;

std::function<void(SaveData&)> WestRoom(bool glassBroken, bool solvedBefore = false) {
  return [=](SaveData& s) {
    s.switchList.Set(W::kSwitchWindowShown, true);
    s.switchList.Set(358, true);  // the pig head's band taken, which the window waits for
    s.variableList.Set(5, solvedBefore ? 24 : 23);
    if (glassBroken) s.switchList.Set(W::kSwitchGlassBroken, true);
    else s.itemList.push_back({W::kItemStone, 1, false});
    if (solvedBefore) {
      s.switchList.Set(W::kSwitchClueFound, true);
      s.switchList.Set(W::kSwitchBoxAccepts, true);
    }
  };
}

// The grid as the rules describe it, read off the live panel: where each
// pane lands for a given order of taps (-1: it has nowhere to go).
std::vector<int> Landing(const WindowGame& w, const std::vector<int>& order) {
  std::set<std::pair<int, int>> filled;
  std::map<std::pair<int, int>, int> frameIndex;
  for (size_t i = 0; i < w.emptyWindowList.size(); ++i)
    frameIndex[{w.emptyWindowList[i]->x, w.emptyWindowList[i]->y}] = static_cast<int>(i);
  std::vector<int> landed(w.grassList.size(), -1);
  for (int p : order) {
    const WindowGrass* g = w.grassList[p];
    for (int k = 1; k <= w.maxRow; ++k) {
      std::pair<int, int> at{g->x + (g->selfMoveType == MoveType::right ? k : 0),
                             g->y + (g->selfMoveType == MoveType::up ? -k : g->selfMoveType == MoveType::down ? k : 0)};
      if (frameIndex.count(at) && !filled.count(at)) {
        filled.insert(at);
        landed[p] = frameIndex[at];
        break;
      }
    }
  }
  return landed;
}

class WindowPanel : public ::testing::Test {
 protected:
  void Open(std::function<void(SaveData&)> setup) {
    house.reset();
    house = std::make_unique<HousePanels>(1008, std::move(setup));
    window = house->OpenByEvent<WindowGame>(kWindowEvent);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *house->game; }
  bool TapPane(int i) {
    bool ok = house->Tap("Window/Grid/Panes/Pane" + std::to_string(i));
    G().Advance(0.6f);
    return ok;
  }
  int FrameIndex(const EmptyWindow* f) const {
    auto& list = window->emptyWindowList;
    return static_cast<int>(std::find(list.begin(), list.end(), f) - list.begin());
  }
  // The characters of the filled frames in reading order (rows top down).
  std::string Reading() const {
    std::vector<const WindowGrass*> panes(window->grassList.begin(), window->grassList.end());
    std::sort(panes.begin(), panes.end(), [](auto* a, auto* b) {
      return std::pair(a->target->y, a->target->x) < std::pair(b->target->y, b->target->x);
    });
    std::string out;
    for (auto* g : panes) {
      auto* img = g->selfFont->Get<Image>();
      out += img && img->sprite ? img->sprite->name.substr(img->sprite->name.size() - 1) : "?";
    }
    return out;
  }

  std::unique_ptr<HousePanels> house;
  WindowGame* window = nullptr;
};

TEST_F(WindowPanel, SmashTheGlassThenOneSlidePerPaneInAWorkingOrder) {
  Open(WestRoom(false));
  G().SelectItem(W::kItemStone);
  ASSERT_TRUE(house->Tap("Window/Glass"));
  G().Advance(0.1f);
  EXPECT_TRUE(G().Switch(W::kSwitchGlassBroken));
  EXPECT_EQ(G().ItemCount(W::kItemStone), 0);
  EXPECT_TRUE(house->Shown("Window/Broken"));
  EXPECT_FALSE(house->Shown("Window/Glass"));

  // Every order of the seven panes: some fill the grid, and every one that
  // does puts each pane in its solution frame, so the characters always read
  // the same.
  std::vector<int> order(window->grassList.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> working;
  int failing = 0;
  do {
    std::vector<int> landed = Landing(*window, order);
    if (std::count(landed.begin(), landed.end(), -1) == 0) {
      if (working.empty()) working = order;
      for (size_t p = 0; p < landed.size(); ++p)
        ASSERT_EQ(landed[p], FrameIndex(window->grassList[p]->skipTarget)) << "pane " << p;
    } else {
      ++failing;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  ASSERT_FALSE(working.empty()) << "no order of slides fills every frame";
  EXPECT_GT(failing, 0) << "the order of the slides should matter";

  for (int p : working) ASSERT_TRUE(TapPane(p));
  EXPECT_EQ(Reading(), "2010126");
  EXPECT_FALSE(G().Switch(W::kSwitchWindowShown));
  EXPECT_EQ(G().Variable(5), W::kProgressOnSolve);
  G().Advance(0.5f);
  EXPECT_TRUE(G().Switch(W::kSwitchClueFound));
  EXPECT_TRUE(G().Switch(W::kSwitchBoxAccepts));
  EXPECT_EQ(G().ItemCount(W::kItemRubbing), 1);
  G().Advance(1.0f);
  EXPECT_FALSE(house->PanelOpen());
}

TEST_F(WindowPanel, APaneWithNoFreeFrameSaysSoAndStaysForALaterTry) {
  Open(WestRoom(true));
  ASSERT_TRUE(TapPane(1));  // up into the lower frame: the wrong order
  ASSERT_TRUE(TapPane(2));  // right, over the filled frame
  ASSERT_TRUE(TapPane(3));  // up, over a filled frame and a gap
  EXPECT_EQ(window->grassList[3]->target, window->GetWindowByPos(2, 1));
  Node* pane5 = house->Find("Window/Grid/Panes/Pane5");
  Vec2 start = pane5->localPosition;
  ASSERT_TRUE(TapPane(5));  // down: its only frames are taken
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_EQ(window->grassList[5]->target, nullptr);
  EXPECT_EQ(pane5->localPosition, start);
  EXPECT_FALSE(G().Busy());
  ASSERT_TRUE(TapPane(5));  // and again later
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  ASSERT_TRUE(TapPane(1));  // a pane slides once
  EXPECT_FALSE(G().DialogShown());
  EXPECT_FALSE(G().Busy());
}

TEST_F(WindowPanel, TheGlassRefusesAnythingButTheStone) {
  Open(WestRoom(false));
  ASSERT_TRUE(house->Tap("Window/Glass"));
  EXPECT_TRUE(G().DialogShown());
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_TRUE(house->Shown("Window/Glass"));
  EXPECT_FALSE(G().Switch(W::kSwitchGlassBroken));
  EXPECT_FALSE(G().Busy());
}

TEST_F(WindowPanel, ThePaidSkipFillsEveryFrameAtOnceAndEndsAsASuccess) {
  Open(WestRoom(true));
  FakeVideoService video;
  FakeChannelService channel;
  ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  G().Frame();

  ASSERT_TRUE(TapPane(1));  // one pane already in the wrong frame
  ASSERT_TRUE(house->Tap("SkipBtn"));
  ASSERT_TRUE(house->Shown("SkipContainer"));
  ASSERT_TRUE(house->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(house->Shown("SkipContainer"));
  ASSERT_TRUE(house->Tap("SkipBtn"));
  ASSERT_TRUE(house->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(G().Switch(W::kSwitchClueFound)) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Advance(0.7f);
  for (auto* g : window->grassList) EXPECT_EQ(g->target, g->skipTarget);
  EXPECT_EQ(Reading(), "2010126");
  EXPECT_TRUE(window->isSkip);
  G().Advance(0.5f);
  EXPECT_TRUE(G().Switch(W::kSwitchClueFound));
  EXPECT_EQ(G().ItemCount(W::kItemRubbing), 1);
  G().Advance(1.0f);
  EXPECT_FALSE(house->PanelOpen());
}

// The skip waits for the smashed glass: paid before it, the stone would stay
// in the bag with nothing left to use it on.
TEST_F(WindowPanel, TheSkipIsOfferedOnlyOnceTheGlassIsSmashed) {
  Open(WestRoom(false));
  EXPECT_FALSE(house->Shown("SkipBtn"));
  window->ShowSkip();
  EXPECT_FALSE(house->Shown("SkipContainer")) << "no way round the hidden button";
  window->OnSkipRewarded();
  G().Advance(1.0f);
  EXPECT_FALSE(window->isSkip);
  EXPECT_EQ(G().ItemCount(W::kItemStone), 1);

  G().SelectItem(W::kItemStone);
  ASSERT_TRUE(house->Tap("Window/Glass"));
  G().Advance(0.2f);
  EXPECT_EQ(G().ItemCount(W::kItemStone), 0);
  EXPECT_TRUE(house->Shown("SkipBtn")) << "offered once the stone is used";
}

TEST_F(WindowPanel, ASecondSolveWritesNothingAndStillCloses) {
  house = std::make_unique<HousePanels>(1008, WestRoom(true, true));
  window = house->OpenBySetter<WindowGame>(&StageManager::SetWindowGame);
  ASSERT_NE(window, nullptr);
  for (int p : {0, 2, 1, 3, 4, 5, 6}) ASSERT_TRUE(TapPane(p));
  G().Advance(1.5f);
  EXPECT_FALSE(house->PanelOpen()) << "the panel must close, not leave the game busy";
  EXPECT_EQ(G().ItemCount(W::kItemRubbing), 0);
  EXPECT_EQ(G().Variable(5), 24);
  EXPECT_TRUE(G().Switch(W::kSwitchWindowShown)) << "nothing is written the second time";
}

TEST_F(WindowPanel, ClosingMidSlideWaitsAndAStaleVideoRewardRunsNothing) {
  Open(WestRoom(true));
  FakeVideoService video;
  FakeChannelService channel;
  ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  G().Frame();
  ASSERT_TRUE(house->Tap("SkipBtn"));
  ASSERT_TRUE(house->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_TRUE(house->Tap("Window/Grid/Panes/Pane0"));
  ASSERT_TRUE(house->Tap("ExitBtn"));  // during the slide: refused
  EXPECT_TRUE(house->PanelOpen());
  G().Advance(0.6f);
  ASSERT_TRUE(house->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(house->PanelOpen());
  video.ReportReward(true);  // the reward arrives after the panel is gone
  G().Advance(1.0f);
  EXPECT_FALSE(G().Switch(W::kSwitchClueFound));
  EXPECT_FALSE(G().Busy());
}

}  // namespace
}  // namespace yh::test
