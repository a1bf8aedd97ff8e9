// The nesting dolls' contents sit in preferences beside the save: creating a
// chapter's start state empties them, and leaves every other preference alone.
#include "StateFixture.h"

#include "engine/time/Routine.h"
#include "state/DollPrefs.h"

namespace yh::test {
namespace {

class DollPrefsTest : public StateTest {
 protected:
  DollPrefsTest() { loader.SetScheduler(&scheduler); }
  void FillDolls() {
    for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) prefs.SetInt(DollItemKey(doll), 100 + doll);
  }
  DataLoader loader;
};

TEST_F(DollPrefsTest, EveryChapterStartEmptiesTheDollsAndKeepsTheRest) {
  for (int chapter : {1, 2, 3}) {
    SCOPED_TRACE(chapter);
    FillDolls();
    prefs.SetInt("DollItem7", 5);  // not a doll: left alone
    prefs.SetInt("unlockChapter02", 1);
    prefs.SetInt("TipsIndex3", 1);
    scheduler.StartRoutine(&loader, loader.Life(), loader.CreateSaveData(chapter));
    for (int doll = kFirstDoll; doll <= kLastDoll; ++doll)
      EXPECT_FALSE(prefs.HasKey(DollItemKey(doll))) << DollItemKey(doll);
    EXPECT_EQ(prefs.GetInt("DollItem7"), 5);
    EXPECT_EQ(prefs.GetInt("unlockChapter02"), 1);
    EXPECT_EQ(prefs.GetInt("TipsIndex3"), 1);
    EXPECT_EQ(prefs.GetString("TempData"), DataLoader::ChapterStartString(chapter));
    Advance(0.2);
  }
}

TEST_F(DollPrefsTest, KeysAreTheDollsNumbers) {
  EXPECT_EQ(DollItemKey(8), "DollItem8");
  EXPECT_EQ(DollItemKey(12), "DollItem12");
}

}  // namespace
}  // namespace yh::test
