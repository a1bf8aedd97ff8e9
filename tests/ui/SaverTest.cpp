// The one saver: requests from any number of places in a frame make one
// write, at the end of the frame, of the state as the frame left it; with no
// stage running a request is written at once.
#include <gtest/gtest.h>

#include <string>

#include "harness/GameHarness.h"
#include "stage/StageManager.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/StageAccess.h"

namespace yh::test {
namespace {

GameOptions OnMap(int map) {
  GameOptions o;
  o.setup = [map](SaveData& s) { s.mapIndex = map; };
  return o;
}

std::string Stored(GameHarness& game) { return game.Prefs().GetString(kPrefTempData); }
std::string InMemory() { return WriteSaveString(GameManager::playerInfo, SaveLog::Quiet); }

TEST(Saver, RequestsOfOneFrameMakeOneWriteOfTheStateTheFrameLeaves) {
  GameHarness game(OnMap(2006));
  ASSERT_TRUE(game.WaitIdle());
  Saver& saver = game.Stage()->saver;
  const int before = saver.Writes();

  stage_access::RequestSave("main panel");
  stage_access::RequestSave("item details");
  GameManager::playerInfo.selfHp = 3;  // after the requests, in the same frame
  stage_access::RequestSave("doll");
  EXPECT_TRUE(saver.Pending());
  EXPECT_NE(Stored(game), InMemory()) << "nothing is written before the end of the frame";

  game.Base().Frame();
  EXPECT_FALSE(saver.Pending());
  EXPECT_EQ(saver.Writes(), before + 1);
  EXPECT_EQ(Stored(game), InMemory());

  game.Base().Advance(0.5f);
  EXPECT_EQ(saver.Writes(), before + 1) << "no request, no write";
}

TEST(Saver, TheRunnersEndSavesThroughTheSaver) {
  GameHarness game(OnMap(2006));
  ASSERT_TRUE(game.WaitIdle());
  const int before = game.Stage()->saver.Writes();
  game.Stage()->SearchEvent();  // nothing due: the search ends and saves
  game.Base().Frame();
  EXPECT_EQ(game.Stage()->saver.Writes(), before + 1);
  EXPECT_EQ(Stored(game), InMemory());
}

TEST(Saver, WithoutAStageARequestIsWrittenAtOnceAndAPendingOneWhenTheStageGoes) {
  GameOptions o = OnMap(2006);
  o.startScene = false;
  GameHarness game(o);
  ASSERT_EQ(stage_access::Current(), nullptr);
  GameManager::playerInfo.selfHp = 2;
  stage_access::RequestSave("main panel");
  EXPECT_EQ(Stored(game), InMemory());

  {
    Saver saver(game.Game());
    GameManager::playerInfo.selfHp = 4;
    saver.Request("doll");
    EXPECT_TRUE(saver.Pending());
  }  // gone before the end of the frame: the request is written all the same
  EXPECT_EQ(Stored(game), InMemory());
}

}  // namespace
}  // namespace yh::test
