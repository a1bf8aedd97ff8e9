// Every mini-game component a template may name, in one place (nothing
// registers itself).
#include "minigames/MiniGameComponents.h"

#include <memory>

#include "engine/scene/Template.h"
#include "minigames/Calculator.h"
#include "minigames/CameraDiary.h"
#include "minigames/CameraGame.h"
#include "minigames/ChessRoom.h"
#include "minigames/Clock.h"
#include "minigames/DaughterDiary.h"
#include "minigames/Desk.h"
#include "minigames/Diary.h"
#include "minigames/EightTrigrams.h"
#include "minigames/HoldButton.h"
#include "minigames/Magazine.h"
#include "minigames/MatryoshkaDoll.h"
#include "minigames/ObjectSearch.h"
#include "minigames/PasswordBox.h"
#include "minigames/PigHead.h"
#include "minigames/RatHole.h"
#include "minigames/ScreeningRoom.h"
#include "minigames/StrongBox.h"
#include "minigames/Temple.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/Turntable.h"
#include "minigames/WaterTank.h"
#include "minigames/Window.h"

namespace yh {

void RegisterMiniGameComponents(TemplateRegistry& reg) {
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
  TheEightTrigrams::Register(reg);
  ObjectSearchGame::Register(reg);
  ChessRoom::Register(reg);
  DaughterDiaryGame::Register(reg);
  CalculatorGame::Register(reg);
}

}  // namespace yh
