// The toad door and the game's last screen in the headless game: the jade
// knob opens the wings, the dial is spun by taps to 骨 水 蟾 月 火 and the
// hall parts on the ending (two lines, the title picture, one button back to
// the title). Each spin button's move in both directions from the start, a
// wrong fifth character, taps while the dial turns and while the fifth is
// judged, the paid skip, leaving and reopening.
#include <gtest/gtest.h>

#include <set>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "minigames/ToadDoor.h"
#include "state/GameManager.h"
#include "state/Links.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"
#include "ui/MainPanel.h"

namespace yh::test {
namespace {

using D = ToadDoor;

struct RecordingLoader : SceneLoading {
  std::vector<std::pair<int, bool>> loads;
  void LoadScene(int buildIndex, bool allow) override { loads.emplace_back(buildIndex, allow); }
  bool IsDone() const override { return false; }
};

class ToadDoorPanel : public ::testing::Test {
 protected:
  void TearDown() override {
    GameManager::SetSceneLoader(nullptr);
    GameManager::finishLoading = false;
    ADManager::Instance().Shutdown();
  }
  void Open(std::function<void(SaveData&)> extra = {}) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter3_panels", 3005, [extra](SaveData& s) {
      s.itemList.push_back({D::kItemKnob, 1, false});
      s.itemList.push_back({316, 1, false});
      if (extra) extra(s);
    });
    GameManager::SetSceneLoader(&loader);
    Reopen();
  }
  void OpenWithDoorOpen() {
    Open([](SaveData& s) {
      s.switchList.Set(D::kSwitchOpened, true);
      s.itemList.clear();
    });
  }
  void Reopen() {
    door = p->OpenBySetter<D>(&StageManager::SetToadDoorPanel);
    ASSERT_NE(door, nullptr);
  }
  GameHarness& G() { return *p->game; }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  void PlaceKnob() {
    G().SelectItem(D::kItemKnob);
    ASSERT_TRUE(p->Tap("Door/DoorBtn"));
    G().Advance(D::kGlowSeconds + D::kWingSeconds + 0.1f);
    ASSERT_FALSE(door->isRun);
    ASSERT_FALSE(p->Shown("Door"));
  }
  void Direction(int dir) { ASSERT_TRUE(p->Tap(dir < 0 ? "Game/RotateBtn/Ccw" : "Game/RotateBtn/Cw")); }
  // One spin by button i, watched to the end of its character's fade.
  void Spin(int i) {
    ASSERT_TRUE(p->Tap("Game/NumBtn/Spin" + std::to_string(i) + "/Button"));
    G().Advance(D::Moves(i) * D::kSecondsPerPlace + D::kSymbolSeconds + 0.1f);
  }
  float SlotAlpha(int k) { return door->SlotImage(k)->color.a; }
  bool MainPanelShown() {
    MainPanel* m = G().Stage()->mainPanel.Get();
    return m && m->GetNode()->ActiveInHierarchy();
  }

  std::unique_ptr<PanelGame> p;
  D* door = nullptr;
  RecordingLoader loader;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(ToadDoorPanel, TheKnobOpensTheDoorAndTheVersesOrderPlaysTheEndingBackToTheTitle) {
  Open();
  EXPECT_FALSE(p->Shown("SkipBtn"));
  // Without the knob: the line, and the door stays shut.
  G().SelectItem(316);
  ASSERT_TRUE(p->Tap("Door/DoorBtn"));
  G().Advance(0.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_EQ(G().DialogText(), "门上的蟾蜍嘴里缺了一颗珠子。");
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Switch(D::kSwitchOpened));
  EXPECT_EQ(G().ItemCount(316), 1);

  G().SelectItem(D::kItemKnob);
  ASSERT_TRUE(p->Tap("Door/DoorBtn"));
  G().Advance(0.1f);
  EXPECT_TRUE(G().Switch(D::kSwitchOpened));
  EXPECT_EQ(G().ItemCount(D::kItemKnob), 0);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "效果音2"));
  ASSERT_TRUE(p->Tap("ExitBtn"));  // refused while the wings open
  G().Advance(D::kGlowSeconds + D::kWingSeconds);
  EXPECT_TRUE(p->PanelOpen());
  EXPECT_FALSE(p->Shown("Door"));
  EXPECT_TRUE(p->Shown("SkipBtn"));

  // 顺三 顺三 顺四 逆三 逆七: 骨 水 蟾 月 火.
  const float bgL = door->bgL->localPosition.x, bgR = door->bgR->localPosition.x;
  Spin(0);
  Spin(0);
  Spin(1);
  Direction(-1);
  Spin(0);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "小鸡啄米"));
  EXPECT_EQ(door->password, (std::vector<int>{4, 2, 0, 1}));
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin2/Button"));
  G().Advance(7 * D::kSecondsPerPlace + D::kSymbolSeconds + 0.1f);
  ASSERT_TRUE(door->Ending());
  EXPECT_FALSE(p->Shown("Game"));
  EXPECT_FALSE(p->Shown("ExitBtn"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(MainPanelShown());

  G().Advance(D::kPartSeconds + 0.05f);
  EXPECT_FLOAT_EQ(door->bgL->localPosition.x, bgL - D::kPartShift);
  EXPECT_FLOAT_EQ(door->bgR->localPosition.x, bgR + D::kPartShift);
  G().Advance(D::kEndingBgSeconds + D::kLineSeconds + D::kLineSeconds + D::kTitleSeconds + 0.2f);
  EXPECT_FLOAT_EQ(door->endingImg->color.a, 1);
  EXPECT_EQ(door->endingText->text, "宁睡荒坟");
  EXPECT_EQ(door->endingText1->text, "不住破庙");
  EXPECT_FLOAT_EQ(door->chapter03Obj->color.a, 1);
  ASSERT_TRUE(p->Shown("ReturnBtn"));

  ASSERT_TRUE(p->Tap("ReturnBtn"));
  ASSERT_EQ(loader.loads.size(), 1u);
  EXPECT_EQ(loader.loads[0], std::make_pair(1, true));
  EXPECT_TRUE(GameManager::finishLoading);
  ASSERT_FALSE(G().Stats().Events().empty());
  EXPECT_EQ(G().Stats().Events().back().category, "On_Click_Restart_Button");
  p->Tap("ReturnBtn");  // a second tap loads nothing more
  EXPECT_EQ(loader.loads.size(), 1u);
}

// Each button's move from the start (place 6), both ways: the place is
// always one of the twelve and the character is the table's there; a move
// of twelve turns the dial once round onto the same character.
TEST_F(ToadDoorPanel, EachSpinFromTheStartWritesTheCharacterOfThePlaceItStopsAt) {
  struct Case {
    int button, dir, place;
  };
  const Case cases[] = {
      {0, 1, 3}, {1, 1, 2}, {2, 1, 11}, {3, 1, 6}, {0, -1, 9}, {1, -1, 10}, {2, -1, 1}, {3, -1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button) + " direction " + std::to_string(c.dir));
    OpenWithDoorOpen();
    if (c.dir < 0) Direction(-1);
    Spin(c.button);
    EXPECT_EQ(door->num, c.place);
    ASSERT_EQ(door->password.size(), 1u);
    EXPECT_EQ(door->password[0], door->symbol[c.place]);
    EXPECT_FLOAT_EQ(door->circle->rotation, c.dir * -30.0f * D::Moves(c.button));
    EXPECT_FLOAT_EQ(SlotAlpha(0), 1);
  }
}

// The code can be entered from the start with the four buttons: a search
// over every spin in both directions finds each of its characters in turn.
TEST(ToadDoorCode, TheCodeCanBeEnteredFromTheStartWithTheFourButtons) {
  const std::array<int, 12> symbol = ToadDoor{}.symbol;
  std::set<int> places = {ToadDoor::kStartPlace};
  for (int k = 0; k < ToadDoor::kSlots; ++k) {
    std::set<int> next;
    for (int place : places)
      for (int i = 0; i < 4; ++i)
        for (int dir : {1, -1}) {
          const int to = ((place - dir * ToadDoor::Moves(i)) % 12 + 12) % 12;
          if (symbol[to] == ToadDoor::kCode[k]) next.insert(to);
        }
    ASSERT_FALSE(next.empty()) << "character " << k << " of the code cannot be reached";
    places = next;
  }
}

TEST_F(ToadDoorPanel, AWrongFifthClearsTheBoardAndTapsWaitForTheDialAndTheJudgement) {
  OpenWithDoorOpen();
  // Taps while the dial turns are ignored.
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin0/Button"));
  G().Advance(0.3f);
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin1/Button"));
  Direction(-1);
  G().Advance(0.7f);
  EXPECT_EQ(door->password.size(), 1u);
  EXPECT_EQ(door->dir, 1);
  G().Advance(D::kSymbolSeconds);
  // Four more, the last one wrong: nothing is judged before the fifth.
  Spin(0);
  Spin(1);
  Spin(0);
  EXPECT_EQ(door->password.size(), 4u);
  EXPECT_FLOAT_EQ(SlotAlpha(3), 1);
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin0/Button"));
  G().Advance(3 * D::kSecondsPerPlace + 0.05f);
  ASSERT_EQ(door->password.size(), 5u);
  // While the fifth character fades in, a sixth spin is refused.
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin3/Button"));
  G().Advance(0.1f);
  EXPECT_FLOAT_EQ(door->circle->rotation, -30.0f * 16);
  G().Advance(D::kSymbolSeconds);
  EXPECT_TRUE(door->password.empty());
  EXPECT_EQ(door->num, D::kStartPlace);
  EXPECT_FLOAT_EQ(door->circle->rotation, 0);
  for (int k = 0; k < D::kSlots; ++k) EXPECT_FLOAT_EQ(SlotAlpha(k), 0) << k;
  EXPECT_FALSE(door->Ending());
  EXPECT_FALSE(door->isRun);
  // The board takes a new attempt at once, still turning clockwise.
  Spin(0);
  EXPECT_EQ(door->password, (std::vector<int>{4}));
}

// A fifth spin started as soon as the fourth has turned lands its character
// while the fourth's is still fading in: the board is judged when the fifth's
// own fade ends, never before, and a wrong one leaves every slot empty.
TEST_F(ToadDoorPanel, AFifthSpunWhileTheFourthFadesIsJudgedOnlyOnceItsOwnCharacterIsIn) {
  OpenWithDoorOpen();
  Spin(0);
  Spin(0);
  Spin(1);
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin0/Button"));
  G().Advance(3 * D::kSecondsPerPlace + 0.05f);
  ASSERT_EQ(door->password.size(), 4u);
  ASSERT_TRUE(p->Tap("Game/NumBtn/Spin0/Button"));
  G().Advance(3 * D::kSecondsPerPlace + 0.05f);
  ASSERT_EQ(door->password.size(), 5u);
  G().Advance(0.2f);  // the fourth's fade has ended, the fifth's has not
  EXPECT_EQ(door->password.size(), 5u) << "judged before the fifth character was in";
  G().Advance(D::kSymbolSeconds);
  EXPECT_TRUE(door->password.empty());
  for (int k = 0; k < D::kSlots; ++k) EXPECT_FLOAT_EQ(SlotAlpha(k), 0) << k;
  EXPECT_FALSE(door->Ending());
}

TEST_F(ToadDoorPanel, TheSkipIsOfferedOnlyBehindTheOpenDoorAndPlaysTheEndingOnce) {
  Open();
  SetUpAds();
  EXPECT_FALSE(p->Shown("SkipBtn"));
  PlaceKnob();
  Spin(0);
  ASSERT_TRUE(p->Shown("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  EXPECT_FALSE(door->Ending()) << "nothing before the video is watched";
  video.ReportReward(true);
  G().Frame();
  G().Frame();
  ASSERT_TRUE(door->Ending());
  EXPECT_FALSE(p->Shown("Game"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(p->Shown("ExitBtn"));
  EXPECT_FALSE(MainPanelShown());
  video.ReportReward(true);  // a second reward changes nothing
  G().Frame();
  G().Advance(D::kPartSeconds + D::kEndingBgSeconds + 2 * D::kLineSeconds + D::kTitleSeconds + 0.3f);
  EXPECT_EQ(door->endingText1->text, "不住破庙");
  EXPECT_TRUE(p->Shown("ReturnBtn"));
  EXPECT_TRUE(loader.loads.empty());
}

TEST_F(ToadDoorPanel, AnOpenedDoorStaysOpenAndTheEntriesStartAfreshOnReopening) {
  Open();
  PlaceKnob();
  Spin(0);
  Spin(1);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  ASSERT_TRUE(G().WaitIdle());
  ASSERT_FALSE(p->PanelOpen());
  Reopen();
  EXPECT_FALSE(p->Shown("Door"));
  EXPECT_TRUE(p->Shown("SkipBtn"));
  EXPECT_TRUE(door->password.empty());
  EXPECT_EQ(door->num, D::kStartPlace);
  EXPECT_EQ(door->dir, 1);
  for (int k = 0; k < D::kSlots; ++k) EXPECT_FLOAT_EQ(SlotAlpha(k), 0) << k;
  // The door takes no second knob.
  G().SelectItem(316);
  EXPECT_FALSE(p->Shown("Door/DoorBtn"));
}

}  // namespace
}  // namespace yh::test
