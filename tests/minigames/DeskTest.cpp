// The desk in the headless game: pick-ups, the padlock and drawer, the tape,
// the photo frames and the story step of the swapped photos, and the check
// of the photo wall's starting switches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Widgets.h"
#include "PanelGame.h"
#include "harness/GameHarness.h"
#include "minigames/Desk.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "state/SaveData.h"

namespace yh::test {
namespace {

using D = DeskObjGame;

// What the content leaves before the desk first opens.
void PhotoWallStart(SaveData& s) {
  // The map is set together with the switches, so the save agrees with the map the game is opened
  // on.
  s.mapIndex = 1007;
  // The table test at the end of this file shows which these are: 319, 321 and 322.
  for (int sw : D::kFirstOpeningSwitches) s.switchList.Set(sw, true);
}

// `desk` owns the game; `game` and `panel` are plain pointers into it. Both go stale when `desk`
// is reset, and `panel` also when the desk is left, so Reopen has to fetch it again.
class DeskPanel : public ::testing::Test {
 protected:
  // Every setup puts the player on the photo wall's map itself.
  void Open(std::function<void(SaveData&)> setup) {
    desk = std::make_unique<PanelGame>("study_courtyard", 1007, std::move(setup));
    game = desk->game.get();
    Reopen();
  }
  void Reopen() {
    panel = desk->OpenBySetter<DeskObjGame>(&StageManager::SetDeskObjPanel);
    ASSERT_NE(panel, nullptr);
  }
  // Taps with `item` in hand (-1: nothing) and lets the step play out.
  void TapWith(int item, Button* target, float seconds = 0.7f) {
    // -1 leaves the hand as it is; it does not put down an item that is already selected.
    if (item >= 0) game->SelectItem(item);
    ASSERT_TRUE(game->TapNode(target->GetNode()));
    game->Advance(seconds);
    // Closed here so that an open popup doesn't stand in the way of the next tap.
    ClosePopup();
  }
  // Whatever was found is shown in the item popup; the player closes it.
  void ClosePopup() {
    Node* popup = game->Base().Find("Game/UIRoot/ItemInfo/ItemTips");
    // No popup is a normal case, as many taps find nothing, so this must not fail when it is
    // absent or hidden.
    if (popup && popup->ActiveInHierarchy()) {
      ASSERT_TRUE(game->Tap("Game/UIRoot/ItemInfo/ItemTips/Panel/CloseBtn"));
      game->Advance(0.5f);
    }
  }
  static bool Shown(Button* b) { return b->GetNode()->ActiveInHierarchy(); }

  std::unique_ptr<PanelGame> desk;
  GameHarness* game = nullptr;
  DeskObjGame* panel = nullptr;
};

TEST_F(DeskPanel, PickUpsGiveTheirItemOnceAndStayGone) {
  Open([](SaveData& s) { PhotoWallStart(s); });
  TapWith(-1, panel->rock);
  TapWith(-1, panel->hellMoney);
  TapWith(-1, panel->newsPaper);
  // The photo is taken from the opened newspaper, so the newspaper has to be tapped first and
  // closed again afterwards.
  ASSERT_TRUE(panel->newspaperMask->ActiveSelf());
  TapWith(-1, panel->newpaperPhoto);
  TapWith(-1, panel->exitNewspaper);
  EXPECT_FALSE(panel->newspaperMask->ActiveSelf());
  struct Case {
    int sw, item;
  };
  for (Case c : {Case{D::kSwitchRock, D::kItemRock}, Case{D::kSwitchHellMoney, D::kItemHellMoney},
                 Case{D::kSwitchNewspaperPhoto, D::kItemNewspaperPhoto}}) {
    EXPECT_TRUE(game->Switch(c.sw)) << c.sw;
    EXPECT_EQ(game->ItemCount(c.item), 1) << c.item;
  }
  EXPECT_EQ(panel->newsPaper->GetNode()->Get<Image>()->sprite, panel->brokenNewspaper);
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
  ASSERT_TRUE(game->WaitIdle());
  // The panel is built afresh from the switches, which shows that the pick-ups are remembered in
  // the story state and not just hidden in the old panel.
  Reopen();
  EXPECT_FALSE(Shown(panel->rock));
  EXPECT_FALSE(Shown(panel->hellMoney));
  // ActiveSelf reads the photo's own flag. ActiveInHierarchy would also be false under a hidden
  // parent and would prove less.
  EXPECT_FALSE(panel->newpaperPhoto->GetNode()->ActiveSelf());
  EXPECT_EQ(panel->newsPaper->GetNode()->Get<Image>()->sprite, panel->brokenNewspaper);
}

TEST_F(DeskPanel, TheDrawerOpensOnlyAfterTheKeyHasOpenedThePadlock) {
  Open([](SaveData& s) {
    PhotoWallStart(s);
    s.itemList = {{D::kItemKey, 1}, {D::kItemKnife, 1}};
  });
  // A fixed point on the screen, 200 to the left of the drawer's centre, so the very same tap can
  // be tried locked and unlocked.
  const Vec2 drawerEdge = Harness::CentreOf(*panel->closeDrawer->GetNode()) + Vec2{-200, 0};
  game->Base().Tap(drawerEdge);
  EXPECT_FALSE(Shown(panel->openDrawer)) << "locked";

  TapWith(D::kItemKnife, panel->lockItem);
  EXPECT_EQ(game->Stage()->SelectItemIndex, -1) << "a wrong item is taken out of the hand";
  EXPECT_TRUE(Shown(panel->lockItem));
  EXPECT_FALSE(game->Switch(D::kSwitchPadlockOpen));

  // Stopped after 0.3 s, while the padlock is still opening, to see that the game is held; the
  // rest of the step runs below.
  TapWith(D::kItemKey, panel->lockItem, 0.3f);
  EXPECT_TRUE(game->Busy());
  game->Advance(1.0f);
  EXPECT_TRUE(game->Switch(D::kSwitchPadlockOpen));
  EXPECT_EQ(game->Variable(5), D::kProgressPadlock);
  EXPECT_EQ(game->ItemCount(D::kItemKey), 0);
  EXPECT_FALSE(Shown(panel->lockItem));
  EXPECT_FALSE(game->Busy());

  game->Base().Tap(drawerEdge);
  EXPECT_TRUE(Shown(panel->openDrawer));
  TapWith(-1, panel->openDrawer);
  EXPECT_TRUE(Shown(panel->closeDrawer));
}

TEST_F(DeskPanel, TheTapeNeedsTheKnifeAndGuardsThePhotos) {
  Open([](SaveData& s) {
    PhotoWallStart(s);
    s.itemList = {{D::kItemKnife, 1}};
    s.variableList.Set(5, 25);
  });
  EXPECT_FALSE(game->LogHas("书桌")) << "the content set the photo wall up";
  for (Button* tape : panel->tapeBtn) EXPECT_TRUE(Shown(tape));
  // The photos lie under the tape: a tap through it finds the tape.
  TapWith(-1, panel->tapeBtn[0]);
  // With nothing in hand the tape answers with a line of dialog, which must be finished before the
  // desk can be used further.
  EXPECT_TRUE(game->DialogShown());
  ASSERT_TRUE(game->FinishDialog());
  EXPECT_FALSE(game->Switch(D::kSwitchTapeCut));
  // Even reached directly, the photos do not move before the cut.
  panel->OnPhoto02Click();
  // Long enough for a photo to come out if the call had been accepted, so the checks below don't
  // pass merely by looking too early.
  game->Advance(0.7f);
  EXPECT_TRUE(game->Switch(D::kSwitchFrame2Filled));
  EXPECT_EQ(game->ItemCount(D::kItemBoyPhoto), 0);

  // The empty-handed tap went to the first strip and the knife goes to the second: one cut removes
  // all the strips, whichever was tapped.
  TapWith(D::kItemKnife, panel->tapeBtn[1], 3.0f);
  EXPECT_TRUE(game->Switch(D::kSwitchTapeCut));
  EXPECT_EQ(game->Variable(5), D::kProgressTape);
  EXPECT_EQ(game->ItemCount(D::kItemKnife), 0);
  // The switch and the progress are already written at this point; the strips get a little longer
  // to disappear.
  game->Advance(0.7f);
  for (Button* tape : panel->tapeBtn) EXPECT_FALSE(Shown(tape));
  EXPECT_FALSE(game->Busy());
}

// The swap: every order of taking out and putting back, from the photo wall
// as the tape leaves it (126 in frame 2, 125 in frame 3).
TEST_F(DeskPanel, PhotosPutBackSwappedCompleteTheStepOnlyWithBothFramesFilled) {
  // Take empties the frame of that number into the bag; Boy and Girl hang that photo in the frame
  // of that number.
  enum Op { Take2, Take3, Boy2, Girl2, Boy3, Girl3 };
  struct Case {
    const char* what;
    int progressBefore;
    std::vector<Op> ops;
    int progressAfter;
    bool swapped;
  };
  // Progress goes from 26 to 27 when both frames are filled the swapped way. The two rows that
  // hang one photo twice fill a frame two times yet stay at 26, so counting the fills would be
  // wrong. They do count as swapped, since that follows from the photo in its new frame. The last
  // row shows that a later progress, 30, is not set back to 27.
  const Case cases[] = {
      {"girl to 2 first, then boy to 3", 26, {Take2, Take3, Girl2, Boy3}, 27, true},
      {"boy to 3 first, then girl to 2", 26, {Take2, Take3, Boy3, Girl2}, 27, true},
      {"put back as they were", 26, {Take2, Take3, Boy2, Girl3}, 26, false},
      {"boy to 3 twice with frame 2 empty", 26, {Take2, Take3, Boy3, Take3, Boy3}, 26, true},
      {"girl to 2 twice with frame 3 empty", 26, {Take3, Take2, Girl2, Take2, Girl2}, 26, true},
      {"the story has moved on", 30, {Take2, Take3, Girl2, Boy3}, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&c](SaveData& s) {
      PhotoWallStart(s);
      s.switchList.Set(D::kSwitchTapeCut, true);
      s.variableList.Set(5, c.progressBefore);
    });
    for (Op op : c.ops) {
      switch (op) {
        case Take2: TapWith(-1, panel->photo02); break;
        case Take3: TapWith(-1, panel->photo03); break;
        case Boy2: TapWith(D::kItemBoyPhoto, panel->emptyPhoto02); break;
        case Girl2: TapWith(D::kItemGirlPhoto, panel->emptyPhoto02); break;
        case Boy3: TapWith(D::kItemBoyPhoto, panel->emptyPhoto03); break;
        case Girl3: TapWith(D::kItemGirlPhoto, panel->emptyPhoto03); break;
      }
    }
    EXPECT_EQ(game->Variable(5), c.progressAfter);
    EXPECT_EQ(game->Switch(D::kSwitchSwapped), c.swapped);
    // The two arrangements exclude each other: one switch is on exactly when the other is off.
    EXPECT_EQ(game->Switch(D::kSwitchFirstOrder), !c.swapped);
    // Taken from the game's own switches, so the rows that end with an empty frame check the
    // opposite values of the two switches below.
    const bool both = game->Switch(D::kSwitchFrame2Filled) && game->Switch(D::kSwitchFrame3Filled);
    EXPECT_EQ(game->Switch(D::kSwitchBothRefilled), both);
    EXPECT_EQ(game->Switch(D::kSwitchFrameEmptied), !both);
    if (both) {
      EXPECT_EQ(game->Switch(D::kSwitchFrame3HoldsBoy), c.swapped);
      // Both photos hang on the wall, so a copy left in the bag would mean that one was not used
      // up.
      EXPECT_EQ(game->ItemCount(D::kItemBoyPhoto) + game->ItemCount(D::kItemGirlPhoto), 0);
    }
    EXPECT_FALSE(game->LogHas("触发BUG"));
    // The old game must be gone before the next Open: there the new game is constructed before the
    // assignment releases the old one, and two would be alive at once.
    desk.reset();
    game = nullptr;
  }
}

// Once the swap has made its story step, the photos stay where they hang:
// taken out again, one would be left in the bag at the chapter's end. Hung
// the first way round they still come out, whatever the step.
TEST_F(DeskPanel, TheSwappedPhotosStayOnceTheirStepIsTaken) {
  struct Case {
    const char* what;
    int progress;
    bool swapped;
    bool comesOut;
  };
  // Photos stay put when they are swapped and the progress is 27 or later. The third row has the
  // progress without the swap, the fourth the swap without the progress, and in both the photos
  // come out.
  const Case cases[] = {
      {"just swapped", 27, true, false},
      {"the story has moved on", 33, true, false},
      {"hung the first way, later", 33, false, true},
      {"swapped before the tape's step was written", 25, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&c](SaveData& s) {
      PhotoWallStart(s);
      s.switchList.Set(D::kSwitchTapeCut, true);
      s.switchList.Set(D::kSwitchFirstOrder, !c.swapped);
      s.switchList.Set(D::kSwitchSwapped, c.swapped);
      s.variableList.Set(5, c.progress);
    });
    for (Button* photo : {panel->photo02, panel->photo03}) {
      if (!Shown(photo)) continue;
      TapWith(-1, photo);
    }
    // Two photos in the bag or none; a single one would mean that the frames follow different
    // rules.
    const int out = game->ItemCount(D::kItemBoyPhoto) + game->ItemCount(D::kItemGirlPhoto);
    EXPECT_EQ(out, c.comesOut ? 2 : 0);
    EXPECT_EQ(game->Switch(D::kSwitchFrame2Filled), !c.comesOut);
    EXPECT_EQ(game->Switch(D::kSwitchFrame3Filled), !c.comesOut);
    EXPECT_EQ(Shown(panel->photo02), !c.comesOut);
    EXPECT_EQ(game->Variable(5), c.progress);
    desk.reset();
    game = nullptr;
  }
}

// Reopened after the swap, the frames show the pictures the switches say,
// and taking them out again gives back the right photo.
TEST_F(DeskPanel, TheSwappedWallIsRebuiltFromTheSwitches) {
  Open([](SaveData& s) {
    PhotoWallStart(s);
    s.switchList.Set(D::kSwitchTapeCut, true);
    s.switchList.Set(D::kSwitchFirstOrder, false);
    s.switchList.Set(D::kSwitchSwapped, true);
  });
  // The button stays with its frame and the picture changes, so frame 2 shows the sprite named
  // after photo 3, and the other way round.
  EXPECT_EQ(panel->photo02->GetNode()->Get<Image>()->sprite, panel->photo03Sprite);
  EXPECT_EQ(panel->photo03->GetNode()->Get<Image>()->sprite, panel->photo02Sprite);
  TapWith(-1, panel->photo02);
  // Hung the first way, frame 2 gives the boy's photo; after the swap the item has to follow the
  // picture.
  EXPECT_EQ(game->ItemCount(D::kItemGirlPhoto), 1);
  EXPECT_TRUE(Shown(panel->emptyPhoto02));
}

TEST_F(DeskPanel, TheFourthFrameTakesOnlyTheFamilyPhoto) {
  Open([](SaveData& s) {
    PhotoWallStart(s);
    s.itemList = {{D::kItemFamilyPhoto, 1}, {D::kItemRock, 1}};
    // Has the frame already cleared, so that the empty place is there to be tapped.
    s.switchList.Set(D::kSwitchFrame4Cleared, true);
  });
  TapWith(D::kItemRock, panel->emptyPhoto04);
  EXPECT_FALSE(game->Switch(D::kSwitchFrame4));
  // A wrong item is refused without being used up, and the game isn't left busy.
  EXPECT_EQ(game->ItemCount(D::kItemRock), 1);
  EXPECT_FALSE(game->Busy());
  TapWith(D::kItemFamilyPhoto, panel->emptyPhoto04);
  EXPECT_EQ(game->Variable(5), D::kProgressFrame4);
  for (int sw : D::kSwitchesFrame4) EXPECT_TRUE(game->Switch(sw)) << sw;
  // Filling the frame switches its cleared state off again, so the two states are not on together.
  EXPECT_FALSE(game->Switch(D::kSwitchFrame4Cleared));
  EXPECT_EQ(game->ItemCount(D::kItemFamilyPhoto), 0);
  EXPECT_TRUE(Shown(panel->photo04));
  TapWith(-1, panel->photo04);
  EXPECT_TRUE(game->DialogShown());
}

TEST_F(DeskPanel, LeavingIsRefusedMidStepAndAllowedAfter) {
  Open([](SaveData& s) { PhotoWallStart(s); });
  // No time passes after this tap, so the exit below comes while the pick-up is still running.
  ASSERT_TRUE(game->TapNode(panel->rock->GetNode()));
  // Tells whether the panel still exists without touching it, which the last check needs, as
  // `panel` then points to a destroyed object.
  const LifeRef life = panel->Life();
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
  game->Advance(1.0f);
  EXPECT_TRUE(life.Alive()) << "the pick-up was still fading";
  // The refused exit must not cut the pick-up short: its switch is set all the same.
  EXPECT_TRUE(game->Switch(D::kSwitchRock));
  ClosePopup();
  ASSERT_TRUE(game->Tap(panel->GetNode()->PathFromRoot() + "/ExitBtn"));
  ASSERT_TRUE(game->WaitIdle());
  EXPECT_FALSE(life.Alive());
}

// Needs no game: the check is a static function that reads nothing but the save data it is given.
TEST(DeskFirstOpening, TheContentMustFillFramesTwoAndThreeBeforeTheTapeIsCut) {
  struct Case {
    const char* what;
    std::vector<int> on;
    std::vector<int> missing;
  };
  // The third column is what must be reported, in ascending order, since the vectors are compared
  // element by element. In the last row 311 alone silences the check, although all three starting
  // switches are off.
  const Case cases[] = {
      {"a new game", {}, {319, 321, 322}},
      {"frames filled but no arrangement", {321, 322}, {319}},
      {"set up by the content", {319, 321, 322}, {}},
      {"after the tape anything goes", {311}, {}},
  };
  for (const Case& c : cases) {
    SaveData s;
    for (int sw : c.on) s.switchList.Set(sw, true);
    EXPECT_EQ(D::MissingFirstOpeningSwitches(s), c.missing) << c.what;
  }
}

TEST_F(DeskPanel, OpeningOnAWallTheContentForgotIsLogged) {
  // Sets the map but leaves the starting switches out, like the first row above, so the log has to
  // name all three.
  Open([](SaveData& s) { s.mapIndex = 1007; });
  EXPECT_TRUE(game->LogHas("缺少 319、321、322"));
}

}  // namespace
}  // namespace yh::test
