// The map table in the headless game: the magnifier laid down and slid over
// the map by drags until the three places show, the compasses laid down
// (too early they only leave the hand), their leg turned by drags over the
// scale and a circle drawn round each place by taps; a wrong set wiped, the
// right one meeting on the mountain; leaving and opening the table again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/scene/Widgets.h"
#include "engine/anim/TweenManager.h"
#include "minigames/MapGame.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using M = MapGame;

class MapGamePanel : public ::testing::Test {
 protected:
  void Open(std::initializer_list<int> on, bool items = true) {
    std::vector<int> switches(on);
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [switches, items](SaveData& s) {
      s.switchList.Set(M::kSwitchFirstLook, true);
      s.switchList.Set(M::kSwitchMapOpen, true);
      for (int n : switches) s.switchList.Set(n, true);
      if (items) {
        s.itemList.push_back({M::kItemGlass, 1, false});
        s.itemList.push_back({M::kItemCompasses, 1, false});
      }
    });
    Reopen();
  }
  void Reopen() {
    game = p->OpenBySetter<M>(&StageManager::SetMapGamePanel);
    ASSERT_NE(game, nullptr);
  }
  GameHarness& G() { return *p->game; }
  Input& In() { return p->In(); }
  // Where a node of the panel is, in design space.
  Vec2 At(const std::string& path) { return p->Find(path)->WorldPosition(); }
  // A finger on `from`, moved to `to` in steps, held there `hold` seconds, lifted.
  void Drag(Vec2 from, Vec2 to, float hold = 0, int steps = 10) {
    In().PointerDown(0, from);
    G().Frame();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      In().PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      G().Frame();
    }
    G().Advance(hold);
    In().PointerUp(0, to);
    G().Frame();
  }
  // Slides the glass so that its centre comes over place p, and holds it there.
  void Search(int place, float hold) {
    Vec2 handle = At("Glass/Handle");
    Vec2 glass = At("Glass");
    Vec2 target = At("Map/Place" + std::to_string(place));
    // The glass follows the finger at (-100, +100): the handle stays under it.
    Drag(handle, {handle.x + target.x - glass.x, handle.y + target.y - glass.y}, hold);
  }
  // Turns the leg by drags on the head until the scale's mark `opening` is
  // under it: the finger goes down on the head, out along a radius (that
  // turns nothing) and then round the hinge as far as the leg should turn.
  void SetOpening(int opening) {
    const Vec2 hinge = At("Compasses/Leg");
    auto around = [&](float t, float r) { return Vec2{hinge.x - r * std::sin(t), hinge.y + r * std::cos(t)}; };
    for (int tries = 0; tries < 6 && game->Opening() != opening; ++tries) {
      const Vec2 mark = At("Compasses/Head/Markers/Marker" + std::to_string(opening));
      const float want = std::atan2(mark.x - hinge.x, -(mark.y - hinge.y));
      const float now = game->LegAngle() * 3.14159265f / 180;
      In().PointerDown(0, around(now, 30));
      G().Frame();
      In().PointerMove(0, around(now, 60));
      G().Frame();
      for (int i = 1; i <= 12; ++i) {
        In().PointerMove(0, around(now + (want - now) * i / 12, 60));
        G().Frame();
      }
      In().PointerUp(0, around(want, 60));
      G().Frame();
    }
    ASSERT_EQ(game->Opening(), opening) << "leg at " << game->LegAngle();
  }
  void Circle(int place, int opening) {
    SetOpening(opening);
    ASSERT_TRUE(p->Tap("Map/Place" + std::to_string(place)));
    G().Advance(0.6f);
  }
  void Use(int item) {
    G().SelectItem(item);
    ASSERT_TRUE(p->Tap("Table"));
    G().Advance(0.1f);
  }

  std::unique_ptr<PanelGame> p;
  M* game = nullptr;
};

TEST_F(MapGamePanel, TheGlassFindsThePlacesTheCompassesDrawTheCirclesAndTheyMeetOnTheMountain) {
  Open({});
  // Without the glass there is nothing to see.
  ASSERT_TRUE(p->Tap("Table"));
  G().Advance(0.1f);
  EXPECT_NE(G().DialogText().find("看不清"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  Use(M::kItemGlass);
  EXPECT_TRUE(G().Switch(M::kSwitchGlass));
  EXPECT_EQ(G().ItemCount(M::kItemGlass), 0);
  ASSERT_TRUE(p->Shown("Glass"));

  // The compasses before the places are found: they only leave the hand.
  Use(M::kItemCompasses);
  EXPECT_NE(G().DialogText().find("还没找到"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_EQ(G().ItemCount(M::kItemCompasses), 1);
  EXPECT_FALSE(p->Shown("Compasses"));

  // Passing over a place is not enough; holding the glass there is.
  Search(0, 0.5f);
  EXPECT_FALSE(p->Shown("Map/Place0"));
  Search(0, 1.0f);
  EXPECT_TRUE(p->Shown("Map/Place0"));
  EXPECT_TRUE(p->Shown("MapMark/Mark0"));
  Search(1, 1.5f);
  Search(0, 1.5f);  // again: nothing more happens
  EXPECT_FALSE(G().Switch(M::kSwitchFound));
  Search(2, 1.5f);
  EXPECT_TRUE(G().Switch(M::kSwitchFound));
  EXPECT_FALSE(p->Shown("Glass"));

  Use(M::kItemCompasses);
  EXPECT_TRUE(G().Switch(M::kSwitchCompasses));
  EXPECT_EQ(G().ItemCount(M::kItemCompasses), 0);
  ASSERT_TRUE(p->Shown("Compasses"));

  // A wrong set is wiped at the third circle.
  Circle(0, 4);
  EXPECT_EQ(game->Drawn(0), 4);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "写字"));
  Circle(1, 2);
  ASSERT_TRUE(p->Tap("Map/Place1"));  // a place with a circle takes no second one
  G().Advance(0.6f);
  EXPECT_EQ(game->Drawn(1), 2);
  Circle(2, 1);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("圈不对"), std::string::npos);
  for (int pl = 0; pl < 3; ++pl) {
    EXPECT_EQ(game->Drawn(pl), -1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game->Circle(pl, i)->fillAmount, 0) << pl << " " << i;
  }
  ASSERT_TRUE(G().FinishDialog());

  Circle(0, 4);
  Circle(1, 3);
  Circle(2, 1);
  EXPECT_TRUE(p->Shown("Map/MeetPoint"));
  EXPECT_TRUE(G().Switch(M::kSwitchSolved));
  EXPECT_TRUE(G().Switch(M::kSwitchSolvedStory));
  EXPECT_FALSE(G().Switch(M::kSwitchMapOpen));
  G().Advance(1.1f);
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("山顶"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());

  // Opening it again shows the finished drawing.
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  ASSERT_FALSE(p->PanelOpen());
  ASSERT_TRUE(G().WaitIdle());
  Reopen();
  EXPECT_TRUE(p->Shown("Map/MeetPoint"));
  EXPECT_FLOAT_EQ(game->Circle(0, 4)->fillAmount, 1);
  EXPECT_FLOAT_EQ(game->Circle(1, 3)->fillAmount, 1);
  EXPECT_FLOAT_EQ(game->Circle(2, 1)->fillAmount, 1);
  EXPECT_FALSE(p->Shown("Glass"));
}

TEST_F(MapGamePanel, TheLegStaysWithinItsRangeAndEachMarkSelectsOneOpening) {
  Open({M::kSwitchGlass, M::kSwitchFound, M::kSwitchCompasses}, false);
  for (int i = 0; i < 5; ++i) SetOpening(i);
  // Swung far past either end, the leg stops at 34 and at -24 degrees.
  const Vec2 hinge = At("Compasses/Leg");
  auto around = [&](float t, float r) { return Vec2{hinge.x - r * std::sin(t), hinge.y + r * std::cos(t)}; };
  for (float sweep : {2.5f, -2.5f}) {
    const float now = game->LegAngle() * 3.14159265f / 180;
    In().PointerDown(0, around(now, 30));
    G().Frame();
    for (int i = 0; i <= 30; ++i) {
      In().PointerMove(0, around(now + sweep * i / 30, 60));
      G().Frame();
    }
    In().PointerUp(0, around(now + sweep, 60));
    G().Frame();
    EXPECT_FLOAT_EQ(game->LegAngle(), sweep > 0 ? M::kLegMax : M::kLegMin);
    EXPECT_EQ(game->Opening(), -1) << "past the scale's ends no mark is under the leg";
  }
}

TEST_F(MapGamePanel, AStrokeUnderWayCountsForNothingAndLeavingStopsOnlyThisPanelsStrokes) {
  Open({M::kSwitchGlass, M::kSwitchFound, M::kSwitchCompasses}, false);
  SetOpening(4);
  ASSERT_TRUE(p->Tap("Map/Place0"));
  G().Advance(0.2f);
  EXPECT_TRUE(game->Drawing());
  EXPECT_EQ(game->Drawn(0), -1) << "not drawn until the stroke ends";
  EXPECT_TRUE(G().Busy());
  game->DrawCircle(1);
  game->OnPanelClick(1);
  EXPECT_FALSE(game->Leave());
  G().Advance(0.4f);
  EXPECT_EQ(game->Drawn(0), 4);
  EXPECT_EQ(game->Drawn(1), -1) << "nothing was taken meanwhile";
  EXPECT_FALSE(G().Busy());

  // Someone else's tween runs on while this panel closes.
  Node* other = G().Base().Find("Game/UIRoot");
  ASSERT_NE(other, nullptr);
  bool finished = false;
  Tw::Move(other, other->localPosition, 1.5f).OnComplete([&finished] { finished = true; });
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(2.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_TRUE(finished) << "leaving stopped a tween that was not the panel's";
}

}  // namespace
}  // namespace yh::test
