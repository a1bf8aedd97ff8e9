// A waiting phone message, played by script over the stage fixture: event
// objects refuse taps until the player opens the phone; opening it continues
// the story, and the event that follows the message closes the phone.
#include <gtest/gtest.h>

#include "content/ResManager.h"
#include "harness/Script.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "state/DataLoader.h"
#include "state/SaveData.h"
#include "state/SaveString.h"

namespace yh::test {
namespace {

std::shared_ptr<PhoneEventData> Message() {
  auto m = std::make_shared<PhoneEventData>();
  m->index = 1;
  m->showPhoneImg = 7;
  m->showImage = -1;
  m->showVariable = {{950, VariableData{0, 0}}};
  m->activationVariable = {{950, VariableData{1, 0}}};
  m->eventDotweenDic = MoveMap{};
  return m;
}

// What the story data puts after every message: it closes the phone.
std::shared_ptr<AutoEventData> CloseThePhone() {
  auto e = std::make_shared<AutoEventData>();
  e->index = 2;
  e->showPhoneImg = -1;
  e->showImage = -1;
  e->showVariable = {{950, VariableData{1, 0}}, {951, VariableData{0, 0}}};
  e->activationVariable = {{951, VariableData{1, 0}}};
  e->eventDotweenDic = MoveMap{};
  return e;
}

TEST(PhoneMessage, EventObjectsRefuseTapsUntilTheWaitingMessageIsOpened) {
  GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }, .startScene = false});
  game.Registry().phoneDataList = {Message()};
  auto map = game.Registry().GetMapDataByIndex(2001);
  ASSERT_TRUE(map);
  const_cast<MapData&>(*map).autoEvents = {CloseThePhone()};
  ASSERT_TRUE(game.StartGame());

  RunScript(game, R"(
    expect message on
    expect shown Game/UIRoot/MainPanel/PhoneBtn/UnreadDot   # the red dot: unread
    expect idle                 # nothing runs: the game waits for the player
    event 10                    # refused while the message waits
    advance 1
    expect switch 101 off
    expect message on

    phone
    advance 0.1
    expect shown Game/PhonePanel/MessageImg   # the message's own picture, as it arrives
    settle
    expect message off
    expect hidden Game/UIRoot/MainPanel/PhoneBtn/UnreadDot  # read: the dot goes
    expect var 950 1
    expect var 951 1
    expect hidden PhonePanel    # the event after the message closed it

    event 10
    settle
    expect switch 101 on
  )");
  EXPECT_EQ(GameManager::playerInfo.showMessage, 7);
}

TEST(PhoneMessage, TheButtonShowsNoUnreadDotWithoutAMessageAndTheHomeScreenCoversTheMap) {
  GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }, .startScene = false});
  ASSERT_TRUE(game.StartGame());
  RunScript(game, R"(
    expect message off
    expect hidden Game/UIRoot/MainPanel/PhoneBtn/UnreadDot
    phone
    advance 0.5
    expect shown Game/PhonePanel/HomeImg
    expect hidden Game/UIRoot/MainPanel/PhoneBtn/UnreadDot
  )");
}

// The runner waits on a delivered message without reaching its own end (where
// it saves): the steps that led to the message must be stored all the same,
// and the stored game must bring the message back.
TEST(PhoneMessage, TheStepsBeforeAWaitingMessageAreSavedAndTheMessageComesBack) {
  auto arrival = std::make_shared<AutoEventData>();  // what happens on arriving: sets 949
  arrival->index = 3;
  arrival->showPhoneImg = -1;
  arrival->showImage = -1;
  arrival->showVariable = {{949, VariableData{0, 0}}};
  arrival->activationVariable = {{949, VariableData{1, 0}}};
  arrival->eventDotweenDic = MoveMap{};
  auto message = Message();
  message->showVariable.push_back({949, VariableData{1, 0}});  // due once the arrival ran

  std::string stored;
  {
    GameHarness game({.setup = [](SaveData& s) { s.mapIndex = 2001; }, .startScene = false});
    game.Registry().phoneDataList = {message};
    auto map = game.Registry().GetMapDataByIndex(2001);
    ASSERT_TRUE(map);
    const_cast<MapData&>(*map).autoEvents = {CloseThePhone(), arrival};
    ASSERT_TRUE(game.StartGame());
    RunScript(game, R"(
      expect message on
      expect var 949 1
    )");
    stored = game.Prefs().GetString(kPrefTempData);
    EXPECT_EQ(stored, WriteSaveString(GameManager::playerInfo, SaveLog::Quiet))
        << "the state the message waits in is the stored one";
  }

  // The player left while the message waited, and comes back.
  GameHarness again({.setup = [&](SaveData& s) {
                       SaveData back;
                       std::string error;
                       ASSERT_TRUE(ReadSaveString(stored, back, error)) << error;
                       s = back;
                     },
                     .startScene = false});
  again.Registry().phoneDataList = {message};
  auto map = again.Registry().GetMapDataByIndex(2001);
  ASSERT_TRUE(map);
  const_cast<MapData&>(*map).autoEvents = {CloseThePhone(), arrival};
  ASSERT_TRUE(again.StartGame());
  RunScript(again, R"(
    expect var 949 1
    expect message on           # the message waits again, unread
    phone
    settle
    expect message off
    expect var 950 1
  )");
}

}  // namespace
}  // namespace yh::test
