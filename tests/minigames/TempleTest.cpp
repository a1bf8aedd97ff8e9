// The temple's framed photo in the headless game over the chapter-one data:
// opened from its event object on the temple map and played only by taps on
// the nine places and the skip dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bus/Bus.h"
#include "engine/scene/Widgets.h"
#include "HousePanels.h"
#include "harness/GameHarness.h"
#include "minigames/Temple.h"
#include "stage/StageManager.h"
#include "state/BusMessages.h"
#include "state/DollPrefs.h"
#include "state/GameManager.h"
#include "engine/prefs/Prefs.h"
#include "state/SaveData.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using T = Temple;
constexpr int kTempleMap = 1011;
constexpr int kPhotoEvent = 1127;

const std::vector<int> kStart = {3, 0, 8, 5, 7, 2, 1, 6, 4};
const std::vector<int> kHome = {0, 1, 2, 3, 4, 5, 6, 7, 8};

class TemplePanel : public ::testing::Test {
 protected:
  // The photo as the story reaches it: the corner taken from the strong box.
  // With `cornerInDoll` the player has put the corner into a nesting doll
  // (they take any item) instead of keeping it in the bag.
  void Open(bool usable = true, bool cornerInDoll = false) {
    house = std::make_unique<HousePanels>(kTempleMap, [usable, cornerInDoll](SaveData& s) {
      s.switchList.Set(T::kSwitchClearedOnWin, true);  // shows the photo on the wall
      s.switchList.Set(T::kSwitchUsable, usable);
      s.variableList.Set(T::kProgressVariable, 34);
      if (!cornerInDoll) s.itemList.push_back({T::kItemCorner, 1, false});
    });
    game = house->game.get();
    if (cornerInDoll) GameManager::GetPrefs()->SetInt(DollItemKey(10), T::kItemCorner);
    ADManager::Instance().Configure(&game->GetEngine(), &video, nullptr, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    wins = Bus::Instance().Subscribe<SetSwitchEvent>([this](const SetSwitchEvent& e) {
      if (e.index == T::kSwitchWon) ++winWrites;
    });
    ASSERT_TRUE(game->WaitIdle());
    panel = house->OpenByEvent<T>(kPhotoEvent);
    ASSERT_NE(panel, nullptr);
    life = panel->Life();
  }
  void TearDown() override {
    wins = {};
    ADManager::Instance().Shutdown();
  }

  bool Tap(const std::string& path) { return game->Tap(panel->GetNode()->PathFromRoot() + "/" + path); }
  bool TapPlace(int place) { return Tap("Frame/Places/Place" + std::to_string(place)); }
  // The piece each place holds, by the fields and by the picture under it:
  // the two must agree or a later win test disagrees with the screen.
  std::vector<int> Pieces() const {
    std::vector<int> out;
    for (TemplePhotoFragment* f : panel->photoFragmentsList) {
      out.push_back(f->index);
      EXPECT_EQ(f->selfImage->GetNode()->Parent(), f->GetNode()) << "place " << f->selfIndex;
      EXPECT_EQ(f->selfImage->GetNode()->Name(), "Piece" + std::to_string(f->index)) << "place " << f->selfIndex;
      EXPECT_EQ(f->isEmpty, f->index == T::kEmptyPiece) << "place " << f->selfIndex;
    }
    return out;
  }
  bool Closed() const { return !life.Alive(); }
  void PaySkip() {
    ASSERT_TRUE(Tap("SkipBtn"));
    ASSERT_TRUE(Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  }
  void ExpectWon() {
    EXPECT_TRUE(Closed()) << "the win closes the panel";
    EXPECT_EQ(winWrites, 1);
    EXPECT_TRUE(game->Switch(T::kSwitchWon));
    EXPECT_TRUE(game->Switch(T::kSwitchWonToo));
    EXPECT_FALSE(game->Switch(T::kSwitchClearedOnWin));
    EXPECT_EQ(game->Variable(T::kProgressVariable), T::kProgressOnWin);
    EXPECT_EQ(game->ItemCount(T::kItemCorner), 0);
    EXPECT_FALSE(game->Busy());
  }

  FakeVideoService video;
  std::unique_ptr<HousePanels> house;
  GameHarness* game = nullptr;
  T* panel = nullptr;
  LifeRef life;
  Subscription wins;
  int winWrites = 0;
};

TEST_F(TemplePanel, FourteenSlidesFromTheStartWinAndClose) {
  Open();
  ASSERT_EQ(Pieces(), kStart);
  EXPECT_TRUE(panel->skipBtn->GetNode()->ActiveSelf());
  const int taps[] = {5, 4, 3, 6, 7, 8, 5, 4, 3, 0, 1, 4, 7, 8};
  for (int place : taps) {
    EXPECT_FALSE(game->Switch(T::kSwitchWon)) << "won before the last slide";
    ASSERT_TRUE(TapPlace(place));
    game->Advance(0.55f);
  }
  EXPECT_EQ(Pieces(), kHome);
  game->Advance(1.1f);
  EXPECT_TRUE(panel->completePhoto->GetNode()->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->completePhoto->color.a, 1.0f);
  EXPECT_TRUE(game->DialogShown());
  EXPECT_TRUE(game->Busy());
  ASSERT_TRUE(game->FinishDialog());
  ASSERT_TRUE(game->WaitIdle());
  ExpectWon();
}

// A tap that cannot slide shakes and changes nothing, and taps during a
// slide or shake are dropped, not queued.
TEST_F(TemplePanel, TapsThatCannotSlideChangeNothing) {
  Open();
  struct Case {
    const char* what;
    std::vector<int> taps;  // in one frame
    std::vector<int> after;
  };
  const Case cases[] = {
      {"no empty neighbour", {0}, kStart},
      {"the empty place itself", {2}, kStart},
      {"a second tap during a slide", {5, 4}, {3, 0, 2, 5, 7, 8, 1, 6, 4}},
      {"a tap during a shake", {0, 4}, {3, 0, 2, 5, 7, 8, 1, 6, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int place : c.taps) ASSERT_TRUE(TapPlace(place));
    EXPECT_TRUE(game->Busy());
    game->Advance(0.55f);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(Pieces(), c.after);
  }
}

// Before the torn corner is found the pieces stay put, a tap says why and
// there is no skip to buy.
TEST_F(TemplePanel, LockedUntilTheCornerIsFound) {
  Open(false);
  EXPECT_FALSE(panel->skipBtn->GetNode()->ActiveSelf());
  ASSERT_TRUE(TapPlace(5));
  EXPECT_TRUE(game->DialogShown());
  EXPECT_TRUE(game->Busy());
  ASSERT_TRUE(game->FinishDialog());
  EXPECT_FALSE(game->Busy());
  EXPECT_EQ(Pieces(), kStart);
}

// The skip dialog does not open during a slide; a reward that lands during
// a slide waits for it, and a second reward (the dialog confirmed again
// while the first video played) buys nothing. The skip brings every piece
// home, fields and pictures alike, and wins once.
TEST_F(TemplePanel, TheSkipRunsOnceAndNeverOverASlide) {
  Open();
  ASSERT_TRUE(TapPlace(5));
  ASSERT_TRUE(Tap("SkipBtn"));
  EXPECT_FALSE(panel->GetNode()->FindPath("SkipContainer")->ActiveSelf()) << "skip dialog opened during a slide";
  game->Advance(0.55f);
  PaySkip();
  ADManager::Instance().LoadRewardAd();
  video.ReportLoaded();
  PaySkip();
  ASSERT_EQ(video.shows.size(), 2u);

  ASSERT_TRUE(TapPlace(4));
  video.shows[0]->OnRewardVerified(true);
  video.shows[1]->OnRewardVerified(true);
  game->Frame();
  ASSERT_TRUE(panel->isSkip);
  // The first frame the slide has let go of the flag, before the skip
  // takes it: a tap that would slide (place 1 is next to the empty 4) is
  // refused, so taps cannot keep putting a paid skip off.
  bool tapped = false;
  for (int i = 0; i < 200 && !tapped; ++i) {
    game->Frame();
    if (!game->Busy()) {
      ASSERT_TRUE(TapPlace(1));
      tapped = true;
    }
  }
  ASSERT_TRUE(tapped);
  game->Frame();
  EXPECT_TRUE(game->Busy());
  EXPECT_EQ(Pieces(), kHome) << "the skip did not take over when the slide ended";
  ASSERT_TRUE(Tap("ExitBtn"));
  game->Advance(0.6f);
  EXPECT_FALSE(Closed());
  EXPECT_FALSE(game->MaskCovered()) << "the panel began to close during the skip";
  EXPECT_EQ(Pieces(), kHome);
  game->Advance(2.0f);
  EXPECT_TRUE(game->DialogShown());
  ASSERT_TRUE(game->FinishDialog());
  ASSERT_TRUE(game->WaitIdle());
  ExpectWon();
}

// The dolls take any item and keep it outside the bag: a corner left in one
// is used up from there when the photo is won, not reported missing and not
// left behind to be taken out again.
TEST_F(TemplePanel, ACornerLeftInADollIsUsedUpFromThere) {
  Open(true, true);
  ASSERT_EQ(game->ItemCount(T::kItemCorner), 0);
  PaySkip();
  ASSERT_EQ(video.shows.size(), 1u);
  video.shows[0]->OnRewardVerified(true);
  game->Advance(3.0f);
  ASSERT_TRUE(game->FinishDialog());
  ASSERT_TRUE(game->WaitIdle());
  ExpectWon();
  EXPECT_EQ(GameManager::GetPrefs()->GetInt(DollItemKey(10), 0), -1);
  EXPECT_FALSE(game->Log().Contains(LogLevel::Error, "120")) << "the corner was reported missing";
}

// Nothing comes back to a panel the stage has destroyed: not a video reward
// after the player left, not the end of a slide cut short by a newer panel.
TEST_F(TemplePanel, NoCallbackReachesADestroyedPanel) {
  struct Case {
    const char* what;
    bool leaveBeforeReward;
  };
  for (const Case c : {Case{"a reward after leaving", true}, Case{"a slide under a newer panel", false}}) {
    SCOPED_TRACE(c.what);
    Open();
    if (c.leaveBeforeReward) {
      PaySkip();
      ASSERT_TRUE(Tap("ExitBtn"));
      ASSERT_TRUE(game->WaitIdle());
      ASSERT_TRUE(Closed());
      video.ReportReward(true);
    } else {
      ASSERT_TRUE(TapPlace(5));
      game->Stage()->SetHanoiPanel();
      game->Frame();
      ASSERT_TRUE(Closed());
      EXPECT_TRUE(game->LogHas("已经有一个小游戏界面展示了！"));
    }
    game->Advance(3.0f);
    EXPECT_EQ(winWrites, 0);
    EXPECT_FALSE(game->Switch(T::kSwitchWon));
    EXPECT_EQ(game->ItemCount(T::kItemCorner), 1);
    wins = {};
    ADManager::Instance().Shutdown();
    house.reset();
    game = nullptr;
    winWrites = 0;
  }
}

}  // namespace
}  // namespace yh::test
