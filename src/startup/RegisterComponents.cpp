// The components of the start-up layer and the layers below it that a
// template may name (the mini-games and the story register theirs in their
// own folders; app/game/GameComponents.cpp puts the game together). A row is
// the type name the templates use and how its fields are read; components
// without fields use the plain form. Keep rows grouped by the layer they
// come from.
#include "startup/RegisterComponents.h"

#include <memory>

#include "engine/scene/Template.h"
#include "stage/StageManager.h"
#include "startup/LoadingData.h"
#include "startup/SplashEvent.h"
#include "startup/StartEvent.h"
#include "startup/TemplateSlot.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "ui/AudioController.h"
#include "ui/MainPanel.h"
#include "ui/MaskManager.h"

namespace yh {

void RegisterStartupComponents(TemplateRegistry& reg) {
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
}

}  // namespace yh
