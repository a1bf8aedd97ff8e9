// The mini-game panel host: at most one panel over the map. A setter runs
// while the screen is covered, builds the panel from its template under
// backGroundCanvas and uncovers the screen; the panel, when done, covers the
// screen and asks for HideGamePanel, which destroys it behind the mask and
// resumes the automatic-event search. A panel never destroys itself.
#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "stage/GamePanel.h"
#include "stage/PhonePanel.h"
#include "stage/RunnerHelpers.h"
#include "stage/SmallMapObj.h"
#include "stage/StageManager.h"

namespace yh {

namespace {
constexpr int kPhoneGoneSwitch = 2059;
}

void StageManager::RegisterRunner(TemplateRegistry& registry) {
  registry.Register<PhonePanel>("PhonePanel");
  registry.Register<SmallMapObj>("SmallMapObj");
}

bool StageManager::SetGamePanel(GamePanel value) {
  const PanelRow* row = FindPanelRow(value);
  if (!row) {
    Log::Error("没有这个小游戏界面: " + std::to_string(value));
    return false;
  }
  (this->*(row->setter))();
  return true;
}

Node* StageManager::CopyTelevisionPanel() {
  // The engine has no node cloning; the scene's television is a switched-off
  // instance of its template, so a fresh instance of the same template is
  // the copy. The scene object is put back as it was (switched off).
  Engine* engine = GetEngine();
  if (!engine) return nullptr;
  Node* scene = TelevisionGame.Get();
  const std::string name = scene ? scene->Name() : std::string("TelevisionGame");
  if (scene) scene->SetActive(true);
  Node* copy = engine->Templates().Instantiate(name, backGroundCanvas.Get());
  if (scene) scene->SetActive(false);
  return copy;
}

void StageManager::HoldForPanel(bool busy) {
  if (busy) panelBusy_.Take(openPanelName_);
  else panelBusy_.Release();
}

void StageManager::OpenGamePanel(int value) {
  const PanelRow* row = FindPanelRow(value);
  if (!row) {
    Log::Error("没有这个小游戏界面: " + std::to_string(value));
    return;
  }
  Engine* engine = GetEngine();
  if (Node* old = gamePanel.Get()) {
    Log::Error("已经有一个小游戏界面展示了！");
    if (engine) engine->Destroy(old);
  }
  gamePanel = NodeRef();
  if (row->hint >= 0) gamePanelTips = row->hint;

  Node* panel = nullptr;
  if (engine) {
    panel = row->special == PanelSpecial::SceneCopy ? CopyTelevisionPanel()
                                                    : engine->Templates().Instantiate(row->templateName, backGroundCanvas.Get());
  }
  if (!panel) {
    // Without its panel the event cannot go on; hand the map back to the
    // player rather than leave the screen covered and the game busy.
    // No new search here: the prologue is opened by the search itself and
    // would be asked for again at once.
    Log::Error(std::string("小游戏界面无法创建: ") + row->name + " (" + row->templateName + ")");
    searchEvent = false;
    HideMask uncover;
    uncover.callBack = runner::WhileAlive(Life(), [this] {
      panelHostBusy_.Release();
      if (!isShowSmallMapPanel && !runner::GetSwitch(kPhoneGoneSwitch)) SetPhoneBtnActive(true);
    });
    Bus::Instance().Send(uncover);
    return;
  }
  gamePanel = panel;
  openPanelName_ = row->name;
  SetPhoneBtnActive(false);

  HideMask uncover;
  if (row->special == PanelSpecial::PlayPrologue) {
    uncover.callBack = runner::WhileAlive(Life(), [] { Bus::Instance().Send(PlayPrologue{}); });
  }
  Bus::Instance().Send(uncover);
}

void StageManager::HideGamePanel() {
  if (Node* panel = gamePanel.Get()) {
    if (Engine* engine = GetEngine()) engine->Destroy(panel);
  }
  gamePanel = NodeRef();
  gamePanelTips = -1;
  HideMask uncover;
  uncover.callBack = runner::WhileAlive(Life(), [this] {
    panelHostBusy_.Release();
    if (!runner::GetSwitch(kPhoneGoneSwitch)) SetPhoneBtnActive(true);
    SearchEvent();
  });
  Bus::Instance().Send(uncover);
}

}  // namespace yh
