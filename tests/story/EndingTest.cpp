// The end of chapter one through taps and the simulated clock: the whole
// sequence up to the two buttons, the way back to the title, the way on
// into chapter two with the video granted or not, and what happens when
// the panel is gone before a late callback arrives.
#include <gtest/gtest.h>

#include <vector>

#include "StoryFixture.h"
#include "engine/scene/Widgets.h"
#include "platform/Statistics.h"
#include "stage/StageManager.h"
#include "state/DataLoader.h"
#include "story/Ending.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"
#include "ui/MainPanel.h"

namespace yh::test {
namespace {

constexpr int kDoor = 1100;

struct RecordingLoader : SceneLoading {
  std::vector<std::pair<int, bool>> loads;
  void LoadScene(int buildIndex, bool allow) override { loads.emplace_back(buildIndex, allow); }
  bool IsDone() const override { return false; }
};

Ending* EndingPanel(GameHarness& game) {
  Node* panel = Find(game, "EndingObj");
  return panel ? panel->Get<Ending>() : nullptr;
}

// A game at the snowy door, with a video service that does nothing until
// the test says so, and a scene loader that only records.
class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataLoader::ResetStatics();
    game = StartStory({.map = 1012, .variable5 = 37});
    ADManager::Instance().Configure(&game->GetEngine(), &video, nullptr, AdSettings{});
    GameManager::SetSceneLoader(&loader);
  }
  void TearDown() override {
    GameManager::SetSceneLoader(nullptr);
    ADManager::Instance().Configure(nullptr, nullptr, nullptr, AdSettings{});
    DataLoader::ResetStatics();
  }

  void OpenAtDoor() {
    ASSERT_TRUE(game->TapEvent(kDoor));
    game->Advance(0.6f);
    ASSERT_NE(EndingPanel(*game), nullptr);
  }

  // From the door to the two buttons, checking each step on the way.
  void PlayToButtons() {
    OpenAtDoor();
    EXPECT_FALSE(Shown(*game, "MainPanel")) << "the ending hides the main panel";
    EXPECT_EQ(LastEvent(*game), (CaptureStatistics::Record{"Enter_Ending_Game", ""}));
    ASSERT_TRUE(game->FinishDialog());  // at the door
    EXPECT_FALSE(Shown(*game, "Snow"));
    game->Advance(2.0f);                // half a second, then two blinks
    EXPECT_TRUE(Shown(*game, "Snow"));
    EXPECT_TRUE(Shown(*game, "LittleGirl"));
    EXPECT_FALSE(Shown(*game, "BigGirl"));
    ASSERT_TRUE(game->FinishDialog());  // in the snow
    EXPECT_TRUE(Shown(*game, "BigGirl"));
    EXPECT_TRUE(Shown(*game, "Mask"));
    game->Advance(0.2f);
    ASSERT_TRUE(game->FinishDialog());  // her last words
    game->Advance(1.1f);
    EXPECT_TRUE(Shown(*game, "EndingBg"));
    EXPECT_FALSE(Shown(*game, "UpShadow"));
    EXPECT_FALSE(Shown(*game, "BottomShadow"));
    // The buttons come only with the end of the closing text and picture.
    Text* line1 = Find(*game, "EndingText1")->Get<Text>();
    Image* picture = Find(*game, "Chapter01")->Get<Image>();
    for (int step = 0; step < 80 && !Shown(*game, "RestartBtn"); ++step) {
      EXPECT_FALSE(Pressable(*game, "NextBtn")) << "no button before the closing text is complete";
      game->Advance(0.1f);
    }
    EXPECT_EQ(Find(*game, "EndingText0")->Get<Text>()->text, "儿女是债，有讨债，");
    EXPECT_EQ(line1->text, "有还债。无债不来。");
    EXPECT_EQ(line1->visibleCharacters, -1) << "the whole line typed";
    EXPECT_FLOAT_EQ(picture->color.a, 1);
    ASSERT_TRUE(Pressable(*game, "RestartBtn"));
    ASSERT_TRUE(Pressable(*game, "NextBtn"));
  }

  void TapNextWithVideo() {
    if (video.loadListeners.empty()) ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    ASSERT_TRUE(game->Tap("NextBtn"));
    ASSERT_FALSE(video.shows.empty()) << "going on asks for a video";
  }

  std::unique_ptr<GameHarness> game;
  FakeVideoService video;
  RecordingLoader loader;
};

TEST_F(EndingTest, BackToTitleChangesNothingAndUnlocksNothing) {
  PlayToButtons();
  ASSERT_TRUE(game->Tap("RestartBtn"));
  ASSERT_EQ(loader.loads.size(), 1u);
  EXPECT_EQ(loader.loads[0], std::make_pair(1, true));
  EXPECT_TRUE(GameManager::finishLoading);
  EXPECT_EQ(LastEvent(*game), (CaptureStatistics::Record{"On_Click_Restart_Button", ""}));
  EXPECT_FALSE(game->Prefs().HasKey("unlockChapter02"));
  EXPECT_FALSE(DataLoader::unlockChapter02);
  EXPECT_FALSE(game->Switch(450));
  EXPECT_EQ(game->MapIndex(), 1012);

  // A second tap while the title loads does not load it again, nor does a
  // late tap on the other button go on.
  game->Tap("RestartBtn");
  game->Tap("NextBtn");
  EXPECT_EQ(loader.loads.size(), 1u);
  EXPECT_TRUE(video.shows.empty());
}

TEST_F(EndingTest, GoingOnWithTheVideoEntersChapterTwo) {
  PlayToButtons();
  TapNextWithVideo();
  EXPECT_FALSE(game->Switch(450)) << "nothing happens before the reward";
  video.ReportReward(true);
  game->Frame();
  EXPECT_TRUE(DataLoader::unlockChapter02);
  EXPECT_EQ(game->Prefs().GetInt("unlockChapter02"), 1);
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_EQ(game->MapIndex(), 2020);
  EXPECT_TRUE(game->Switch(450));
  EXPECT_TRUE(game->Switch(701));
  EXPECT_EQ(EndingPanel(*game), nullptr);
  EXPECT_EQ(game->Stage()->panels.gamePanel.Get(), nullptr);
  EXPECT_TRUE(Shown(*game, "MainPanel"));
  EXPECT_TRUE(Shown(*game, "UpShadow"));
  EXPECT_TRUE(loader.loads.empty()) << "chapter two goes on without the title";
  EXPECT_FALSE(game->MaskCovered());
}

TEST_F(EndingTest, NoRewardLeavesThePanelWaitingWithBothButtons) {
  PlayToButtons();
  // no video ready yet: a toast, a load request, nothing else
  ASSERT_TRUE(game->Tap("NextBtn"));
  game->Frame();
  EXPECT_TRUE(video.shows.empty());
  // the video plays but is not watched to the end
  TapNextWithVideo();
  video.ReportReward(false);
  game->Advance(0.5f);
  EXPECT_FALSE(game->Switch(450));
  EXPECT_FALSE(DataLoader::unlockChapter02);
  EXPECT_FALSE(game->Prefs().HasKey("unlockChapter02"));
  EXPECT_EQ(game->MapIndex(), 1012);
  ASSERT_NE(EndingPanel(*game), nullptr);
  EXPECT_TRUE(Pressable(*game, "RestartBtn"));
  ASSERT_TRUE(Pressable(*game, "NextBtn"));

  // and the player can choose again
  TapNextWithVideo();
  video.ReportReward(true);
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_EQ(game->MapIndex(), 2020);
  EXPECT_TRUE(game->Switch(701));
}

TEST_F(EndingTest, SnowCyclesOneFrameAtATime) {
  OpenAtDoor();
  ASSERT_TRUE(game->FinishDialog());
  game->Advance(2.0f);
  ASSERT_TRUE(Shown(*game, "Snow"));
  Node* snow = Find(*game, "Snow");
  auto shownFrame = [&] {
    int shown = -1, count = 0;
    for (int i = 0; i < snow->ChildCount(); ++i)
      if (snow->ChildAt(i)->ActiveSelf()) shown = i, ++count;
    return count == 1 ? shown : -count;
  };
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    seen.push_back(shownFrame());
    game->Advance(0.1f);
  }
  for (int f : seen) ASSERT_GE(f, 0) << "exactly one snow frame at a time";
  int changes = 0;
  for (size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1];
  EXPECT_GE(changes, 8) << "ten frames a second";
  bool wrapped = false;
  for (size_t i = 1; i < seen.size(); ++i) wrapped |= seen[i] == 0 && seen[i - 1] == snow->ChildCount() - 1;
  EXPECT_TRUE(wrapped) << "after the last frame comes the first";
}

TEST_F(EndingTest, LateCallbacksOnAClosedPanelDoNothing) {
  PlayToButtons();
  TapNextWithVideo();
  // The panel goes (another panel, a map change) before the reward arrives.
  game->Stage()->HideGamePanel();
  game->Advance(0.5f);
  ASSERT_EQ(EndingPanel(*game), nullptr);
  video.ReportReward(true);
  game->Advance(1.0f);
  EXPECT_FALSE(game->Switch(450));
  EXPECT_FALSE(DataLoader::unlockChapter02);
  EXPECT_EQ(game->MapIndex(), 1012);
}

TEST_F(EndingTest, ClosingMidSequenceStopsIt) {
  OpenAtDoor();
  ASSERT_TRUE(game->FinishDialog());
  game->Stage()->HideGamePanel();  // before the blinks start
  game->Advance(3.0f);
  EXPECT_EQ(EndingPanel(*game), nullptr);
  EXPECT_FALSE(game->MaskCovered()) << "no blink of a gone panel leaves the screen dark";
  EXPECT_FALSE(game->DialogShown()) << "no dialogue of a gone panel";
}

TEST_F(EndingTest, TheDoorOpensTheEndingAgainAfterTheTitle) {
  PlayToButtons();
  game->Stage()->HideGamePanel();
  ASSERT_TRUE(game->WaitIdle());
  ASSERT_TRUE(game->EventShown(kDoor));
  OpenAtDoor();
}

}  // namespace
}  // namespace yh::test
