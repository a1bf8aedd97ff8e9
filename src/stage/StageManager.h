#pragma once
// The stage: the one component of the game scene that shows the current map
// and everything placed on it. It owns the map picture and its light, the
// event objects of the map, the automatic-event runner, the camera, the
// small-map, mini-game, phone and dialogue hosts, and the game-wide busy flag.
//
// Every reference it keeps to something that can be destroyed behind its
// back (panels, small maps, event objects, the main panel) is a NodeRef or a
// CompRef: a destroyed object reads as none, it is never called.
//
// Two people write this class: the map, event-object and dialogue side lives
// in StageManager.cpp and StageDialog.cpp; the runner side (automatic events,
// camera, small maps, panel host, phone) lives in the runner's own files and
// keeps its extra members in the block marked "runner state" at the end.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Records.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "stage/StageRef.h"
#include "state/BusMessages.h"
#include "state/Links.h"
#include "ui/BusyAuthority.h"
#include "ui/StageAccess.h"

namespace yh {

class Button;
class DialogPanel;
class EventObj;
class Image;
class MainPanel;
class PhonePanel;
class RawImage;
class SmallMapObj;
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
  // name ("EventObj", "DialogPanel", "BlackPointPanel").
  static void Register(TemplateRegistry& registry);
  // The runner side's components ("SmallMapObj", "PhonePanel", ...);
  // called by Register, defined by the runner.
  static void RegisterRunner(TemplateRegistry& registry);
  // Forgets the static flags; done whenever a stage is created, so one game
  // after another in one process starts clean.
  static void ResetStatics();

  // --- scene (bound by name in Awake; the template "Game" provides them)
  Image* mapImg = nullptr;
  Button* mapBtn = nullptr;
  std::shared_ptr<const MapData> curMapData;
  Image* phoneImg = nullptr;
  Image* lightImg = nullptr;
  Image* storyImg = nullptr;
  Image* cameraFlashImg = nullptr;
  Image* screenFlashImg = nullptr;
  RawImage* cameraPhotoImg = nullptr;
  NodeRef phoneCamera;   // the subtree the camera photo shows
  NodeRef screenCanvas;  // what the phone camera sees
  CompRef<MainPanel> mainPanel;  // instantiated under the UI root by Awake
  CompRef<DialogPanel> dialogPanel;
  CompRef<PhonePanel> phonePanel;
  std::shared_ptr<const AutoEventData> targetData;
  NodeRef normalEventImgListTrans;
  NodeRef arrowEventImgListTrans;
  NodeRef backGroundCanvas;
  NodeRef smallMapEventTrans;
  NodeRef particleTrans;
  NodeRef TelevisionGame;  // the television panel, kept switched off in the scene
  NodeRef gamePanel;       // the open mini-game panel, or none
  NodeRef upShadow;
  NodeRef bottomShadow;
  std::shared_ptr<const TipsData> targetTipsData;
  std::vector<std::shared_ptr<const AutoEventData>> smallAutoEventList;
  std::vector<std::shared_ptr<const AutoEventData>> smallExitAutoEventList;
  // The current map's lists: the map record's own entries (records are
  // shared and read-only, so holding the pointers is holding the list).
  std::vector<std::shared_ptr<const AutoEventData>> autoEventList;
  std::vector<std::shared_ptr<const NormalEventData>> normalEventList;
  std::vector<std::shared_ptr<const PhoneEventData>> phoneEventList;
  std::vector<CompRef<EventObj>> normalEventObjList;  // creation order
  int SelectItemIndex = -1;
  std::string targetSeString;
  std::deque<std::shared_ptr<const SingleDialogData>> dialogList;
  bool newMessage = false;
  static bool searchEvent;       // an automatic-event search is running
  int showStoryImgIndex = -1;
  CompRef<SmallMapObj> smallMapObj;
  int smallMapIndex = -1;
  static int gamePanelTips;  // hint to offer while a panel is open; -1 none
  bool isShowSmallMapPanel = false;
  bool allowShowPhoneBtn = false;
  bool isExitEvent = false;
  bool runCameraEvent = false;
  Sequence twincleQuence;

  // The UI root of the scene (item popup, guide, shadow, main panel).
  NodeRef uiRoot;
  NodeRef blackPointPanel;

  // --- the stage access point (ui/StageAccess.h)
  BusyAuthority& Busy() override { return busy_; }
  int GamePanelTips() const override { return gamePanelTips; }
  int HeldItem() const override { return SelectItemIndex; }
  void ShowText(int dialogGroup) override { SetShowText(dialogGroup, nullptr); }
  void SetTargetTips(std::shared_ptr<const TipsData> tips) override { targetTipsData = std::move(tips); }
  Button* BackgroundButton() override { return mapBtn; }
  void HoldForPanel(bool busy) override;

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- maps (StageManager.cpp)
  void SetMapData();
  void SetMapEvent();
  void OnMoveMap(int index, bool _isCloseEye);
  void OnMoveMap();  // to targetData's targetMapIndex (the runner's move)
  void SelectMap();
  void HideGamePanelAndMoveMap(int mapIndex, bool isCloseEye);
  // Map objects first (creation order), then the open small map's.
  EventObj* GetEventObjByIndex(int index);
  void OnSetSelectItem(const SelectItem& message);
  void UnSelectItem() override;  // also the state's StageLink
  void OnBackGroundClick();
  void ShowShadowPanel(bool show);  // the debug keys A and B
  // Shows or hides the main panel's phone button (nothing without a panel).
  void SetPhoneBtnActive(bool active);

  // --- dialogue (StageDialog.cpp)
  void SetShowText(int showDialogIndex, std::function<void()> callback);
  void StartShowAutoText(std::function<void()> callback);

  // --- automatic-event runner (runner)
  void SearchEvent();
  void SearchExitEvent();
  void RunAutoEvent(std::shared_ptr<const AutoEventData> data);
  void OnEventFinish();
  void StartShowStoryImg();
  void ShowStoryImg();
  void StartShowPhoneImg();
  void EventMove();
  void StartShowText();
  void OnAutoEventEnd();

  // --- camera (runner)
  void OnShutter();
  void OnCameraEvent();
  void RunCameraEvent();

  // --- small maps (runner)
  void ShowSmallMapEvent(int SmallMapIndex);
  void HideSmallMap();

  // --- phone (runner)
  void RunPhoneEvent(std::shared_ptr<const PhoneEventData> data);
  void OnPhoneClick();

  // --- mini-game panel host (runner)
  // Calls the setter of `value` (1..43); false, with an error line, for a
  // value outside the table.
  bool SetGamePanel(GamePanel value);
  void HideGamePanel();
  void SetPrologueData();
  void SetWaterPipePanel();
  void SetDiaryPanel();
  void SetHanoiPanel();
  void SetRatHolePanel();
  void SetMatryoshkaDollPanel();
  void SetDeskObjPanel();
  void SetPigHeadPanel();
  void SetPasswordBox();
  void SetTurntable();
  void SetWindowGame();
  void SetClockGame();
  void SetStrongBoxGame();
  void SetTempleGame();
  void SetScreeningRoomGame();
  void SetCameraGame();
  void SetEndingPanel();
  void SetCameraDiaryGame();
  void SetMazePanel();
  void SetDistributionBoxPanel();
  void SetChangingFacesPanel();
  void SetVasePicturePuzzlePanel();
  void SetChessGamePanel();
  void SetObjectSearchGamePanel();
  void SetVasesGamePanel();
  void SetBlessingGamePanel();
  void SetCatEyeGamePanel();
  void SetChickenHeadGamePanel();
  void SetTelevisionGamePanel();
  void SetLanternGamePanel();
  void SetExhaustionGamePanel();
  void SetTheEightTrigramsPanel();
  void SetMapGamePanel();
  void SetHangingPictureGame();
  void SetCalculatorGame();
  void SetMagazineGame();
  void SetEnding2Panel();
  void SetDaughterDiaryPanel();
  void SetBagGamePanel();
  void SetTreeHoleGamePanel();
  void SetToadPanel();
  void SetBottlePanel();
  void SetToadDoorPanel();

 private:
  void StartTwinkle();
  void StopTwinkle();
  // The main panel's empty-tap counter.
  void MainPanelInvalidClickReset();
  void MainPanelInvalidClickOpen();

  int mapBtnListener_ = 0;
  // The game-wide busy flag and the stage's own holds on it, one per job.
  BusyAuthority busy_;
  BusyHold runnerBusy_{"runner"};
  BusyHold cameraBusy_{"camera"};
  BusyHold dialogBusy_{"dialogue"};
  BusyHold panelHostBusy_{"panel host"};
  BusyHold phoneBusy_{"phone"};
  BusyHold smallMapBusy_{"small map"};
  BusyHold panelBusy_{"panel"};
  std::string openPanelName_;  // the open panel's row name, for its hold
  bool duplicate_ = false;

 public:
  // runner state
  // (members added by the runner side; edited only there)
  // Opens the panel of a table row (every Set...Panel setter ends here).
  void OpenGamePanel(int value);
  // Counts pipeline starts: a step whose completion arrives after a newer
  // search or event began belongs to a finished pipeline and is dropped.
  int runnerGeneration = 0;

 private:
  void RunTerminator(const AutoEventData& data);
  // `step`, run later only if the stage lives and no newer pipeline began.
  std::function<void()> RunnerStep(void (StageManager::*step)());
  Node* CopyTelevisionPanel();
};

}  // namespace yh
