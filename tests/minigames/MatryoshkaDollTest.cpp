// The doll shelf in the headless game over the real chapter-one data: the
// torn photo made whole in the daughter doll and the story step it gives,
// dolls that change nothing, an output put back in, a doll left closed on
// its input item, an empty doll closed again, and the busy flag.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Widgets.h"
#include "minigames/MatryoshkaDoll.h"
#include "state/DataLoader.h"
#include "state/DollPrefs.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::test {
namespace {

constexpr int kMap = 1008;
constexpr int kShelfEvent = 1089;
constexpr int kTornPhoto = 10;

void ShelfOpen(SaveData& s) {
  s.switchList.Set(13, true);
  s.variableList.Set(5, 20);  // the count at 19 has been heard
  s.itemList = {ItemState{kTornPhoto, 1, false}, ItemState{2, 1, false}, ItemState{110, 1, false}};
}

class Dolls : public ::testing::Test {
 protected:
  Dolls() : p(kMap, ShelfOpen) { Open(); }
  void Open() {
    panel = p.OpenByEvent<MatryoshkaDoll>(kShelfEvent);
    ASSERT_NE(panel, nullptr);
  }
  // Taps a doll with `item` in hand (-1: none) and lets its lid finish.
  void TapDoll(const char* doll, int item = -1) {
    if (item >= 0) p.game->SelectItem(item);
    ASSERT_TRUE(p.Tap(doll));
    p.game->Advance(1.1f);
    p.CloseItemPopup();
  }
  // Open (unless it is), put in, close, open, take out: one whole round.
  void Round(const char* doll, int item) {
    DollObj* d = panel->GetNode()->Find(doll)->Get<DollObj>();
    if (!d->isOpen) TapDoll(doll);
    TapDoll(doll, item);
    TapDoll(doll);
    TapDoll(doll);
    TapDoll(doll);
  }
  int Pref(int doll) { return p.game->Prefs().GetInt(DollItemKey(doll), -99); }
  HousePanels p;
  MatryoshkaDoll* panel = nullptr;
};

TEST_F(Dolls, TheDaughterDollMakesTheTornPhotoWholeAndTheStoryMovesOn) {
  for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) EXPECT_EQ(Pref(doll), -1) << "written empty on the first opening";
  DollObj* d = panel->DaughterDoll;
  TapDoll("DaughterDoll");
  EXPECT_TRUE(d->isOpen);
  EXPECT_NEAR(d->UpDoll->localPosition.y, DollObj::kOpenY, 1e-3f);
  TapDoll("DaughterDoll", kTornPhoto);
  EXPECT_EQ(p.game->ItemCount(kTornPhoto), 0) << "the photo went into the doll";
  EXPECT_EQ(Pref(11), kTornPhoto);
  EXPECT_EQ(p.game->Stage()->SelectItemIndex, -1);
  TapDoll("DaughterDoll");  // closed on its input item: it changes
  EXPECT_FALSE(d->isOpen);
  EXPECT_EQ(d->itemIndex, 110);
  EXPECT_EQ(d->ItemImage->sprite->atlas, "DollImage");
  EXPECT_EQ(d->ItemImage->sprite->name, "110");
  EXPECT_EQ(Pref(11), kTornPhoto) << "the change is not written";
  TapDoll("DaughterDoll");
  TapDoll("DaughterDoll");  // taken out
  EXPECT_EQ(p.game->ItemCount(110), 2);
  EXPECT_EQ(p.game->Variable(5), 21);
  EXPECT_FALSE(p.game->Switch(287));
  EXPECT_TRUE(p.game->Switch(289));
  EXPECT_EQ(Pref(11), -1);
  EXPECT_FALSE(d->ItemImage->GetNode()->ActiveSelf());
}

TEST_F(Dolls, OtherItemsAndOtherDollsChangeNothingAndSetNothing) {
  struct Case {
    const char* doll;
    int item;
  } cases[] = {
      {"DadDoll", kTornPhoto},    // a doll without an input item
      {"BuddhaDoll", 2},
      {"DaughterDoll", 2},        // the right doll, another item
      {"DaughterDoll", 110},      // the output itself put in and taken out again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.doll) + " " + std::to_string(c.item));
    const int before = p.game->ItemCount(c.item);
    Round(c.doll, c.item);
    EXPECT_EQ(p.game->ItemCount(c.item), before) << "the same item comes back out";
    EXPECT_EQ(p.game->Variable(5), 20);
    EXPECT_FALSE(p.game->Switch(289));
  }
  EXPECT_EQ(p.game->ItemCount(110), 1);
  EXPECT_EQ(p.game->ItemCount(kTornPhoto), 1);
}

// What a doll holds is written to its preference at once, outside the save;
// the save must be written with it, or leaving before the next save point
// (the title, the app closed) brings back a bag that disagrees with the
// dolls: the item in both, or after a take-out in neither.
TEST_F(Dolls, TheSaveFollowsEveryItemPutInOrTakenOut) {
  auto storedCount = [&](int item) {
    SaveData stored;
    std::string why;
    EXPECT_TRUE(ReadSaveString(p.game->Prefs().GetString(kPrefTempData), stored, why, SaveLog::Quiet)) << why;
    for (const auto& i : stored.itemList)
      if (i.itemIndex == item) return i.itemCount;
    return 0;
  };
  ASSERT_EQ(storedCount(2), 1);
  TapDoll("BuddhaDoll");
  TapDoll("BuddhaDoll", 2);
  EXPECT_EQ(Pref(12), 2);
  EXPECT_EQ(storedCount(2), 0) << "the stored bag still has what the doll holds";
  TapDoll("BuddhaDoll");
  TapDoll("BuddhaDoll");
  TapDoll("BuddhaDoll");  // taken out
  EXPECT_EQ(Pref(12), -1);
  EXPECT_EQ(storedCount(2), 1) << "the stored bag lost what came out of the doll";
}

TEST_F(Dolls, ADollLeftClosedOnItsInputGivesTheInputBackOnTheNextOpening) {
  TapDoll("DaughterDoll");
  TapDoll("DaughterDoll", kTornPhoto);
  TapDoll("DaughterDoll");
  ASSERT_TRUE(p.Tap("ExitBtn"));
  p.game->WaitIdle();
  ASSERT_FALSE(p.PanelOpen());
  Open();
  DollObj* d = panel->DaughterDoll;
  p.game->Advance(0.1f);
  EXPECT_TRUE(d->isOpen) << "a doll holding something is shown open";
  EXPECT_EQ(d->itemIndex, kTornPhoto);
  TapDoll("DaughterDoll");
  EXPECT_EQ(p.game->ItemCount(kTornPhoto), 1);
  EXPECT_EQ(p.game->Variable(5), 20) << "nothing was changed in this opening";
}

TEST_F(Dolls, AnOpenEmptyDollClosesAgainAndTapsWaitForTheLid) {
  DollObj* d = panel->MomDoll;
  ASSERT_TRUE(p.Tap("MomDoll"));
  p.game->Advance(0.3f);
  ASSERT_TRUE(p.Tap("MomDoll"));  // mid-lift: ignored
  p.game->Advance(0.8f);
  EXPECT_TRUE(d->isOpen);
  TapDoll("MomDoll");  // nothing in hand
  EXPECT_FALSE(d->isOpen);
  EXPECT_NEAR(d->UpDoll->localPosition.y, d->upDollPos.y, 1e-3f);
  EXPECT_EQ(Pref(9), -1);
}

TEST_F(Dolls, TheHintCardShowsAndHides) {
  ASSERT_TRUE(p.Tap("TipsBtn"));
  EXPECT_TRUE(p.Shown("TipsObj"));
  ASSERT_TRUE(p.Tap("TipsObj/Card/ExitTipsBtn"));
  EXPECT_FALSE(p.Shown("TipsObj"));
}

}  // namespace
}  // namespace yh::test
