#pragma once
// The stage: the one component of the game scene that shows the current map
// and everything placed on it. It is a small façade over three jobs, each a
// class that owns its state:
//   view    (MapView)          the map picture, its light, the event objects;
//   runner  (AutoEventRunner)  automatic events, phone, camera, small maps;
//   panels  (PanelHost)        the open mini-game panel and its hint record.
// The stage itself binds the scene, owns the busy authority (handed out
// through the stage access point, ui/StageAccess.h), the item in hand and
// the dialogue entry points, and forwards what content and panels ask of it.
//
// Every reference it keeps to something that can be destroyed behind its
// back (panels, small maps, event objects, the main panel) is a NodeRef or a
// CompRef: a destroyed object reads as none, it is never called.
#include <functional>
#include <memory>
#include <string>

#include "content/PanelRows.h"
#include "content/Records.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "stage/AutoEventRunner.h"
#include "stage/MapView.h"
#include "stage/PanelHost.h"
#include "stage/StageRef.h"
#include "state/BusMessages.h"
#include "state/Links.h"
#include "ui/BusyAuthority.h"
#include "ui/Saver.h"
#include "ui/StageAccess.h"

namespace yh {

class Button;
class DialogPanel;
class EventObj;
class MainPanel;
class PhonePanel;
class TemplateRegistry;

// The comparison every condition on a variable uses: type 0 equal, 1
// greater, 2 less, 3 greater or equal, 4 less or equal, any other holds.
bool CompareVariable(int current, const VariableData& condition);
// Every switch on and every comparison holding (GameManager state).
bool ConditionsHold(const std::vector<int>& switches, const VariableMap& variables);
// Unlocks the hint page named by `target`: the preference "TipsIndex<page>"
// := 1. A hint record or page that does not exist is logged and ignored.
void UnlockTipsPage(const TargetTipsData& target);

class StageManager : public Component, public StageLink, public StageAccess {
 public:
  // The live stage, or nullptr.
  static StageManager* Instance();
  // Registers "StageManager" and every stage-side component that templates
  // name ("EventObj", "DialogPanel", "BlackPointPanel", "PhonePanel",
  // "SmallMapObj").
  static void Register(TemplateRegistry& registry);

  // --- the jobs
  Saver saver{*this};  // every save of the game goes through it
  MapView view{*this};
  AutoEventRunner runner{*this};
  PanelHost panels{*this};

  // --- scene (bound by name in Awake; the template "Game" provides them)
  CompRef<MainPanel> mainPanel;  // instantiated under the UI root by Awake
  CompRef<DialogPanel> dialogPanel;
  CompRef<PhonePanel> phonePanel;
  NodeRef particleTrans;
  NodeRef uiRoot;  // the UI root of the scene (item popup, guide, shadow, main panel)

  // --- the player's hand and the hint book
  int SelectItemIndex = -1;
  std::shared_ptr<const TipsData> targetTipsData;
  bool allowShowPhoneBtn = false;

  // --- the stage access point (ui/StageAccess.h)
  BusyAuthority& Busy() override { return busy_; }
  int GamePanelTips() const override { return panels.gamePanelTips; }
  int HeldItem() const override { return SelectItemIndex; }
  void ShowText(int dialogGroup) override { SetShowText(dialogGroup, nullptr); }
  void SetTargetTips(std::shared_ptr<const TipsData> tips) override { targetTipsData = std::move(tips); }
  Button* BackgroundButton() override { return view.mapBtn; }
  void HoldForPanel(bool busy) override { panels.HoldForPanel(busy); }
  void RequestSave(const std::string& who) override { saver.Request(who); }

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- maps
  // Shows the map of the story state's mapIndex and searches.
  void SetMapData();
  void OnMoveMap(int index, bool _isCloseEye);
  void OnSetSelectItem(const SelectItem& message);
  void UnSelectItem() override;  // also the state's StageLink
  void OnBackGroundClick();
  // Shows or hides the main panel's phone button (nothing without a panel).
  void SetPhoneBtnActive(bool active);
  // The phone button back, unless the phone is gone for good.
  void RestorePhoneBtn();
  // The main panel's empty-tap counter.
  void MainPanelInvalidClickReset();
  void MainPanelInvalidClickOpen();

  // --- dialogue (StageDialog.cpp)
  void SetShowText(int showDialogIndex, std::function<void()> callback);
  void StartShowAutoText(std::function<void()> callback);

  // --- what content and panels ask of the jobs
  void SearchEvent() { runner.SearchEvent(); }
  void ShowSmallMapEvent(int smallMap) { runner.ShowSmallMapEvent(smallMap); }
  void HideSmallMap() { runner.HideSmallMap(); }
  void OnShutter() { runner.OnShutter(); }
  void OnPhoneClick() { runner.OnPhoneClick(); }
  bool Searching() const { return runner.searchEvent; }
  bool MessageWaiting() const { return runner.newMessage; }
  EventObj* GetEventObjByIndex(int index) { return view.GetEventObjByIndex(index); }
  bool SetGamePanel(GamePanel value) { return panels.SetGamePanel(value); }
  void HideGamePanel() { panels.HideGamePanel(); }
  void HideGamePanelAndMoveMap(int mapIndex, bool isCloseEye) { panels.HideGamePanelAndMoveMap(mapIndex, isCloseEye); }
  Node* OpenPanel() const { return panels.gamePanel.Get(); }
  // A panel that offers its own hint record once it is ready (the turntable).
  void SetGamePanelTips(int tips) { panels.gamePanelTips = tips; }

  // The panel setters (SetHanoiPanel, ...): one per panel row
  // (content/PanelRows.h), each opening its row's panel.
#define YH_PANEL_SETTER(value, name, templateName, hint, chapter, opens, setter, unit) \
  void setter() { panels.OpenGamePanel(value); }
  YH_PANEL_ROWS(YH_PANEL_SETTER)
#undef YH_PANEL_SETTER

 private:
  int mapBtnListener_ = 0;
  bool duplicate_ = false;
  // The game-wide busy flag and the dialogue's hold on it.
  BusyAuthority busy_;
  BusyHold dialogBusy_{"dialogue"};
};

}  // namespace yh
