// A waiting phone message, played by script over the stage fixture: event
// objects refuse taps until the player opens the phone; opening it continues
// the story, and the event that follows the message closes the phone.
#include <gtest/gtest.h>

#include "content/ResManager.h"
#include "harness/Script.h"
#include "stage/StageManager.h"
#include "state/GameManager.h"
#include "state/SaveData.h"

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

}  // namespace
}  // namespace yh::test
