#include "stage/PanelHost.h"

#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "stage/GamePanel.h"
#include "stage/RunnerHelpers.h"
#include "stage/StageManager.h"

namespace yh {

bool PanelHost::SetGamePanel(GamePanel value) {
  const PanelRow* row = FindPanelRow(value);
  if (!row) {
    Log::Error("没有这个小游戏界面: " + std::to_string(value));
    return false;
  }
  (stage_.*(row->setter))();
  return true;
}

void PanelHost::HoldForPanel(bool busy) {
  if (busy) panelBusy_.Take(openPanelName_);
  else panelBusy_.Release();
}

Node* PanelHost::CopyTelevisionPanel() {
  // The engine has no node cloning; the scene's television is a switched-off
  // instance of its template, so a fresh instance of the same template is
  // the copy. The scene object is put back as it was (switched off).
  Engine* engine = stage_.GetEngine();
  if (!engine) return nullptr;
  Node* scene = TelevisionGame.Get();
  const std::string name = scene ? scene->Name() : std::string("TelevisionGame");
  if (scene) scene->SetActive(true);
  Node* copy = engine->Templates().Instantiate(name, backGroundCanvas.Get());
  if (scene) scene->SetActive(false);
  return copy;
}

void PanelHost::OpenGamePanel(int value) {
  const PanelRow* row = FindPanelRow(value);
  if (!row) {
    Log::Error("没有这个小游戏界面: " + std::to_string(value));
    return;
  }
  Engine* engine = stage_.GetEngine();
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
    stage_.runner.searchEvent = false;
    HideMask uncover;
    uncover.callBack = runner::WhileAlive(stage_.Life(), [this] {
      panelBusy_.Release();
      if (!stage_.runner.isShowSmallMapPanel) stage_.RestorePhoneBtn();
    });
    Bus::Instance().Send(uncover);
    return;
  }
  gamePanel = panel;
  openPanelName_ = row->name;
  stage_.SetPhoneBtnActive(false);

  HideMask uncover;
  if (row->special == PanelSpecial::PlayPrologue) {
    uncover.callBack = runner::WhileAlive(stage_.Life(), [] { Bus::Instance().Send(PlayPrologue{}); });
  }
  Bus::Instance().Send(uncover);
}

void PanelHost::HideGamePanel() {
  if (Node* panel = gamePanel.Get()) {
    if (Engine* engine = stage_.GetEngine()) engine->Destroy(panel);
  }
  gamePanel = NodeRef();
  gamePanelTips = -1;
  HideMask uncover;
  uncover.callBack = runner::WhileAlive(stage_.Life(), [this] {
    panelBusy_.Release();
    stage_.RestorePhoneBtn();
    stage_.runner.SearchEvent();
  });
  Bus::Instance().Send(uncover);
}

void PanelHost::HideGamePanelAndMoveMap(int mapIndex, bool isCloseEye) {
  if (Node* panel = gamePanel.Get(); panel && stage_.GetEngine()) stage_.GetEngine()->Destroy(panel);
  gamePanel = NodeRef();
  gamePanelTips = -1;
  stage_.OnMoveMap(mapIndex, isCloseEye);
}

void PanelHost::Forget(const Node* panel) {
  if (panel && gamePanel.Get() == panel) gamePanel = NodeRef();
}

}  // namespace yh
