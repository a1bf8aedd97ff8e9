// The end of chapter two through taps and the simulated clock: the curtain,
// dialogue 1187, the closing lines and the chapter picture, then the way back
// to the title and the way on into chapter three with the video granted,
// declined, or arriving when the panel is already gone.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "PanelGame.h"
#include "engine/anim/TweenManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Widgets.h"
#include "minigames/Ending2.h"
#include "platform/Statistics.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"
#include "ui/ToBeContinued.h"

namespace yh::test {
namespace {

struct RecordingLoader : SceneLoading {
  std::vector<std::pair<int, bool>> loads;
  void LoadScene(int buildIndex, bool allow) override { loads.emplace_back(buildIndex, allow); }
  bool IsDone() const override { return false; }
};

// The ending opened over the far bank of the panels' fixture, which has no
// chapter-three map (chapter three not shipped), with a video service that
// does nothing until the test says so and a scene loader that only records.
class Ending2Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    DataLoader::ResetStatics();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, nullptr);
    ADManager::Instance().Configure(&G().GetEngine(), &video, nullptr, AdSettings{});
    GameManager::SetSceneLoader(&loader);
    ending = p->OpenBySetter<Ending2>(&StageManager::SetEnding2Panel);
    ASSERT_NE(ending, nullptr);
  }
  void TearDown() override {
    GameManager::SetSceneLoader(nullptr);
    ADManager::Instance().Configure(nullptr, nullptr, nullptr, AdSettings{});
    DataLoader::ResetStatics();
  }
  GameHarness& G() { return *p->game; }
  bool ShownAnywhere(const char* name) {
    Node* n = G().GetEngine().Root().Find(name);
    return n && n->ActiveInHierarchy();
  }
  // Whether a finger on the button's centre reaches it.
  bool Pressable(const char* name) {
    Node* n = p->Find(name);
    if (!n || !n->ActiveInHierarchy()) return false;
    Node* hit = G().GetEngine().GetInput().UnderPointer(Harness::CentreOf(*n));
    return hit == n || (hit && hit->IsDescendantOf(n));
  }
  CaptureStatistics::Record LastEvent() {
    const auto& events = G().Stats().Events();
    return events.empty() ? CaptureStatistics::Record{} : events.back();
  }

  // From the opening to the two buttons, checking each step on the way.
  void PlayToButtons() {
    EXPECT_FALSE(ShownAnywhere("UpShadow"));
    EXPECT_FALSE(ShownAnywhere("BottomShadow"));
    EXPECT_FALSE(ShownAnywhere("MainPanel")) << "the ending hides the main panel";
    EXPECT_EQ(LastEvent(), (CaptureStatistics::Record{"Enter_Ending2_Game", ""}));
    // The curtain widens first; the dialogue waits for it.
    EXPECT_GT(ending->mask->scale.x, 1.0f);
    EXPECT_LT(ending->mask->scale.x, Ending2::kCurtainWidth);
    EXPECT_FALSE(G().DialogShown()) << "no dialogue before the curtain is wide";
    G().Advance(1.1f);
    EXPECT_FLOAT_EQ(ending->mask->scale.x, Ending2::kCurtainWidth);
    EXPECT_FLOAT_EQ(ending->mask->scale.y, 1);
    ASSERT_TRUE(G().DialogShown());
    EXPECT_NE(G().DialogText().find("雷劈开了祭坛"), std::string::npos) << G().DialogText();
    EXPECT_FALSE(p->Shown("EndingBg")) << "the closing comes after the dialogue";
    ASSERT_TRUE(G().FinishDialog());
    EXPECT_TRUE(p->Shown("EndingBg"));
    // The buttons come only with the end of the closing text and picture.
    for (int step = 0; step < 80 && !ending->Waiting(); ++step) {
      EXPECT_FALSE(Pressable("NextBtn")) << "no button before the closing text is complete";
      EXPECT_FALSE(Pressable("ReturnBtn"));
      G().Advance(0.1f);
    }
    ASSERT_TRUE(ending->Waiting());
    EXPECT_TRUE(video.shows.empty());
    EXPECT_EQ(ending->endingText->text, "旁门邪术，逆天常理");
    EXPECT_EQ(ending->endingText1->text, "恶行不仁，必遭天谴");
    EXPECT_EQ(ending->endingText1->visibleCharacters, -1) << "the whole line typed";
    EXPECT_FLOAT_EQ(ending->endingBg->color.a, 1);
    EXPECT_FLOAT_EQ(ending->chapter02Obj->color.a, 1);
    ASSERT_TRUE(Pressable("ReturnBtn"));
    ASSERT_TRUE(Pressable("NextBtn"));
  }

  void TapNextWithVideo() {
    if (video.loadListeners.empty()) ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    ASSERT_TRUE(p->Tap("NextBtn"));
    ASSERT_FALSE(video.shows.empty()) << "going on asks for a video";
  }

  void ExpectStillInChapterTwo() {
    EXPECT_FALSE(G().Switch(Ending2::kSwitchChapterThree));
    EXPECT_FALSE(G().Switch(Ending2::kSwitchChapterThreeToo));
    EXPECT_FALSE(DataLoader::unlockChapter03);
    EXPECT_FALSE(G().Prefs().HasKey("unlockChapter03"));
    EXPECT_EQ(G().MapIndex(), 2020);
  }

  std::unique_ptr<PanelGame> p;
  Ending2* ending = nullptr;
  FakeVideoService video;
  RecordingLoader loader;
};

TEST_F(Ending2Panel, GoingOnAfterTheVideoUnlocksChapterThreeAndMovesToItsFirstMap) {
  PlayToButtons();
  TapNextWithVideo();
  G().Advance(0.5f);
  ExpectStillInChapterTwo();  // nothing happens before the reward
  G().Log().Clear();
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(G().Switch(Ending2::kSwitchChapterThree));
  EXPECT_TRUE(DataLoader::unlockChapter03) << "at once, for the title screen";
  EXPECT_EQ(G().Prefs().GetInt("unlockChapter03"), 1) << "and kept over a restart";
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_EQ(G().MapIndex(), Ending2::kChapterThreeMap);
  EXPECT_TRUE(G().Switch(Ending2::kSwitchChapterThreeToo));
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_TRUE(ShownAnywhere("MainPanel"));
  EXPECT_TRUE(ShownAnywhere("UpShadow"));
  EXPECT_FALSE(ShownAnywhere("BottomShadow")) << "left as the ending set it, for the map";
  EXPECT_FALSE(ShownAnywhere("PhoneBtn")) << "no phone in chapter three";
  EXPECT_TRUE(loader.loads.empty()) << "chapter three goes on without the title";
  EXPECT_FALSE(G().MaskCovered());
  // Chapter three is not in this build: the card says so, and that is no
  // fault of the game.
  EXPECT_TRUE(ShownAnywhere(ToBeContinued::kNodeName));
  EXPECT_EQ(G().Log().Count(LogLevel::Error), 0) << "going on into an unshipped chapter logs no error";
}

TEST_F(Ending2Panel, BackToTitleUnlocksNothingAndLoadsTheTitleOnce) {
  PlayToButtons();
  ASSERT_TRUE(p->Tap("ReturnBtn"));
  ASSERT_EQ(loader.loads.size(), 1u);
  EXPECT_EQ(loader.loads[0], std::make_pair(1, true));
  EXPECT_TRUE(GameManager::finishLoading);
  EXPECT_EQ(LastEvent(), (CaptureStatistics::Record{"On_Click_Restart_Button", ""}));
  ExpectStillInChapterTwo();
  // A second tap while the title loads does not load it again, nor does a
  // late tap on the other button go on.
  p->Tap("ReturnBtn");
  p->Tap("NextBtn");
  EXPECT_EQ(loader.loads.size(), 1u);
  EXPECT_TRUE(video.shows.empty());
}

TEST_F(Ending2Panel, AVideoNotWatchedToItsEndLeavesThePanelWaitingWithBothButtons) {
  PlayToButtons();
  // no video ready yet: nothing but a load request
  ASSERT_TRUE(p->Tap("NextBtn"));
  G().Frame();
  EXPECT_TRUE(video.shows.empty());
  // the video plays but is not watched to the end
  TapNextWithVideo();
  video.ReportReward(false);
  G().Advance(0.5f);
  ExpectStillInChapterTwo();
  ASSERT_TRUE(p->PanelOpen());
  EXPECT_TRUE(Pressable("ReturnBtn"));
  ASSERT_TRUE(Pressable("NextBtn"));
  // and the player can choose again
  TapNextWithVideo();
  video.ReportReward(true);
  ASSERT_TRUE(G().WaitIdle());
  EXPECT_EQ(G().MapIndex(), Ending2::kChapterThreeMap);
  EXPECT_TRUE(G().Switch(Ending2::kSwitchChapterThreeToo));
}

TEST_F(Ending2Panel, ARewardThatComesTooLateMovesNothing) {
  struct Case {
    const char* name;
    bool titleFirst;  // the title was chosen while the video played; else the panel was closed
  };
  for (const Case& c : {Case{"after the title was chosen", true}, Case{"after the panel was closed", false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    p.reset();
    video = FakeVideoService{};
    SetUp();
    PlayToButtons();
    TapNextWithVideo();
    if (c.titleFirst) {
      ASSERT_TRUE(p->Tap("ReturnBtn"));
    } else {
      G().Stage()->HideGamePanel();
      G().Advance(0.5f);
      ASSERT_FALSE(p->PanelOpen());
    }
    video.ReportReward(true);
    G().Advance(1.0f);
    ExpectStillInChapterTwo();
  }
}

TEST_F(Ending2Panel, ClosingMidSequenceStopsIt) {
  G().Advance(0.5f);  // the curtain still widening
  G().Stage()->HideGamePanel();
  G().Advance(3.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().DialogShown()) << "no dialogue of a gone panel";
  EXPECT_FALSE(G().MaskCovered());
}

}  // namespace
}  // namespace yh::test
