// Every game component a template may name, in one place (nothing registers
// itself). A row is the type name the templates use and how its fields are
// read; components without fields use the plain form. Keep rows grouped by
// the layer they come from.
#include "startup/RegisterComponents.h"

#include <memory>

#include "engine/scene/Template.h"
#include "minigames/CameraDiary.h"
#include "minigames/CameraGame.h"
#include "minigames/Desk.h"
#include "minigames/Diary.h"
#include "minigames/HoldButton.h"
#include "minigames/Magazine.h"
#include "minigames/MatryoshkaDoll.h"
#include "minigames/PasswordBox.h"
#include "minigames/PigHead.h"
#include "minigames/RatHole.h"
#include "minigames/ScreeningRoom.h"
#include "minigames/StrongBox.h"
#include "minigames/Clock.h"
#include "minigames/Temple.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/Turntable.h"
#include "minigames/Window.h"
#include "minigames/WaterTank.h"
#include "stage/StageManager.h"
#include "startup/LoadingData.h"
#include "story/Ending.h"
#include "story/PrologueManager.h"
#include "startup/SplashEvent.h"
#include "startup/StartEvent.h"
#include "startup/TemplateSlot.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"
#include "ui/MaskManager.h"

namespace yh {

void RegisterGameComponents(TemplateRegistry& reg) {
  // --- start-up and state
  reg.Register("TemplateSlot", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<TemplateSlot>();
    r.Read("template", c->templateName);
    return c;
  });
  reg.Register("GameManager", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<GameManager>();
    r.Read("bannerShow", c->bannerShow);
    return c;
  });
  reg.Register<DataLoader>("DataLoader");
  reg.Register("SplashEvent", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<SplashEvent>();
    if (r.Has("backgroud")) r.ReadNode("backgroud", c->backgroud);
    if (r.Has("splashImage")) r.ReadNode("splashImage", c->splashImage);
    return c;
  });
  reg.Register("StartEvent", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<StartEvent>();
    r.ReadNode("BGMPlayer", c->BGMPlayer);
    r.ReadNode("gameManager", c->gameManager);
    r.ReadNode("dataLoader", c->dataLoader);
    return c;
  });
  reg.Register("LoadingData", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<LoadingData>();
    r.ReadNode("dataLoader", c->dataLoader);
    return c;
  });
  reg.Register<Agreement>("Agreement");

  // --- player interface
  AudioController::Register(reg);
  MaskManager::Register(reg);
  RegisterPanelComponents(reg);

  // --- stage
  StageManager::Register(reg);

  // --- mini-games
  TowerOfHanoiGame::Register(reg);
  Temple::Register(reg);
  MatryoshkaDoll::Register(reg);
  RatHole::Register(reg);
  PigHead::Register(reg);
  ScreeningRoom::Register(reg);
  CameraGame::Register(reg);
  ClockGame::Register(reg);
  Turntable::Register(reg);
  WindowGame::Register(reg);
  DiaryGame::Register(reg);
  PasswordBox::Register(reg);
  StrongBox::Register(reg);
  reg.Register("HoldButton", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<HoldButton>();
    if (r.Has("interactable")) r.Read("interactable", c->interactable);
    return c;
  });
  WaterTankGame::Register(reg);
  DeskObjGame::Register(reg);
  CameraDiaryGame::Register(reg);
  MagazineGame::Register(reg);

  // --- story
  PrologueManager::Register(reg);
  Ending::Register(reg);
}

}  // namespace yh
