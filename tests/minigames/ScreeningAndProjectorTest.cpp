// The screening hall's two panels in the headless game over the real
// chapter-one data: the screening room plays itself out and closes, and the
// projector starts once, turns its reels, showers paper money over the stage
// and takes the money with it however its panel goes.
#include <gtest/gtest.h>

#include "HousePanels.h"
#include "Sounds.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Widgets.h"
#include "minigames/CameraGame.h"
#include "minigames/ScreeningRoom.h"
#include "state/GameManager.h"

namespace yh::test {
namespace {

constexpr int kMap = 1010;
constexpr int kProjectorEvent = 1119;
constexpr int kScreeningEvent = 1121;

void InTheHall(SaveData& s) {
  s.switchList.Set(17, true);
  s.switchList.Set(411, true);
  s.variableList.Set(5, 31);
}

TEST(ScreeningRoom, TheScenePlaysWithoutInputAndThePanelClosesItself) {
  HousePanels p(kMap, InTheHall);
  // The black door speaks its own lines before it opens the room.
  ASSERT_TRUE(p.game->TapEvent(kScreeningEvent));
  for (int frames = 0; frames < 900 && !p.PanelOpen(); ++frames) {
    if (p.game->DialogShown()) p.game->TapDialog();
    p.game->Frame();
  }
  ASSERT_TRUE(p.PanelOpen());
  ScreeningRoom* room = p.game->Stage()->panels.gamePanel->Get<ScreeningRoom>();
  ASSERT_NE(room, nullptr);
  p.root = room->GetNode()->PathFromRoot();
  p.game->Advance(0.6f);
  EXPECT_EQ(p.Find("ExitBtn"), nullptr) << "no way out but the end";
  ASSERT_TRUE(p.game->DialogShown());
  EXPECT_NE(p.game->DialogText().find("放映室"), std::string::npos);
  ASSERT_TRUE(p.game->FinishDialog());
  EXPECT_TRUE(EffectPlayed(p.game->AudioDevice(), "嘘声"));
  // FinishDialog returns half a second into the scene.
  EXPECT_EQ(room->ghost->localPosition, room->ghostTarget->localPosition) << "the figure darts across in 0.1 s";
  EXPECT_FALSE(EffectPlayed(p.game->AudioDevice(), "关门"));
  p.game->Advance(1.2f);
  EXPECT_TRUE(EffectPlayed(p.game->AudioDevice(), "关门"));
  EXPECT_TRUE(p.game->Switch(411)) << "the switches change when the door has shut";
  p.game->Advance(1.5f);
  EXPECT_FALSE(p.game->Switch(411));
  EXPECT_TRUE(p.game->Switch(413));
  EXPECT_FALSE(p.PanelOpen());
}

ParticleEmitter* Money(GameHarness& game) {
  Node* holder = game.Stage()->particleTrans.Get();
  return holder ? holder->GetInChildren<ParticleEmitter>() : nullptr;
}

TEST(CameraGame, StartsOnceTurnsItsReelsAndTheMoneyGoesWithThePanel) {
  HousePanels p(kMap, InTheHall);
  CameraGame* camera = p.OpenByEvent<CameraGame>(kProjectorEvent);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(Money(*p.game), nullptr);
  const float still = camera->wheel01->rotation;
  p.game->Advance(0.2f);
  EXPECT_EQ(camera->wheel01->rotation, still) << "the reels wait for the start";
  ASSERT_TRUE(p.Tap("CameraBtn"));
  EXPECT_TRUE(p.game->Switch(382));
  EXPECT_TRUE(p.game->Switch(406));
  EXPECT_TRUE(EffectPlayed(p.game->AudioDevice(), "放映机"));
  ASSERT_TRUE(p.Tap("CameraBtn"));  // a second start in the same opening does nothing
  EXPECT_EQ(p.game->Stage()->particleTrans->ChildCount(), 1);
  ParticleEmitter* money = Money(*p.game);
  ASSERT_NE(money, nullptr);
  EXPECT_LE(money->AliveCount(), 2) << "a fresh start is not prewarmed";
  for (int i = 0; i < 10; ++i) p.game->Frame();
  EXPECT_LE(camera->wheel01->rotation, still - 50) << "5 degrees clockwise a frame";
  EXPECT_EQ(camera->wheel01->rotation, camera->wheel02->rotation);

  p.game->Advance(2);
  ASSERT_TRUE(p.Tap("ExitBtn")) << "falling money never covers the exit";
  EXPECT_EQ(Money(*p.game), nullptr) << "gone the moment the player leaves";
  p.game->Advance(1);
  EXPECT_FALSE(p.PanelOpen());

  // Later openings: running already, in full flow, and the button is dead.
  p.game->WaitIdle();
  camera = p.OpenByEvent<CameraGame>(kProjectorEvent);
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->cameraBtn->interactable);
  money = Money(*p.game);
  ASSERT_NE(money, nullptr);
  EXPECT_GT(money->AliveCount(), 30) << "prewarmed";
}

TEST(CameraGame, ThePaperMoneyDoesNotOutliveAPanelThatReplacesIt) {
  HousePanels p(kMap, [](SaveData& s) {
    InTheHall(s);
    s.switchList.Set(382, true);
  });
  ASSERT_NE(p.OpenByEvent<CameraGame>(kProjectorEvent), nullptr);
  ASSERT_NE(Money(*p.game), nullptr);
  p.game->Stage()->SetScreeningRoomGame();
  p.game->Advance(0.1f);
  EXPECT_EQ(Money(*p.game), nullptr);
  EXPECT_EQ(p.game->Stage()->particleTrans->ChildCount(), 0);
}

}  // namespace
}  // namespace yh::test
