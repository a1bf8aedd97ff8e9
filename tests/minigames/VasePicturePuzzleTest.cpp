// The side hall's shards in the headless game: the seven fragments dragged
// onto their outlines from wherever the scatter put them, the countdown the
// first snap starts and what its end does, the whole vase given once; the
// skip, leaving and coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Widgets.h"
#include "minigames/VasePicturePuzzle.h"
#include "state/GameManager.h"
#include "ui/ADManager.h"
#include "ui/AdFakes.h"

namespace yh::test {
namespace {

using P = PicturePuzzleGame;

// Builds the save for either visit. Variable 5 is 41 both times and the done switch is what
// differs. The flag is captured by value because the returned function runs after this call has
// ended.
std::function<void(SaveData&)> SideHall(bool done) {
  return [done](SaveData& s) {
    s.variableList.Set(5, 41);
    if (done) s.switchList.Set(P::kSwitchDone, true);
  };
}

// Open builds a fresh game and Reopen fetches the live panel from it. The game pointer is not
// owned and belongs to the panel opened last, so fetch it again after a reopening. Positions are
// world positions, so fragments, outlines and the finger compare directly.
class VasePicturePanel : public ::testing::Test {
 protected:
  void Open(bool done = false) {
    // The old game must be gone before the next is built; assignment alone would construct the new
    // one first, with both alive at once. Tests that call Open more than once rely on this.
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, SideHall(done));
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<P>(&StageManager::SetVasePicturePuzzlePanel);
    ASSERT_NE(game, nullptr);
  }
  // ADManager is a single shared instance that SetUpAds gives pointers to this fixture's fakes. It
  // is shut down here because the members are destroyed only after TearDown.
  void TearDown() override { ADManager::Instance().Shutdown(); }
  GameHarness& G() { return *p->game; }
  Vec2 At(int i) const { return game->Fragment(i)->WorldPosition(); }
  Vec2 Home(int i) const { return game->Outline(i)->WorldPosition(); }
  // A finger on fragment i, carried to `to` and lifted there.
  void DragTo(int i, Vec2 to) {
    Input& in = p->In();
    // Taken once before the press, since At(i) changes as the fragment follows the finger.
    Vec2 from = At(i);
    in.PointerDown(0, from);
    G().Frame();
    // Eight equal steps, one frame each: a carry of 80 units moves 10 per frame, and k = 8 lands
    // exactly on the target. The whole drag takes ten frames, which also run any countdown already
    // started.
    for (int k = 1; k <= 8; ++k) {
      in.PointerMove(0, from + (to - from) * (k / 8.0f));
      G().Frame();
    }
    in.PointerUp(0, to);
    G().Frame();
  }
  void StartPuzzle() {
    ASSERT_TRUE(p->Tap("Room/FragmentsBtn"));
    ASSERT_TRUE(p->Shown("Vase"));
  }
  // Counts over the whole life of the current game, not per attempt, so later checks expect
  // running totals. A clip matches with or without its _audio ending.
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& r : G().AudioDevice().Requests())
      if (r.clip == name || r.clip == name + "_audio") ++n;
    return n;
  }
  std::string Shown() const { return game->timeCount->text; }
  // Needs Open first, as the engine comes from the current game. The fake reports the video loaded
  // only after it has been requested.
  void SetUpAds() {
    ADManager::Instance().Configure(&G().GetEngine(), &video, &channel, AdSettings{"123456789", Channel::Default});
    ADManager::Instance().LoadRewardAd();
    video.ReportLoaded();
    G().Frame();
  }

  std::unique_ptr<PanelGame> p;
  P* game = nullptr;
  FakeVideoService video;
  FakeChannelService channel;
};

TEST_F(VasePicturePanel, SevenFragmentsDraggedHomeMakeTheVase) {
  Open();
  EXPECT_FALSE(p->Shown("Vase"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  StartPuzzle();
  EXPECT_TRUE(p->Shown("SkipBtn"));
  EXPECT_EQ(Shown(), "20");
  for (int i = 0; i < P::kFragments; ++i) {
    SCOPED_TRACE(i);
    // About 12.8 units off centre, well inside the snap distance, so the position checks below
    // prove the pull into place and not just the drop.
    DragTo(i, Home(i) + Vec2{10, -8});
    EXPECT_NEAR(At(i).x, Home(i).x, 0.01f) << "snapped into its outline";
    EXPECT_NEAR(At(i).y, Home(i).y, 0.01f);
    EXPECT_EQ(game->completeCount, i + 1);
  }
  EXPECT_EQ(Count("小鸡啄米"), P::kFragments);
  EXPECT_TRUE(G().LogHas("完成花瓶拼图游戏"));
  EXPECT_TRUE(G().Busy());
  EXPECT_FALSE(p->Shown("Vase/TimeCount"));
  G().Advance(1.6f);
  EXPECT_EQ(G().ItemCount(P::kItemVase), 1);
  EXPECT_TRUE(G().Switch(P::kSwitchDone));
  EXPECT_FALSE(p->Shown("Vase"));
  EXPECT_FALSE(p->Shown("Room/FragmentsBtn"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_FALSE(G().Busy());
  // Longer than the full 20 seconds, so a countdown left running would have ended and sounded.
  G().Advance(25);
  EXPECT_EQ(Count("镜子碎裂"), 0) << "no countdown outlives the finish";
}

TEST_F(VasePicturePanel, OnlyItsOwnOutlineWithin25Snaps) {
  struct Case {
    Vec2 offset;
    bool own;
    bool snaps;
  };
  // The limit itself counts: 25 snaps and 25.5 does not. The last case drops fragment 0 exactly on
  // outline 3, where distance alone would accept it.
  const Case cases[] = {
      {{25, 0}, true, true}, {{0, -25}, true, true}, {{25.5f, 0}, true, false}, {{0, 0}, false, false},
  };
  for (const Case& c : cases) {
    // The sums 25, -25, 25.5 and 0 all differ, so a failure names its case.
    SCOPED_TRACE(c.offset.x + c.offset.y);
    Open();
    StartPuzzle();
    Vec2 target = (c.own ? Home(0) : Home(3)) + c.offset;
    DragTo(0, target);
    EXPECT_EQ(game->completeCount, c.snaps ? 1 : 0);
    if (c.snaps) {
      EXPECT_NEAR((At(0) - Home(0)).Length(), 0, 0.01f);
    } else {
      EXPECT_NEAR((At(0) - target).Length(), 0, 0.01f) << "left where it was dropped";
    }
  }
}

TEST_F(VasePicturePanel, TheSnapSoundOnlyBeatsTheBestOfTheAttempt) {
  Open();
  StartPuzzle();
  Vec2 away = At(0);
  DragTo(0, Home(0));
  EXPECT_EQ(Count("小鸡啄米"), 1);
  // Taking the fragment out and putting it back brings the count to one again, which only equals
  // the best so far. Fragment 1 then makes two and sounds.
  DragTo(0, away);
  DragTo(0, Home(0));
  EXPECT_EQ(Count("小鸡啄米"), 1) << "back into place again: no new best";
  DragTo(1, Home(1));
  EXPECT_EQ(Count("小鸡啄米"), 2);
}

TEST_F(VasePicturePanel, TheCountdownFromTheFirstSnapScattersEverythingAtItsEnd) {
  Open();
  StartPuzzle();
  G().Advance(3);
  EXPECT_EQ(Shown(), "20") << "nothing counts before the first snap";
  DragTo(2, Home(2));
  DragTo(5, Home(5));
  EXPECT_EQ(Shown(), "20");
  G().Advance(1.05f);
  EXPECT_EQ(Shown(), "19");
  G().Advance(1.0f);
  EXPECT_EQ(Shown(), "18");
  // The three waits add up to 20.15 seconds, just past the end of the countdown.
  G().Advance(18.1f);
  EXPECT_EQ(Count("镜子碎裂"), 1);
  ASSERT_TRUE(G().DialogShown()) << "碎片又散了";
  EXPECT_EQ(game->completeCount, 0);
  EXPECT_EQ(Shown(), "20");
  // Scattered over the start places again, the snapped ones too.
  for (int i = 0; i < P::kFragments; ++i) {
    bool onAStart = false;
    // Any start place will do, because the scatter may give a fragment a different one from
    // before.
    for (Vec2 s : game->vaseFragmentsList) onAStart = onAStart || (At(i) - s).Length() < 0.01f;
    EXPECT_TRUE(onAStart) << i;
  }
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  DragTo(2, Home(2));
  // Two snaps from the first attempt and one from this one. The third sounds only if the best was
  // reset with the scatter.
  EXPECT_EQ(Count("小鸡啄米"), 3) << "a new attempt, a new best";
  G().Advance(20.5f);
  EXPECT_EQ(Count("镜子碎裂"), 2) << "the next snap started a new countdown";
}

TEST_F(VasePicturePanel, LeavingThePuzzleStopsTheCountdownAndTheRoomClosesAtOnce) {
  Open();
  StartPuzzle();
  DragTo(4, Home(4));
  Vec2 kept = At(4);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  EXPECT_FALSE(p->Shown("Vase"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  EXPECT_TRUE(p->PanelOpen());
  G().Advance(25);
  EXPECT_EQ(Count("镜子碎裂"), 0) << "the countdown went with the view";
  EXPECT_NEAR((At(4) - kept).Length(), 0, 0.01f) << "the fragments stay until the next start";

  // The room's exit closes the panel without the mask, and stops only the
  // panel's own tweens.
  Node* elsewhere = G().Base().Find("Game/UIRoot");
  ASSERT_NE(elsewhere, nullptr);
  Vec2 from = elsewhere->localPosition;
  // Thirty seconds outlasts every wait below, so the tween is still under way when its movement is
  // measured twice.
  Tw::Move(elsewhere, from + Vec2{0, 1}, 30.0f);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(0.5f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(G().Busy());
  float moved = elsewhere->localPosition.y - from.y;
  G().Advance(1);
  EXPECT_GT(elsewhere->localPosition.y - from.y, moved) << "another tween of the game still runs";
  // Killed before the position is put back, or the running tween would move the node again.
  Tw::Kill(elsewhere);
  elsewhere->localPosition = from;
}

TEST_F(VasePicturePanel, TheSkipGivesTheVaseOnceAndADoneVaseStaysDone) {
  Open();
  SetUpAds();
  StartPuzzle();
  // A snap first, so that a countdown is running for the skip to end.
  DragTo(0, Home(0));
  ASSERT_TRUE(p->Tap("SkipBtn"));
  ASSERT_TRUE(p->Tap("SkipContainer/SkipObj/Panel/confirmSkip"));
  ASSERT_EQ(video.shows.size(), 1u);
  video.ReportReward(true);
  G().Frame();
  EXPECT_EQ(G().ItemCount(P::kItemVase), 1);
  EXPECT_TRUE(G().Switch(P::kSwitchDone));
  EXPECT_FALSE(p->Shown("Vase"));
  EXPECT_FALSE(p->Shown("Room/FragmentsBtn"));
  EXPECT_FALSE(p->Shown("SkipBtn"));
  // Called directly because the skip button is hidden by now and no tap can reach it.
  game->OnSkipRewarded();
  G().Frame();
  EXPECT_EQ(G().ItemCount(P::kItemVase), 1) << "a second reward gives nothing";
  G().Advance(25);
  EXPECT_EQ(Count("镜子碎裂"), 0) << "the skip ended the countdown";

  Open(/*done=*/true);
  EXPECT_FALSE(p->Shown("Room/FragmentsBtn"));
  ASSERT_TRUE(p->Tap("Room/DoorBtn"));
  ASSERT_TRUE(G().DialogShown()) << "the shut door's remark";
  ASSERT_TRUE(G().FinishDialog());
}

TEST_F(VasePicturePanel, EachStartScattersTheFragmentsOverTheirOwnPlaces) {
  Open();
  // Copied before the first start, so every round is held against the same places.
  std::vector<Vec2> places = game->vaseFragmentsList;
  ASSERT_EQ(places.size(), static_cast<size_t>(P::kFragments));
  for (int round = 0; round < 3; ++round) {
    StartPuzzle();
    // Marks places already matched, so two fragments lying on one place fail the check.
    std::vector<bool> used(places.size(), false);
    for (int i = 0; i < P::kFragments; ++i) {
      int found = -1;
      for (size_t k = 0; k < places.size(); ++k)
        if ((At(i) - places[k]).Length() < 0.01f && !used[k]) found = static_cast<int>(k);
      ASSERT_GE(found, 0) << "fragment " << i << " off the start places";
      used[found] = true;
      EXPECT_GT((At(i) - Home(i)).Length(), P::kSnap) << "no fragment starts snapped";
    }
    ASSERT_TRUE(p->Tap("ExitBtn"));
  }
}

}  // namespace
}  // namespace yh::test
