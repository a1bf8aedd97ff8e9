/*
 * Runs the game scene's stage: it binds the scene's parts, shows the current map and handles map
 * moves, item selection and the phone button's visibility. Awake claims the single instance,
 * installs the stage access point and binds nodes; Start then hooks listeners and loads the first
 * map. A load goes through SetMapData, which clears the old map, looks up the record for
 * playerInfo.mapIndex, fills view and runner and ends in a search. OnMoveMap reaches it through
 * the mask's callback, after storing the new index. The free functions test switches and variables
 * and unlock hint pages.
 */
#include "stage/StageManager.h"

#include <string>

#include "content/CodeConstants.h"
#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "stage/BlackPointPanel.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/PhonePanel.h"
#include "stage/RunnerHelpers.h"
#include "stage/SmallMapObj.h"
#include "state/GameManager.h"
#include "ui/MainPanel.h"
#include "ui/ToBeContinued.h"
#include "ui/MaskManager.h"

namespace yh {

namespace {

StageManager* gInstance = nullptr;

bool GetSwitch(int index) { return GameManager::Instance && GameManager::Instance->GetSwitch(index); }
// Without a manager a variable reads 0 and a switch reads off, so a condition of type 4 with value
// 0 still holds (0 <= 0) while a switch condition fails.
int GetVariable(int index) { return GameManager::Instance ? GameManager::Instance->GetVariable(index) : 0; }

}  // namespace

// The current value is the left operand: with a condition value of 5, type 1 holds from 6 up and
// type 3 already at 5.
bool CompareVariable(int current, const VariableData& condition) {
  switch (condition.type) {
    case 0: return current == condition.value;
    case 1: return current > condition.value;
    case 2: return current < condition.value;
    case 3: return current >= condition.value;
    case 4: return current <= condition.value;
    default: return true;
  }
}

// Two empty lists give true; the camera event passes {} for the switches because it has already
// tested them itself.
bool ConditionsHold(const std::vector<int>& switches, const VariableMap& variables) {
  for (int s : switches)
    if (!GetSwitch(s)) return false;
  for (const auto& [index, condition] : variables)
    if (!CompareVariable(GetVariable(index), condition)) return false;
  return true;
}

void UnlockTipsPage(const TargetTipsData& target) {
  auto tips = runner::Registry().GetTipsDataByIndex(target.tipsIndex);
  if (!tips) {
    Log::Error("提示" + std::to_string(target.tipsIndex) + "不存在，无法解锁提示页");
    return;
  }
  // The size is cast to int so that the signed index is compared with a signed number.
  if (target.tipsListIndex < 0 || target.tipsListIndex >= static_cast<int>(tips->tipsList.size())) {
    Log::Error("提示" + std::to_string(target.tipsIndex) + "没有第" + std::to_string(target.tipsListIndex) +
               "页，无法解锁提示页");
    return;
  }
  Prefs* prefs = GameManager::GetPrefs();
  if (!prefs) {
    if (Engine* e = Engine::Current()) prefs = e->GetPrefs();
  }
  if (!prefs) {
    Log::Error("没有偏好存储，提示页无法解锁");
    return;
  }
  // tipsListIndex is a position, and the page is the value stored there: with tipsList {4, 9} and
  // position 1, the key written is "TipsIndex9".
  prefs->SetInt("TipsIndex" + std::to_string(tips->tipsList[target.tipsListIndex]), 1);
}

StageManager* StageManager::Instance() { return gInstance; }

void StageManager::Register(TemplateRegistry& registry) {
  registry.Register<StageManager>("StageManager");
  registry.Register("EventObj", &EventObj::Create);
  registry.Register<DialogPanel>("DialogPanel");
  registry.Register<BlackPointPanel>("BlackPointPanel");
  registry.Register<PhonePanel>("PhonePanel");
  registry.Register<SmallMapObj>("SmallMapObj");
}

// --- lifecycle

void StageManager::Awake() {
  // An earlier stage that already reports itself destroyed does not block this one. A refused
  // duplicate returns before it binds or installs anything, and duplicate_ makes Start and
  // OnDestroy return early too, so it cannot unhook the live stage.
  if (gInstance && gInstance != this && !gInstance->IsDestroyed()) {
    Log::Error("已经有一个舞台了，新的舞台不会生效");
    duplicate_ = true;
    return;
  }
  gInstance = this;
  stage_access::Install(this, Life());

  Bind(view.mapImg, "MapImg");
  Bind(view.mapBtn, "MapBtn");
  Bind(runner.phoneImg, "PhoneImg");
  Bind(view.lightImg, "LightImg");
  Bind(runner.storyImg, "StoryImg");
  Bind(runner.cameraFlashImg, "CameraFlashImg");
  Bind(runner.screenFlashImg, "ScreenFlashImg");
  Bind(runner.cameraPhotoImg, "CameraPhotoImg");
  runner.screenCanvas = RequireNode("ScreenCanvas");
  view.normalEventImgListTrans = RequireNode("NormalEventTrans");
  view.arrowEventImgListTrans = RequireNode("ArrowEventTrans");
  panels.backGroundCanvas = RequireNode("BackGroundCanvas");
  runner.smallMapEventTrans = RequireNode("SmallMapEventTrans");
  particleTrans = RequireNode("ParticleTrans");
  panels.TelevisionGame = RequireNode("TelevisionGame");
  view.upShadow = RequireNode("UpShadow");
  view.bottomShadow = RequireNode("BottomShadow");
  uiRoot = RequireNode("UIRoot");
  view.blackPointPanel = RequireNode("UIRoot/BlackPointPanel");
  if (Node* n = RequireNode("DialogPanel")) dialogPanel = n->Get<DialogPanel>();
  if (Node* n = RequireNode("PhonePanel")) phonePanel = n->Get<PhonePanel>();

  // The camera view shows what the map canvas shows, live; the canvas is
  // laid out in design units, so it needs no resizing per screen.
  runner.phoneCamera = runner.screenCanvas.Get();
  if (runner.cameraPhotoImg) {
    runner.cameraPhotoImg->source = runner.screenCanvas;
    runner.cameraPhotoImg->live = true;
  }

  Engine* engine = GetEngine();
  if (engine && uiRoot) {
    TemplateRegistry& templates = engine->Templates();
    if (templates.IsRegistered("MainPanel")) {
      if (Node* panel = templates.Instantiate("MainPanel", uiRoot.Get())) {
        panel->SetSiblingIndex(0);  // under the overlays of the UI root
        mainPanel = panel->Get<MainPanel>();
      }
    }
    if (!MaskManager::Instance() && templates.IsRegistered("MaskManager"))
      templates.Instantiate("MaskManager", GetNode());  // last child: above everything
  }

  Listen<KeyEvent>([this](const KeyEvent& e) {
    if (GameManager::debugKeys && e.down && (e.key == "A" || e.key == "B")) view.ShowShadowPanel(e.key == "A");
  });
}

void StageManager::Start() {
  if (duplicate_) return;
  if (GameManager* gm = GameManager::Instance) gm->SetStageManager(this, this, Life());
  else Log::Error("没有GameManager，舞台无法登记");

  if (MainPanel* panel = mainPanel.Get(); panel && panel->phoneBtn) {
    // OnDestroy does not remove this listener, so the captured life is what keeps a later tap from
    // reaching a destroyed stage.
    panel->phoneBtn->AddListener([this, life = Life()] {
      if (life.Alive()) runner.OnPhoneClick();
    });
  }
  if (GetSwitch(code::kChapterThreeSwitch)) SetPhoneBtnActive(false);

  view.normalEventObjList.clear();
  runner.smallAutoEventList.clear();
  runner.smallExitAutoEventList.clear();

  if (MainPanel* panel = mainPanel.Get()) {
    panel->OnOpen();
    panel->OnSetHp();
  }

  if (PhonePanel* phone = phonePanel.Get())
    phone->SetMessageImg(runner::SpriteOf("PhoneImage", GameManager::playerInfo.showMessage));
  // The runner gets its own list of the phone events, filled before SetMapData because that call
  // ends in a search.
  runner.phoneEventList.assign(runner::Registry().phoneDataList.begin(), runner::Registry().phoneDataList.end());
  SetMapData();

  Listen<SelectItem>([this](const SelectItem& m) { OnSetSelectItem(m); });
  if (view.mapBtn) mapBtnListener_ = view.mapBtn->AddListener([this] { OnBackGroundClick(); });
}

void StageManager::OnDestroy() {
  if (duplicate_) return;
  if (view.mapBtn && mapBtnListener_) view.mapBtn->RemoveListener(mapBtnListener_);
  mapBtnListener_ = 0;
  view.StopTwinkle();
  // Both checks compare with this, so a stage destroyed after another has taken over leaves the
  // newer one registered.
  if (gInstance == this) gInstance = nullptr;
  if (stage_access::Current() == this) stage_access::Install(nullptr, LifeRef());
}

// --- maps

void StageManager::SetMapData() {
  // The old map is torn down before the record is looked up, so the branch for a missing map also
  // starts without the last map's small map, story picture or event objects.
  runner.DropSmallMap();
  view.StopTwinkle();
  Bus::Instance().Send(HidePrologue{});
  if (runner.storyImg) runner.storyImg->GetNode()->SetActive(false);
  // DropSmallMap leaves isShowSmallMapPanel as it was; OnMoveMap clears it just before, so after a
  // move the phone button comes back here unless the chapter-three switch is on.
  if (!runner.isShowSmallMapPanel) RestorePhoneBtn();
  view.DestroyEventObjs();

  const int mapIndex = GameManager::playerInfo.mapIndex;
  Log::Info("地图号" + std::to_string(mapIndex));
  auto map = runner::Registry().GetMapDataByIndex(mapIndex);
  if (!map) {
    // The story leads where there is no content yet (the next chapter before
    // it is written): never an empty map with nothing to tap. A card says
    // so and takes the player back to the title; the search still runs so
    // the mask is lifted and the lock cleared under it.
    // A chapter this build does not ship yet is where the story is meant to
    // stop for now; a missing map in a chapter that is there is a fault of
    // the content.
    if (!runner::Registry().ChapterNotShipped(mapIndex))
      Log::Error("地图" + std::to_string(mapIndex) + "没有记录，显示未完待续并返回标题");
    else
      Log::Info("地图" + std::to_string(mapIndex) + "所在的一章还没有内容，显示未完待续并返回标题");
    // Both lists may still hold the previous map's events; they are emptied so that the search
    // below has none of those left to work on.
    runner.autoEventList.clear();
    view.normalEventList.clear();
    if (Engine* e = GetEngine()) ToBeContinued::Show(*e);
    runner.SearchEvent();
    return;
  }
  runner.autoEventList = map->autoEvents;
  view.Show(mapIndex, map);
  // Entered: the audio takes up this room's bed and the state remembers the
  // map as one that exists (a save never holds a map that was not entered).
  Bus::Instance().Send(MapShown{mapIndex});
  runner.SearchEvent();
}

void StageManager::OnMoveMap(int index, bool _isCloseEye) {
  // The index changes at once but the map is rebuilt only when the mask calls back, so until then
  // playerInfo.mapIndex already names the new map while the old one is still in place.
  GameManager::playerInfo.mapIndex = index;
  ShowMask mask;
  mask.isCloseEye = _isCloseEye;
  mask.callBack = [this, life = Life()] {
    if (!life.Alive()) return;
    runner.isShowSmallMapPanel = false;
    SetMapData();
  };
  Bus::Instance().Send(mask);
  MainPanelInvalidClickOpen();
}

void StageManager::OnSetSelectItem(const SelectItem& message) { SelectItemIndex = message.itemIndex; }

void StageManager::UnSelectItem() {
  SelectItemIndex = -1;
  // The yh:: is needed: inside the class the plain name means this method, not the message type.
  Bus::Instance().Send(yh::UnSelectItem{});
}

void StageManager::OnBackGroundClick() { UnSelectItem(); }

void StageManager::SetPhoneBtnActive(bool active) {
  if (MainPanel* panel = mainPanel.Get(); panel && panel->phoneBtn) panel->phoneBtn->GetNode()->SetActive(active);
}

void StageManager::RestorePhoneBtn() {
  if (!GetSwitch(code::kChapterThreeSwitch)) SetPhoneBtnActive(true);
}

// Refills the count to its maximum as well as setting the open flag; MainPanelInvalidClickOpen
// leaves the count as it stands.
void StageManager::MainPanelInvalidClickReset() {
  if (MainPanel* panel = mainPanel.Get()) {
    panel->invalidClickOpen = true;
    panel->invalidClickCount = panel->invalidClickCountMax;
  }
}

void StageManager::MainPanelInvalidClickOpen() {
  if (MainPanel* panel = mainPanel.Get()) panel->invalidClickOpen = true;
}

}  // namespace yh
