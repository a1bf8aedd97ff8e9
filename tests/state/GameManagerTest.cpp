// The state operations: their values, log lines, bus messages and
// statistics events.
#include "StateFixture.h"

#include "engine/Engine.h"
#include "content/Records.h"
#include "engine/bus/Bus.h"
#include "state/BusMessages.h"
#include "state/SaveString.h"

namespace yh::test {
namespace {

using GameManagerTest = StateTest;

// Both reads are of numbers the new state doesn't hold. Each returns the default (false, 0) and
// also inserts an entry, so a plain read changes what the next save contains.
TEST_F(GameManagerTest, ReadingAnUnknownSwitchOrVariableAddsItAndSavesIt) {
  EXPECT_FALSE(gm.GetSwitch(7));
  EXPECT_EQ(gm.GetVariable(9), 0);
  ASSERT_NE(State().switchList.Find(7), nullptr);
  EXPECT_FALSE(*State().switchList.Find(7));
  // The string holds one switch (00007, flag 1), one variable (00009, value 00), no items, then
  // map 1000, hp 05 and phone 1001. The switch flag is inverted: 1 means off, which is why a false
  // switch ends in 1.
  EXPECT_EQ(WriteSaveString(State(), SaveLog::Quiet), std::string("00001") + "000071" + "00001" + "0000900" + "000" +
                                                           "1000051001");
  EXPECT_TRUE(bus.switches.empty());  // reads announce nothing
  EXPECT_TRUE(bus.variables.empty());
}

TEST_F(GameManagerTest, SetSwitchAnnouncesEveryWriteAfterStoring) {
  bool seen = false;
  // The handler calls back into the manager while the message is being delivered, so it sees true
  // only if SetSwitch stores the value before it sends.
  auto sub = Bus::Instance().Subscribe<SetSwitchEvent>([&](const SetSwitchEvent& e) { seen = gm.GetSwitch(e.index); });
  gm.SetSwitch(12, true);
  EXPECT_TRUE(seen);  // the handler already sees the new value
  gm.SetSwitch(12, true);
  // The second write changed nothing but still counts: a write is announced even when the value
  // stays the same.
  ASSERT_EQ(bus.switches.size(), 2u);
  EXPECT_EQ(bus.switches[1].index, 12);
}

TEST_F(GameManagerTest, SetVariableFollowsTheAssignmentType) {
  struct Step {
    int index;
    VariableData value;
    int stored;
  };
  // The steps share one manager and build on each other, so their order matters: variable 3 goes
  // 2, 2+2=4, stays 4, then becomes -7.
  const Step steps[] = {
      {3, {2, 1}, 2},   // adding to an absent variable stores the operand
      {3, {2, 1}, 4},   // then adds
      {3, {9, 2}, 4},   // other types leave an existing variable alone
      {3, {-7, 0}, -7}, // type 0 sets
      {4, {6, 5}, 6},   // an absent variable takes the operand whatever the type
  };
  for (const Step& s : steps) {
    // Clearing the log and the recorder per step keeps a line or message of an earlier step from
    // satisfying this one.
    log->Clear();
    bus.variables.clear();
    gm.SetVariable(s.index, s.value);
    EXPECT_EQ(*State().variableList.Find(s.index), s.stored);
    EXPECT_TRUE(log->Contains("设置" + std::to_string(s.index) + "号变量为" + std::to_string(s.stored)));
    ASSERT_EQ(bus.variables.size(), 1u);
    EXPECT_EQ(bus.variables[0].index, s.index);
    EXPECT_EQ(bus.variables[0].value, s.value.value);  // the operand, not the result
  }
  // None of the steps touches variable 5, the one that the next test shows reporting to
  // statistics.
  EXPECT_TRUE(stats->Events().empty());
}

// Type 0 sets 30, then type 1 adds 8. The second label carries the sum 38, whereas the bus message
// for the same write would carry the operand 8.
TEST_F(GameManagerTest, StoryProgressVariableReportsItsNewValue) {
  gm.SetVariable(5, {30, 0});
  gm.SetVariable(5, {8, 1});
  using R = CaptureStatistics::Record;
  EXPECT_EQ(stats->Events(), (std::vector<R>{{"On_Var_Change", "On_Var_Change_30"}, {"On_Var_Change", "On_Var_Change_38"}}));
}

TEST_F(GameManagerTest, AddItemAppendsOrRaisesAndAlwaysShowsThePopup) {
  gm.AddItem(7, 2);
  EXPECT_TRUE(log->Contains("获得了ID为7的物品2个"));
  ASSERT_EQ(State().itemList.size(), 1u);
  EXPECT_EQ(State().itemList[0], (ItemState{7, 2, false}));

  // Adding an owned item logs an error but still goes through: 2+1=3 in the same entry, with the
  // sound, the popup and the redraw repeated.
  gm.AddItem(7, 1);
  EXPECT_EQ(State().itemList[0].itemCount, 3);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "警告，已经拥有该物品！"));
  EXPECT_EQ(State().itemList.size(), 1u);

  EXPECT_EQ(bus.itemUi, 2);
  EXPECT_EQ(ui.effects, (std::vector<std::string>{"获得道具", "获得道具"}));
  EXPECT_EQ(ui.popups, (std::vector<int>{7, 7}));
}

// The fixture's table holds items 1, 2 and 7, so 99 is refused by both calls, one error each. The
// refusal comes before any side effect, unlike removing a known item that isn't owned, which still
// clears the hand.
TEST_F(GameManagerTest, AddingOrRemovingAnItemTheTableLacksChangesNothing) {
  gm.AddItem(99, 1);
  gm.RemoveItem(99, 1);
  EXPECT_EQ(log->Count(LogLevel::Error), 2);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "不存在ID为99的物品！"));
  EXPECT_TRUE(State().itemList.empty());
  EXPECT_EQ(bus.itemUi, 0);
  EXPECT_TRUE(ui.effects.empty());
  EXPECT_TRUE(ui.popups.empty());
  EXPECT_EQ(stage.unselects, 0);
}

TEST_F(GameManagerTest, RemoveItemCases) {
  struct Case {
    const char* name;
    int held;  // 0: not owned
    int remove;
    int left;  // 0: entry removed
    const char* logLine;
    LogLevel level;
  };
  // A count of 99 stands for an endless supply: taking 1 leaves 99, and only the amount -1,
  // meaning all, removes the entry. Otherwise the amount is subtracted, as in 5-2=3. Asking for
  // more than is held (3 of 2) logs an error and still drops the entry.
  const Case cases[] = {
      {"partial", 5, 2, 3, "失去了ID为7的物品2个", LogLevel::Info},
      {"unlimited supply", 99, 1, 99, "失去了ID为7的物品1个", LogLevel::Info},
      {"unlimited supply, all", 99, -1, 0, "失去全部的物品", LogLevel::Info},
      {"exactly all", 2, 2, 0, "失去了ID为7的物品2个", LogLevel::Info},
      {"too many", 2, 3, 0, "ID为7的物品超过最大失去数量", LogLevel::Error},
      {"not owned", 0, 1, 0, "尚未拥有ID为7的物品，故无法失去！", LogLevel::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a clean list: the 3 left by the partial case would otherwise still be found
    // first when the next case pushes its own entry for item 7.
    gm.SetBaseData();
    State().itemList.push_back({1, 1, false});  // another item, untouched
    if (c.held) State().itemList.push_back({7, c.held, true});
    log->Clear();
    bus.itemUi = 0;
    stage.unselects = 0;

    gm.RemoveItem(7, c.remove);

    EXPECT_TRUE(log->Contains(c.level, c.logLine));
    const ItemState* held = gm.GetItemStateByIndex(7);
    if (c.left) {
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->itemCount, c.left);
    } else {
      EXPECT_EQ(held, nullptr);
      EXPECT_FALSE(gm.HasItem(7));
    }
    EXPECT_TRUE(gm.HasItem(1));
    // Even when nothing was owned, the hand is cleared and the bar redrawn.
    EXPECT_EQ(stage.unselects, 1);
    EXPECT_EQ(bus.itemUi, 1);
  }
}

TEST_F(GameManagerTest, UnlockItemMarksOnlyAnOwnedItem) {
  // Unlocking an item that isn't owned creates no entry, so an unlock can't be prepared before the
  // item is picked up.
  gm.UnlockItem(7);
  EXPECT_TRUE(State().itemList.empty());
  State().itemList.push_back({7, 1, false});
  gm.UnlockItem(7);
  EXPECT_TRUE(State().itemList[0].unlocked);
  EXPECT_FALSE(prefs.HasKey("TempData"));  // unlocking does not save
}

TEST_F(GameManagerTest, LinksOfDestroyedLayersAreNotCalled) {
  State().itemList.push_back({7, 1, false});
  // The fakes themselves stay alive here; only their lifetimes end. A call made through a stale
  // link would therefore show up in the counters rather than crash.
  stage.life.End();
  ui.life.End();
  gm.RemoveItem(7, 1);
  gm.AddItem(7, 1);
  EXPECT_EQ(stage.unselects, 0);
  EXPECT_TRUE(ui.effects.empty());
  EXPECT_TRUE(ui.popups.empty());
  EXPECT_EQ(bus.itemUi, 2);  // the state itself still works
}

TEST_F(GameManagerTest, InitComputesLayoutFactorsAndRefusesASecondInstance) {
  EXPECT_EQ(GameManager::Instance, &gm);
  // The fixture calls Init(720, 1600), the proportions at which both factors are 1.
  EXPECT_FLOAT_EQ(gm.fixedScaleY, 1);
  EXPECT_FLOAT_EQ(gm.fixesPosY, 1);
  GameManager second;
  EXPECT_FALSE(second.Init(1080, 1920));
  EXPECT_EQ(GameManager::Instance, &gm);
  GameManager::Instance = nullptr;
  EXPECT_TRUE(second.Init(1080, 1920));
  // At width 1080 the 720:1600 shape would be 1080*1600/720 = 2400 high, so a height of 1920 gives
  // 0.8. The position factor compares aspect ratios, 0.45 against 0.5625, and also gives 0.8.
  EXPECT_FLOAT_EQ(second.fixedScaleY, 1920.0f / 2400.0f);
  EXPECT_FLOAT_EQ(second.fixesPosY, 0.45f / (1080.0f / 1920.0f));
}

TEST_F(GameManagerTest, SaveDataStoresTheStringAndBackToTitleSetsTheFlag) {
  gm.SetSwitch(12, true);
  gm.SaveData();
  // Switch 12 is on, so its entry is 00012 followed by flag 0. The same text must reach both the
  // prefs and DataLoader::DataStr.
  const std::string expected = std::string("00001000120") + "00000" + "000" + "1000051001";
  EXPECT_EQ(prefs.GetString("TempData"), expected);
  EXPECT_EQ(DataLoader::DataStr, expected);
  EXPECT_TRUE(log->Contains("存档"));
  EXPECT_TRUE(log->Contains(SaveForLog(expected))) << "the log names the save by length and digest";
  EXPECT_FALSE(log->Contains(expected));

  gm.OnBackToTitle();
  EXPECT_TRUE(GameManager::finishLoading);
  EXPECT_EQ(sceneLoader.loads, (std::vector<std::pair<int, bool>>{{1, true}}));
}

// A move to a map with no record keeps the map shown; the save used to carry
// the missing number, so every later start opened a blank stage.
TEST_F(GameManagerTest, TheSaveKeepsTheMapLastEnteredWhenTheTargetHasNoRecord) {
  auto map = std::make_shared<MapData>();
  map->index = 1004;
  registry.mapDataList.push_back(map);
  // This message is how the manager learns which map was really entered; playerInfo.mapIndex alone
  // can't tell it, since it already holds the target.
  Bus::Instance().Send(MapShown{1004});
  GameManager::playerInfo.mapIndex = 4040;  // the event's target: no such map
  gm.SaveData();
  SaveData saved;
  std::string error;
  ASSERT_TRUE(ReadSaveString(prefs.GetString("TempData"), saved, error)) << error;
  EXPECT_EQ(saved.mapIndex, 1004);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "地图4040没有记录"));

  // A map with a record is saved as it is, entered or not yet.
  auto next = std::make_shared<MapData>();
  next->index = 1005;
  registry.mapDataList.push_back(next);
  // No MapShown is sent for 1005. Having a record in the registry is enough for the number to be
  // saved unchanged.
  GameManager::playerInfo.mapIndex = 1005;
  gm.SaveData();
  ASSERT_TRUE(ReadSaveString(prefs.GetString("TempData"), saved, error)) << error;
  EXPECT_EQ(saved.mapIndex, 1005);
}

TEST_F(GameManagerTest, DebugKeysToggleTheShadowPanelOnlyInADevelopersGame) {
  ASSERT_FALSE(GameManager::debugKeys) << "the player's game has no debug keys";
  for (const char* key : {"A", "B"}) Bus::Instance().Send(KeyEvent{key, true});
  EXPECT_TRUE(ui.shadow.empty());

  // The flag is turned on long after Init and takes effect at once, so it is checked when a key
  // arrives. A shows the panel and B hides it; C and Escape add nothing to the list.
  GameManager::debugKeys = true;
  for (const char* key : {"A", "B", "C", "Escape"}) Bus::Instance().Send(KeyEvent{key, true});
  Bus::Instance().Send(KeyEvent{"A", false});  // releases do nothing
  GameManager::debugKeys = false;
  EXPECT_EQ(ui.shadow, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, TheUiReachesTheItemPopupAndTheAdGateThroughTheManager) {
  bool watched = false;
  // FakeUi runs the callback immediately, so the flag can be checked without advancing the
  // scheduler.
  gm.ShowVideo([&] { watched = true; });
  EXPECT_TRUE(watched);
  gm.ItemInfo(*registry.GetItemDataByIndex(2));
  EXPECT_EQ(ui.popups, (std::vector<int>{2}));
}

}  // namespace
}  // namespace yh::test
