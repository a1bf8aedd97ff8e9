// The 福 door in the headless game: its rings turned upright by drags round
// the centre, the door opened on 阿婆, her three gifts given in any order,
// the ghosts' finale closing onto map 2032; the skip, leaving and coming
// back, and the door that stays open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "minigames/Blessing.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using B = BlessingGame;

struct Gate {
  bool open = false;
  std::vector<int> given;  // switches already on
  std::vector<int> items;  // gifts in the bag
};

std::function<void(SaveData&)> AtTheGate(Gate g) {
  return [g](SaveData& s) {
    if (g.open) s.switchList.Set(B::kSwitchDoorOpen, true);
    for (int sw : g.given) s.switchList.Set(sw, true);
    for (int item : g.items) s.itemList.push_back({item, 2, false});
    // switches the finale turns off start on, so their change shows
    for (int sw : {460, 469, 542, 565, 519, 493, 615, 500, 649, 544}) s.switchList.Set(sw, true);
  };
}

// The middle of each ring's band, from the centre.
constexpr float kGrip[] = {0, 261, 186, 115, 40};

class BlessingPanel : public ::testing::Test {
 protected:
  void Open(Gate g) {
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, AtTheGate(std::move(g)));
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<B>(&StageManager::SetBlessingGamePanel);
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  Vec2 Centre() const { return game->blessing->WorldPosition(); }
  float Angle(int ring) const { return game->Ring(ring)->rotation; }

  // (The panel turns a ring by the angle between the finger's direction and
  // that direction pushed on by the last movement, a hair less than the
  // angle swept; steps of a degree keep the two within a tenth of a percent.)
  // A finger put on the circle of `radius` at `from` degrees (0 = twelve
  // o'clock, counter-clockwise positive), pushed out a little to start the
  // drag, then carried round `sweep` degrees in small steps and lifted.
  void Wind(float radius, float sweep, float from = 0) {
    auto at = [&](float r, float deg) {
      float a = (90.0f + deg) * 3.14159265358979f / 180.0f;
      return Centre() + Vec2{r * std::cos(a), r * std::sin(a)};
    };
    Input& in = p->In();
    in.PointerDown(0, at(radius, from));
    G().Frame();
    in.PointerMove(0, at(radius + 12, from));
    G().Frame();
    int steps = static_cast<int>(std::ceil(std::fabs(sweep)));
    for (int i = 1; i <= steps; ++i) {
      in.PointerMove(0, at(radius + 12, from + sweep * i / steps));
      G().Frame();
    }
    in.PointerUp(0, at(radius + 12, from + sweep));
    G().Frame();
  }
  void Turn(int ring, float sweep) { Wind(kGrip[ring], sweep); }
  // The next line, once it shows (within `within` seconds): revealed, read
  // and tapped away; "" when none came.
  std::string NextLine(float within = 5) {
    for (float t = 0; t < within && !G().DialogShown(); t += Harness::kFrame) G().Frame();
    if (!G().DialogShown()) return "";
    G().Advance(2);
    std::string text = G().DialogText();
    G().TapDialog();
    G().Frame();
    return text;
  }
  // The line showing, read to its end.
  std::string ReadLine() {
    G().Advance(3);
    std::string text = G().DialogText();
    EXPECT_TRUE(G().FinishDialog()) << text;
    return text;
  }
  void OpenRings() {
    ASSERT_TRUE(p->Tap("Door/BlessBtn"));
    ASSERT_TRUE(p->Shown("RingView"));
  }
  // Turns the template's start upright: ring 3 by -60 (so ring 1 by +120),
  // ring 4 by -150 (so ring 2 by +450).
  void Solve() {
    Turn(3, -30);
    EXPECT_FALSE(game->isComplete) << "rings 2 and 4 are still crooked";
    Turn(4, -150);
  }
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }
  void ExpectDoorOpened() {
    EXPECT_TRUE(G().Switch(B::kSwitchDoorOpen));
    for (int sw : {485, 511, 577, 702}) EXPECT_TRUE(G().Switch(sw)) << sw;
    for (int sw : {527, 472}) EXPECT_FALSE(G().Switch(sw)) << sw;
    EXPECT_TRUE(p->Shown("DoorOpen/APOBtn"));
    EXPECT_FALSE(p->Shown("SkipBtn"));
    EXPECT_FALSE(p->Shown("BigAPO"));
    EXPECT_FALSE(G().Busy());
  }

  std::unique_ptr<PanelGame> p;
  B* game = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(BlessingPanel, TheTemplateStartCanBeTurnedUprightAndNoRingStartsUpright) {
  Open({});
  float a[5];
  for (int i = 1; i <= 4; ++i) {
    a[i] = B::AngleOf(*game->Ring(i));
    EXPECT_FALSE(B::Upright(a[i])) << "ring " << i;
    EXPECT_NEAR(game->Ring(i)->rotation, p->Find("Door/BlessBtn")->ChildAt(i)->rotation, 1e-4)
        << "the door's medallion shows the rings as they start";
  }
  // What a drag never changes must be upright from the start.
  EXPECT_NEAR(std::fmod(a[1] + 2 * a[3], 360.0f), 0, 1e-3);
  EXPECT_NEAR(std::fmod(a[2] + 3 * a[4], 360.0f), 0, 1e-3);
}

TEST_F(BlessingPanel, TurningTheRingsUprightOpensTheDoorOnHer) {
  Open({});
  EXPECT_FALSE(p->Shown("RingView"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  OpenRings();
  EXPECT_TRUE(p->Shown("SkipBtn"));
  Solve();
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "福字转动"));
  EXPECT_TRUE(game->isComplete);
  EXPECT_TRUE(G().LogHas("完成福字游戏"));
  EXPECT_TRUE(G().Busy());
  G().Advance(0.9f);
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(game->Ring(i)->rotation, 0) << "set exactly upright";
  EXPECT_FALSE(p->Shown("RingView"));
  EXPECT_TRUE(p->Shown("DoorOpen"));
  EXPECT_TRUE(p->Shown("BigAPO"));
  G().Advance(0.3f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_FALSE(G().Switch(B::kSwitchDoorOpen)) << "the switches wait for line 1115";
  ReadLine();
  ExpectDoorOpened();
}

// Each grab turns its ring with the finger and its partner against it.
TEST_F(BlessingPanel, EachRingTurnsItsPartnerAtItsRatio) {
  struct Case {
    int grabbed;
    float sweep;
    float turned[5];  // change of rings 1..4
  };
  const Case cases[] = {
      {1, 30, {0, 120, 0, -60, 0}},
      {2, 30, {0, 0, 90, 0, -30}},
      {3, 30, {0, -120, 0, 60, 0}},
      {4, 30, {0, 0, -90, 0, 30}},
      {3, -90, {0, 360, 0, -180, 0}},  // a quarter clockwise: half a turn, and a whole one back
      {0, 60, {0, 0, 0, 0, 0}},        // a drag begun outside every ring
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grabbed);
    Open({});
    OpenRings();
    float before[5];
    for (int i = 1; i <= 4; ++i) before[i] = Angle(i);
    Wind(c.grabbed ? kGrip[c.grabbed] : 320, c.sweep);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(Angle(i) - before[i], c.turned[i], 0.05f + 0.001f * std::fabs(c.turned[i])) << "ring " << i;
    EXPECT_EQ(game->num, 0) << "let go at the end of the drag";
  }
}

TEST_F(BlessingPanel, UprightMeansWithinSevenDegreesEitherSide) {
  struct Case {
    float angle;
    bool upright;
  };
  const Case cases[] = {{0, true}, {7, true}, {353, true}, {7.5f, false}, {352.5f, false},
                        {180, false}, {-5, true}, {725, true}, {-360, true}};
  for (const Case& c : cases) {
    Node n("ring");
    n.rotation = c.angle;
    EXPECT_EQ(B::Upright(B::AngleOf(n)), c.upright) << c.angle;
  }
  // Through the panel: the test is made when a drag ends.
  for (float crooked : {7.0f, 7.5f}) {
    SCOPED_TRACE(crooked);
    Open({});
    OpenRings();
    for (int i = 1; i <= 4; ++i) game->Ring(i)->rotation = i == 2 ? crooked : 360 - 7.0f;
    Wind(320, 20);  // outside every ring: turns nothing, ends a drag
    EXPECT_EQ(game->isComplete, crooked == 7.0f);
  }
}

TEST_F(BlessingPanel, LeavingTheRingsGoesBackToTheDoorAndTheRingsStartAgain) {
  Open({});
  OpenRings();
  Turn(3, -30);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  EXPECT_FALSE(p->Shown("RingView"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_TRUE(p->PanelOpen());
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.5f);
  EXPECT_FALSE(p->PanelOpen()) << "the door's view closes at once";
  EXPECT_FALSE(G().Busy());
  Reopen();
  EXPECT_NEAR(B::AngleOf(*game->Ring(3)), 60, 0.01f) << "the rings start from the template again";
}

// The fault: after 538 the rings are never solvable again, or a
// late solve would rewrite switches later events changed.
TEST_F(BlessingPanel, AnOpenDoorStaysOpenAndItsRingsAreNotOfferedAgain) {
  Open({true, {}, {}});
  EXPECT_TRUE(p->Shown("DoorOpen"));
  EXPECT_TRUE(p->Shown("DoorOpen/APOBtn"));
  EXPECT_FALSE(p->Shown("Door/BlessBtn"));
  G().Game().SetSwitch(702, false);  // a later event changed it
  game->OnBless();
  EXPECT_FALSE(p->Shown("RingView"));
  game->OnSkipRewarded();
  G().Advance(2);
  EXPECT_FALSE(game->isComplete);
  EXPECT_FALSE(G().Switch(702)) << "nothing written again";

  Open({true, {B::kSwitchBlood, B::kSwitchAsh, B::kSwitchWater}, {}});
  EXPECT_FALSE(p->Shown("DoorOpen/APOBtn")) << "all three given: she is gone";
}

// Her remark names what is still missing; a wrong item stays in hand.
TEST_F(BlessingPanel, WithoutAGiftSheSaysWhatIsStillMissing) {
  struct Case {
    std::vector<int> given;
    const char* line;
  };
  const Case cases[] = {
      {{}, "鸡血、香灰、井水。一样都不能少。"},
      {{B::kSwitchAsh, B::kSwitchWater}, "还差一碗鸡血。"},
      {{B::kSwitchBlood, B::kSwitchWater}, "还差一捧香灰。"},
      {{B::kSwitchBlood, B::kSwitchAsh}, "还差一瓶井水。"},
      {{B::kSwitchWater}, "还差鸡血和香灰。"},
      {{B::kSwitchAsh}, "还差鸡血和井水。"},
      {{B::kSwitchBlood}, "还差香灰和井水。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Open({true, c.given, {241}});
    G().SelectItem(241);
    ASSERT_TRUE(p->Tap("DoorOpen/APOBtn"));
    ASSERT_TRUE(G().DialogShown());
    EXPECT_EQ(ReadLine(), c.line);
    EXPECT_EQ(G().Stage()->SelectItemIndex, 241) << "a wrong item stays in hand";
    EXPECT_FALSE(G().Busy());
  }
}

// The three gifts in any order; only the third starts the finale, which
// sets the story's switches and closes onto map 2032 in one step.
TEST_F(BlessingPanel, TheThirdGiftInAnyOrderStartsTheFinaleWhichClosesOntoMap2032) {
  const std::vector<std::vector<int>> orders = {
      {B::kItemBlood, B::kItemAsh, B::kItemWater},
      {B::kItemWater, B::kItemBlood, B::kItemAsh},
      {B::kItemAsh, B::kItemWater, B::kItemBlood},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    Open({true, {}, {B::kItemBlood, B::kItemAsh, B::kItemWater}});
    for (size_t k = 0; k < order.size(); ++k) {
      G().SelectItem(order[k]);
      ASSERT_TRUE(p->Tap("DoorOpen/APOBtn"));
      EXPECT_EQ(G().ItemCount(order[k]), 0) << "given whole";
      EXPECT_EQ(G().Stage()->SelectItemIndex, -1);
      if (k + 1 < order.size()) {
        EXPECT_FALSE(G().DialogShown()) << "not yet";
      }
    }
    EXPECT_EQ(NextLine(), "齐了。");
    EXPECT_FALSE(p->Shown("ExitBtn")) << "no leaving during the finale";
    EXPECT_TRUE(G().Busy());
    EXPECT_EQ(NextLine(), "灯一盏一盏灭了。");
    EXPECT_TRUE(p->Shown("Map2032"));
    EXPECT_EQ(NextLine(), "她们从院子里走过去。");
    EXPECT_TRUE(p->Shown("Ghost"));
    EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "空灵声"));
    EXPECT_FALSE(G().Switch(541)) << "the switches wait for the ghosts to go";
    EXPECT_EQ(NextLine(), "院子里的灯又亮了。");
    EXPECT_FALSE(p->Shown("Ghost"));
    EXPECT_TRUE(G().Switch(541));
    EXPECT_FALSE(G().Switch(501)) << "on and off again";
    EXPECT_FALSE(G().Switch(500));
    EXPECT_TRUE(G().Switch(714));
    for (int sw : {460, 469, 542, 565, 519, 493, 615, 649, 544}) EXPECT_FALSE(G().Switch(sw)) << sw;
    EXPECT_TRUE(G().Busy()) << "the dark band fades before the panel closes";
    EXPECT_TRUE(p->PanelOpen());
    ASSERT_TRUE(G().WaitIdle(10));
    EXPECT_FALSE(p->PanelOpen());
    EXPECT_EQ(G().MapIndex(), B::kFinaleMap);
  }
}

// The fault: the finale stops only its own tweens.
TEST_F(BlessingPanel, TheFinaleStopsOnlyItsOwnTweens) {
  Open({true, {B::kSwitchBlood, B::kSwitchAsh}, {B::kItemWater}});
  Node* elsewhere = G().Base().Find("Game/UIRoot");
  ASSERT_NE(elsewhere, nullptr);
  G().SelectItem(B::kItemWater);
  ASSERT_TRUE(p->Tap("DoorOpen/APOBtn"));
  for (int k = 0; k < 3; ++k) ASSERT_NE(NextLine(), "");
  for (float t = 0; t < 5 && !G().DialogShown(); t += Harness::kFrame) G().Frame();
  ASSERT_TRUE(G().DialogShown()) << "the last line";
  // A shake somewhere else in the game, running when the panel closes.
  Vec2 from = elsewhere->localPosition;
  Tw::Move(elsewhere, from + Vec2{0, 1}, 30.0f);
  NextLine();
  ASSERT_TRUE(G().WaitIdle(10));
  EXPECT_FALSE(p->PanelOpen());
  float moved = elsewhere->localPosition.y - from.y;
  G().Advance(1);
  EXPECT_GT(elsewhere->localPosition.y - from.y, moved) << "the other tween still runs";
  Tw::Kill(elsewhere);
  elsewhere->localPosition = from;
}

TEST_F(BlessingPanel, TheSkipOpensTheDoorOnceAfterTheVideo) {
  Open({});
  SetUpAds();
  OpenRings();
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Shown("SkipContainer"));
  Wind(kGrip[3], 40);
  EXPECT_NEAR(B::AngleOf(*game->Ring(3)), 60, 0.01f) << "the rings do not turn under the dialog";
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/cancelSkip"));
  EXPECT_FALSE(p->Shown("SkipContainer"));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  EXPECT_FALSE(game->isComplete) << "only once the video is watched";
  ASSERT_EQ(video.shows.size(), 1u);
  video.ReportReward(true);
  G().Frame();
  EXPECT_TRUE(game->isComplete);
  G().Advance(1.2f);
  ReadLine();
  ExpectDoorOpened();
  game->OnSkipRewarded();
  G().Advance(1);
  EXPECT_FALSE(G().DialogShown()) << "a second reward does nothing";
}

}  // namespace
}  // namespace yh::test
