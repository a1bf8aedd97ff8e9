// The television in the headless game: dark without power, the first play
// (the puppets talk through 1145-1147, the father kneels, the desk slides
// aside) and the chess piece, the second play after the mirror and the
// burst set with its map; what every opening restores from the switches,
// the noise and its sound, and the camera view the panel holds.
#include <gtest/gtest.h>

#include <string>

#include "PanelGame.h"
#include "Sounds.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/Widgets.h"
#include "minigames/Television.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

using T = TelevisionGame;

// Builds a fresh headless game whose save has only the given switches set, opens the television
// panel in it and lets a test step game time by hand. The switches in the save decide which play
// starts or which resting state appears, so a test picks its scene through them. Open and
// OpenBehindTheMask both leave p and tv ready; Line then walks a running play one dialog at a
// time, and must be called in the order the lines are spoken.
class TelevisionPanel : public ::testing::Test {
 protected:
  void Open(std::initializer_list<int> on) {
    // The list is copied into a vector, and the vector into the lambda, because an
    // initializer_list does not own its elements.
    std::vector<int> switches(on);
    // The old game goes first: assigning straight from make_unique would build the new one while
    // the old was still alive.
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [switches](SaveData& s) {
      for (int n : switches) s.switchList.Set(n, true);
    });
    Reopen();
  }
  // Opens the panel in the game already running and points tv at it. A failed ASSERT here returns
  // from this helper only, so the calling test carries on.
  void Reopen() {
    tv = p->OpenBySetter<T>(&StageManager::SetTelevisionGamePanel);
    ASSERT_NE(tv, nullptr);
  }
  // As an event opens it: the panel made behind the mask.
  void OpenBehindTheMask(std::initializer_list<int> on) {
    std::vector<int> switches(on);
    p.reset();
    p = std::make_unique<PanelGame>("chapter2_panels", 2020, [switches](SaveData& s) {
      for (int n : switches) s.switchList.Set(n, true);
    });
    ShowMask cover;
    // The panel is made from the mask's callback, so its play begins while the screen is still
    // covered.
    cover.callBack = [this] { G().Stage()->SetTelevisionGamePanel(); };
    Bus::Instance().Send(cover);
    G().Advance(0.3f);
    // This route bypasses OpenBySetter, so the panel is fetched from the stage and its path stored
    // in p->root by hand, for the later Shown and Tap calls that name children of the panel.
    Node* node = G().Stage()->panels.gamePanel.Get();
    ASSERT_NE(node, nullptr);
    tv = node->Get<T>();
    ASSERT_NE(tv, nullptr);
    p->root = node->PathFromRoot();
  }
  GameHarness& G() { return *p->game; }
  bool LoopPlaying() { return G().AudioDevice().IsLoopPlaying(); }
  // Waits for the next line of the play and checks who speaks it.
  void Line(const std::string& fragment, SpriteAnimator* talker, const char* parameter) {
    // Waits at most 200 steps of 0.05 s, ten seconds of game time, so a play that stalls fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && !G().DialogShown(); ++i) G().Advance(0.05f);
    ASSERT_TRUE(G().DialogShown()) << "no line with " << fragment;
    EXPECT_NE(G().DialogText().find(fragment), std::string::npos) << G().DialogText();
    EXPECT_TRUE(G().Busy());
    // A null talker skips the talking checks, and parameter is then not read; the text, the busy
    // state and the father's unset "Talk" are still checked.
    if (talker) {
      EXPECT_TRUE(talker->GetBool(parameter)) << fragment;
      EXPECT_EQ(talker->CurrentState(), "talk") << fragment;
    }
    EXPECT_FALSE(tv->fatherDoll->GetBool("Talk") && (!talker || talker != tv->fatherDoll))
        << "only the speaker's parameter is set";
    // This line only: the next one follows at once.
    for (int i = 0; i < 100 && G().DialogShown() && G().DialogText().find(fragment) != std::string::npos; ++i) {
      G().TapDialog();
      G().Advance(0.1f);
    }
    if (talker) {
      EXPECT_FALSE(talker->GetBool(parameter)) << "the line's end stops the talking";
    }
  }

  // Owns the whole game. tv below is a plain pointer into that game's scene and must be fetched
  // again after each opening.
  std::unique_ptr<PanelGame> p;
  T* tv = nullptr;
};

TEST_F(TelevisionPanel, WithoutPowerTheScreenStaysDarkAndSaysSoEachTime) {
  Open({});
  EXPECT_TRUE(p->Shown("BlackBtn"));
  EXPECT_FALSE(tv->Playing());
  EXPECT_FALSE(LoopPlaying());
  // The second round shows that the message is not used up by the first tap and that finishing it
  // frees the player again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(p->Tap("BlackBtn"));
    G().Advance(0.1f);
    ASSERT_TRUE(G().DialogShown());
    EXPECT_NE(G().DialogText().find("没通电"), std::string::npos);
    ASSERT_TRUE(G().FinishDialog());
    EXPECT_FALSE(G().Busy());
  }
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
}

TEST_F(TelevisionPanel, TheFirstPlayWaitsForTheMaskThenEndsWithTheDeskAsideAndThePieceToTake) {
  OpenBehindTheMask({T::kSwitchPower});
  EXPECT_TRUE(tv->HoldsView()) << "the panel's camera view";
  EXPECT_TRUE(LoopPlaying()) << "the set's noise";
  EXPECT_FALSE(p->Shown("ExitBtn")) << "no way out of a play";
  G().Advance(0.3f);
  ASSERT_FALSE(G().MaskCovered());
  EXPECT_TRUE(G().Busy()) << "the mask's lifting must not end the play's busy time";
  // Called directly because the exit button is hidden during the play; both calls must be refused,
  // leaving the panel open and the piece ungiven.
  tv->Leave();
  tv->GetChess();
  ASSERT_TRUE(p->PanelOpen());

  Line("求仙姑", tv->fatherDoll, "Talk");
  EXPECT_FALSE(LoopPlaying()) << "the flicker stopped the noise";
  Line("拿一个", tv->witchDoll, "talk");
  Line("拿吧", tv->fatherDoll, "Talk");
  // From here the steps follow the play's own timing after the last line: kneeling by 0.6 s, the
  // desk's sound by 3.7 s, and the player free by 4.8 s.
  G().Advance(0.6f);
  EXPECT_TRUE(p->Shown("Screen/SceneOpenImg"));
  EXPECT_EQ(tv->fatherDoll->CurrentState(), "xiagui") << "the father kneels";
  G().Advance(3.1f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "象棋"));
  EXPECT_TRUE(LoopPlaying());
  EXPECT_TRUE(G().Busy()) << "the desk is moving";
  G().Advance(1.1f);
  EXPECT_FALSE(G().Busy());
  EXPECT_TRUE(G().Switch(T::kSwitchFirstSeen));
  EXPECT_TRUE(p->Shown("ExitBtn"));
  EXPECT_NEAR(tv->deskHole->GetNode()->localPosition.x, tv->moveTrans->localPosition.x, 0.01f);

  ASSERT_TRUE(p->Tap("ChessBtn"));
  EXPECT_EQ(G().ItemCount(T::kItemChess), 1);
  EXPECT_TRUE(G().Switch(T::kSwitchChessTaken));
  EXPECT_TRUE(G().Switch(T::kSwitchChessStory));
  EXPECT_FALSE(p->Shown("ChessBtn"));
  // The button is hidden by now, so the method is called directly to prove that the count stays at
  // 1 without the button's help.
  tv->GetChess();
  EXPECT_EQ(G().ItemCount(T::kItemChess), 1) << "once";

  // The exit stops the set's sound.
  G().Advance(0.5f);
  // The new item's popup lies outside the panel, so it is looked up from the scene and closed if
  // it is open, before the exit is tapped.
  Node* info = G().Base().Find("Game/UIRoot/ItemInfo");
  if (Node* close = info ? info->Find("CloseBtn") : nullptr; close && close->ActiveInHierarchy()) G().TapNode(close);
  G().Advance(0.2f);
  ASSERT_TRUE(p->Tap("ExitBtn"));
  G().Advance(1.0f);
  EXPECT_FALSE(p->PanelOpen());
  EXPECT_FALSE(LoopPlaying());
}

// What every opening restores, by the switches alone.
TEST_F(TelevisionPanel, EachOpeningResumesWhereTheSwitchesStand) {
  struct Case {
    const char* what;
    std::initializer_list<int> on;
    // Expected results for one row; noise stands for both the looping sound and showSnow, which
    // must agree.
    bool deskAside, chess, open, broken, map, noise, view;
  };
  const Case cases[] = {
      {"piece still there", {560, 568}, true, true, false, false, false, true, true},
      {"piece taken", {560, 568, 569}, true, false, false, false, false, true, true},
      {"map still there", {560, 568, 569, 561, 575}, true, false, false, true, true, false, false},
      {"done", {560, 568, 569, 561, 575, 576}, true, false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds a new game for each row, so nothing carries over from the row before.
    Open(c.on);
    EXPECT_FALSE(tv->Playing());
    EXPECT_FALSE(G().Busy());
    EXPECT_FALSE(p->Shown("BlackBtn"));
    EXPECT_EQ(std::abs(tv->deskHole->GetNode()->localPosition.x - tv->moveTrans->localPosition.x) < 0.01f, c.deskAside);
    // Shown and interactable are joined, so a row expecting false accepts a button that is either
    // hidden or disabled.
    EXPECT_EQ(p->Shown("ChessBtn") && tv->chessBtn->interactable, c.chess);
    EXPECT_EQ(p->Shown("BrokenImg"), c.broken);
    EXPECT_EQ(p->Shown("BrokenImg/MapBtn") && tv->mapBtn->interactable, c.map);
    EXPECT_EQ(LoopPlaying(), c.noise) << "no noise over the broken set";
    EXPECT_EQ(tv->showSnow, c.noise);
    EXPECT_EQ(tv->HoldsView(), c.view);
    EXPECT_TRUE(p->Shown("ExitBtn"));
  }
}

TEST_F(TelevisionPanel, TheSecondPlayBurstsTheSetAndLeavesTheMap) {
  // Same switches as the "map still there" row above but without 575, and that one difference
  // makes the opening start the second play instead of showing the broken set.
  Open({560, 568, 569, 561});
  EXPECT_TRUE(p->Shown("Screen/SceneOpenImg"));
  EXPECT_FALSE(p->Shown("Screen/SceneCloseImg"));
  EXPECT_TRUE(tv->Playing());
  EXPECT_TRUE(G().Busy());
  G().Advance(2.1f);
  EXPECT_EQ(tv->fatherDoll->CurrentState(), "wulian") << "the father covers his face";
  // The father's lines pass no talker, since he must keep his covered-face state while they are
  // shown.
  Line("雪下了一夜", nullptr, "");
  EXPECT_EQ(tv->fatherDoll->CurrentState(), "wulian") << "his lines do not make him talk";
  Line("年岁收下了", tv->witchDoll, "talk");
  Line("对不起她", nullptr, "");
  Line("晚了", tv->witchDoll, "talk");
  // The burst follows the last line without any tap, and the checks below see the switch written
  // and the player freed within this 0.6 s.
  G().Advance(0.6f);
  EXPECT_TRUE(EffectPlayed(G().AudioDevice(), "爆炸"));
  EXPECT_TRUE(p->Shown("BrokenImg"));
  EXPECT_FALSE(p->Shown("Screen/DollImg"));
  EXPECT_TRUE(G().Switch(T::kSwitchBroken));
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(LoopPlaying());
  EXPECT_FALSE(tv->showSnow);
  EXPECT_FALSE(tv->HoldsView()) << "nothing left to show: the view is let go";
  ASSERT_TRUE(p->Tap("BrokenImg/MapBtn"));
  G().Advance(0.1f);
  EXPECT_EQ(G().ItemCount(T::kItemMap), 1);
  EXPECT_TRUE(G().Switch(T::kSwitchMapTaken));
  EXPECT_TRUE(G().Switch(T::kSwitchMapStory));
  EXPECT_EQ(G().Prefs().GetInt("TipsIndex461", 0), 1) << "page 1 of hint record 46";
  ASSERT_TRUE(G().DialogShown());
  EXPECT_NE(G().DialogText().find("地图"), std::string::npos);
  ASSERT_TRUE(G().FinishDialog());
  EXPECT_FALSE(G().Busy());
  EXPECT_FALSE(p->Shown("BrokenImg/MapBtn"));
}

}  // namespace
}  // namespace yh::test
