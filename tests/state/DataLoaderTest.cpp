// The save lifecycle: start-up with and without a save, recovery from an
// unreadable save, chapter creation, both deletes and the loading bar.
#include <algorithm>

#include "StateFixture.h"

#include "engine/time/Routine.h"
#include "state/ChapterStarts.h"
#include "state/SaveString.h"

namespace yh::test {
namespace {

// Joins a real loader to a fake panel and the shared state fixture. Time moves when a test calls
// Advance, so the checks before and after it separate what happens at once from what happens after
// a wait.
class DataLoaderTest : public StateTest {
 protected:
  DataLoaderTest() {
    loader.SetScheduler(&scheduler);
    loader.SetLoadingPanel(&view, view.life.Ref());
    gm.SetDataLoader(&loader);
    // Empty data files: the content loading runs its steps and ends.
    registry.SetTextSource([](const std::string&) { return std::optional<std::string>("{}"); });
  }
  // Ties the routine to the loader's life, so it ends with the loader. The tests rely on the steps
  // before the first wait having run when this returns.
  void Start(Routine r) { scheduler.StartRoutine(&loader, loader.Life(), std::move(r)); }
  // Probes a fixed list of keys and returns those present in that order, which lets the delete
  // tests compare the result with an exact vector.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const char* k : {"TempData", "data", "unlockChapter02", "unlockChapter03", "Agreement", "Guide", "TipsIndex1"})
      if (prefs.HasKey(k)) keys.push_back(k);
    return keys;
  }

  // Declared before the loader, which holds a pointer to it: members are destroyed in reverse
  // order, so the view outlives the loader.
  FakeLoadingView view;
  DataLoader loader;
};

TEST_F(DataLoaderTest, FirstStartWaitsForTheSceneThenLoadsContentWithoutAState) {
  loader.StartLoadData();
  // One request for scene 2 goes out at once, and the bar stops at 20% until sceneLoader.done is
  // set, however much time passes.
  EXPECT_EQ(sceneLoader.loads, (std::vector<std::pair<int, bool>>{{2, false}}));
  EXPECT_FALSE(DataLoader::hasData);
  EXPECT_TRUE(log->Contains("无法获取到存档 开始创建存档"));
  EXPECT_TRUE(log->Contains("解密完成"));
  EXPECT_EQ(view.texts, (std::vector<std::string>{"20%"}));

  Advance(1.0);  // the game scene is not ready yet: still waiting
  EXPECT_EQ(view.texts.size(), 1u);
  sceneLoader.done = true;
  Advance(0.15);
  // ASSERT, not EXPECT, because the next line indexes the second text and must not run if there is
  // none.
  ASSERT_GE(view.texts.size(), 2u);
  EXPECT_EQ(view.texts[1], "30%");

  Advance(3.0);  // the content steps: 45% ... 92%, then 0.95 and LoadEnd
  EXPECT_EQ(view.texts, (std::vector<std::string>{"20%", "30%", "45%", "65%", "70%", "72%", "76%", "82%", "87%", "89%",
                                                  "90%", "92%"}));
  ASSERT_FALSE(view.fills.empty());
  // The last fill has no matching text: the list above ends at 92% although the bar stands at
  // 0.95.
  EXPECT_FLOAT_EQ(view.fills.back(), 0.95f);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"LoadEnd"}));
  EXPECT_EQ(GameManager::playerInfo, SaveData{});
}

TEST_F(DataLoaderTest, StartWithASaveReadsItAndReadsTheUnlocks) {
  // The last piece starts with 2020 and 03, the map and hp expected below; the second and third
  // hold variable 5 with its value 38.
  const std::string save = std::string("00001000120") + "00001" + "0000538" + "001007020" + "2020031004";
  prefs.SetString("TempData", save);
  prefs.SetInt("unlockChapter02", 1);
  prefs.SetInt("unlockChapter03", 2);  // only 1 unlocks
  sceneLoader.done = true;
  loader.StartLoadData();
  // The flags and DataStr are set before StartLoadData returns; playerInfo is checked after the
  // content steps have had time to run.
  EXPECT_TRUE(DataLoader::hasData);
  EXPECT_TRUE(DataLoader::unlockChapter02);
  EXPECT_FALSE(DataLoader::unlockChapter03);
  EXPECT_EQ(DataLoader::DataStr, save);
  Advance(3.0);
  const SaveData& s = GameManager::playerInfo;
  EXPECT_EQ(s.mapIndex, 2020);
  EXPECT_EQ(s.selfHp, 3);
  EXPECT_EQ(*s.variableList.Find(5), 38);
  EXPECT_EQ(s.itemList, (std::vector<ItemState>{{7, 2, true}}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"LoadEnd"}));
}

// The reset used to wipe every preference (agreement, guide, hint pages,
// dolls) and keep the unreadable string only in the log.
TEST_F(DataLoaderTest, AnUnreadableSaveIsKeptAsideAndOnlyTheSaveStartsOver) {
  // The first string starts like the valid save above but breaks off early, the second has no
  // digits, and the third is digits but far too short.
  for (std::string bad : {std::string("00001000120") + "00000" + "0010070", std::string("garbage"),
                          std::string("99999")}) {
    SCOPED_TRACE(bad);
    // The three cases share one fixture, so preferences, calls and log are emptied first;
    // otherwise the warning count and the kept-aside string could come from the case before.
    prefs.DeleteAll();
    view.calls.clear();
    log->Clear();
    prefs.SetString("TempData", bad);
    prefs.SetInt("unlockChapter02", 1);
    prefs.SetInt("unlockChapter03", 0);
    prefs.SetString("Agreement", "ture");
    prefs.SetInt("Guide", 3);
    prefs.SetInt("TipsIndex1", 1);
    prefs.SetString("DollItem1", "7");
    GameManager::playerInfo.selfHp = 1;  // whatever was in memory goes
    sceneLoader.done = true;
    loader.StartLoadData();

    EXPECT_TRUE(log->Contains(LogLevel::Error, "存档出错！"));
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "warning"), 1) << "the player is told once";
    EXPECT_EQ(prefs.GetString("TempDataUnreadable"), bad);
    EXPECT_EQ(prefs.GetString("TempData"), kNewGameSave);
    EXPECT_EQ(prefs.GetString("data"), "");
    EXPECT_EQ(prefs.GetInt("unlockChapter02"), 1);
    EXPECT_EQ(prefs.GetInt("unlockChapter03"), 0);
    EXPECT_EQ(prefs.GetString("Agreement"), "ture");
    EXPECT_EQ(prefs.GetInt("Guide"), 3);
    EXPECT_EQ(prefs.GetInt("TipsIndex1"), 1);
    EXPECT_EQ(prefs.GetString("DollItem1"), "7");
    EXPECT_EQ(DataLoader::DataStr, kNewGameSave);
    EXPECT_EQ(GameManager::playerInfo, SaveData{});
    Advance(3.0);
    // Checks the last call and not the whole list, because the warning comes before it.
    EXPECT_EQ(view.calls.back(), "LoadEnd");  // the game goes on to the title
  }
}

// The log is kept and sent around: it names a save by length and digest.
TEST_F(DataLoaderTest, TheLogCarriesASavesDigestNotTheSave) {
  const std::string save = DataLoader::ChapterStartString(2);
  DataLoader::SaveData(save);
  EXPECT_TRUE(log->Contains(LogLevel::Info, "存档长度 " + std::to_string(save.size()) + "，摘要 "));
  // A log line holding the whole save would contain its first 40 characters, so searching for that
  // prefix is enough to catch it.
  for (const LogLine& line : log->Lines()) EXPECT_EQ(line.text.find(save.substr(0, 40)), std::string::npos) << line.text;
  EXPECT_NE(SaveForLog(save), SaveForLog(kNewGameSave));
}

TEST_F(DataLoaderTest, CreateSaveDataStoresTheChapterAndEntersAfterAWait) {
  Start(loader.CreateSaveData(3));
  // Storing the string and filling playerInfo happen before the first wait; what is delayed is the
  // OnFinishLoad call, which arrives within 0.12.
  EXPECT_EQ(prefs.GetString("TempData").size(), 3700u);
  EXPECT_EQ(DataLoader::DataStr, kChapter3Start);
  const SaveData& s = GameManager::playerInfo;
  EXPECT_EQ(s.mapIndex, 3000);
  EXPECT_EQ(s.selfHp, 3);
  EXPECT_TRUE(*s.switchList.Find(2059));
  EXPECT_TRUE(view.calls.empty());
  Advance(0.12);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"OnFinishLoad"}));
}

TEST_F(DataLoaderTest, ATitleSceneDestroyedMidRoutineIsNeverCalledBack) {
  // Held on the heap so that it can be destroyed while its routine is still waiting, as happens
  // when the title scene goes away.
  auto doomed = std::make_unique<DataLoader>();
  doomed->SetScheduler(&scheduler);
  doomed->SetLoadingPanel(&view, view.life.Ref());
  gm.SetDataLoader(doomed.get());
  scheduler.StartRoutine(doomed.get(), doomed->Life(), doomed->CreateSaveData(2));
  doomed.reset();
  Advance(0.5);
  EXPECT_TRUE(view.calls.empty());
  // Destroying the loader also clears the manager's pointer to it. The state lives in the static
  // playerInfo, so it survives and can still be saved.
  EXPECT_EQ(gm.GetDataLoader(), nullptr);
  gm.LoadEndEvent();  // reaches nothing, crashes nothing
  gm.SaveData();      // saving still works without the title scene
  EXPECT_EQ(prefs.GetString("TempData").size(), 1834u);
}

TEST_F(DataLoaderTest, TitleDeleteClearsEverythingAndLocksTheButtonsBriefly) {
  prefs.SetString("TempData", kNewGameSave);
  prefs.SetInt("unlockChapter02", 1);
  prefs.SetString("Agreement", "ture");
  DataLoader::hasData = true;
  DataLoader::unlockChapter02 = true;
  Start(loader.DeleteData());
  EXPECT_TRUE(log->Contains("清除存档"));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"buttons:0"}));
  // Both keys exist again after the wipe, "data" included although the test never set it: the
  // delete writes them back, TempData as an empty string.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"TempData", "data"}));
  EXPECT_EQ(prefs.GetString("TempData"), "");
  // Here hasData stays true while the buttons are locked and drops after the wait; the callback
  // form below clears it at once.
  EXPECT_TRUE(DataLoader::hasData);
  Advance(0.12);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"buttons:0", "buttons:1"}));
  EXPECT_FALSE(DataLoader::hasData);
  EXPECT_TRUE(DataLoader::unlockChapter02);  // kept until the next start
}

TEST_F(DataLoaderTest, DeleteWithCallbackClearsAtOnceAndCallsBackAfterAWait) {
  prefs.SetString("TempData", kNewGameSave);
  prefs.SetInt("unlockChapter03", 1);
  DataLoader::hasData = true;
  int called = 0;
  // The callback captures called by reference, so the counter has to live until the wait is over.
  Start(loader.DeleteData([&] { ++called; }));
  EXPECT_TRUE(log->Contains("清除存档"));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"TempData", "data"}));
  EXPECT_FALSE(DataLoader::hasData);
  EXPECT_EQ(called, 0);
  Advance(0.12);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(view.calls.empty());  // the buttons are not touched
  Start(loader.DeleteData(nullptr));  // no callback: nothing to run
  Advance(0.12);
}

// Rounding to seven digits hides float error: 0.45f is stored as about 0.44999999 yet prints 45%,
// while 0.123456789f keeps 12.34568%. Trailing zeros are dropped, as in 0.5%.
TEST(DataLoaderFormat, LoadingTextIsThePercentWithSevenSignificantDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.45f, "45%"}, {0.2f, "20%"},  {0.3f, "30%"},        {0.72f, "72%"},         {0.92f, "92%"},
      {1.0f, "100%"}, {0.0f, "0%"},   {0.123456789f, "12.34568%"}, {0.005f, "0.5%"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DataLoader::FormatPercent(value), text) << value;
}

TEST_F(DataLoaderTest, LoadEndSetsTheBarWithoutText) {
  loader.SetLoadingValue(0.45f);
  // SetLoadingValue changes fill and text together, whereas the end event adds the 0.95 fill
  // alone, so the text stays at 45%.
  loader.LoadEndEvent();
  EXPECT_EQ(view.fills, (std::vector<float>{0.45f, 0.95f}));
  EXPECT_EQ(view.texts, (std::vector<std::string>{"45%"}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"LoadEnd"}));
}

}  // namespace
}  // namespace yh::test
