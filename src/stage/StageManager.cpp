#include "stage/StageManager.h"

#include <algorithm>
#include <string>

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
#include "stage/SmallMapObj.h"
#include "state/GameManager.h"
#include "ui/MainPanel.h"
#include "ui/MaskManager.h"

namespace yh {

bool StageManager::searchEvent = false;
int StageManager::gamePanelTips = -1;

namespace {

// The switch that hides the phone button for good (the phone is lost).
constexpr int kPhoneGoneSwitch = 2059;

StageManager* gInstance = nullptr;

ResManager& Registry() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->resManager ? *gm->resManager : ResManager::Instance();
}

bool GetSwitch(int index) { return GameManager::Instance && GameManager::Instance->GetSwitch(index); }
int GetVariable(int index) { return GameManager::Instance ? GameManager::Instance->GetVariable(index) : 0; }

}  // namespace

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

bool ConditionsHold(const std::vector<int>& switches, const VariableMap& variables) {
  for (int s : switches)
    if (!GetSwitch(s)) return false;
  for (const auto& [index, condition] : variables)
    if (!CompareVariable(GetVariable(index), condition)) return false;
  return true;
}

void UnlockTipsPage(const TargetTipsData& target) {
  auto tips = Registry().GetTipsDataByIndex(target.tipsIndex);
  if (!tips) {
    Log::Error("提示" + std::to_string(target.tipsIndex) + "不存在，无法解锁提示页");
    return;
  }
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
  prefs->SetInt("TipsIndex" + std::to_string(tips->tipsList[target.tipsListIndex]), 1);
}

StageManager* StageManager::Instance() { return gInstance; }

void StageManager::ResetStatics() {
  searchEvent = false;
  gamePanelTips = -1;
}

void StageManager::Register(TemplateRegistry& registry) {
  registry.Register<StageManager>("StageManager");
  registry.Register("EventObj", &EventObj::Create);
  registry.Register<DialogPanel>("DialogPanel");
  registry.Register<BlackPointPanel>("BlackPointPanel");
  RegisterRunner(registry);
}

// --- lifecycle

void StageManager::Awake() {
  if (gInstance && gInstance != this && !gInstance->IsDestroyed()) {
    Log::Error("已经有一个舞台了，新的舞台不会生效");
    duplicate_ = true;
    return;
  }
  gInstance = this;
  ResetStatics();
  stage_access::Install(this, Life());

  Bind(mapImg, "MapImg");
  Bind(mapBtn, "MapBtn");
  Bind(phoneImg, "PhoneImg");
  Bind(lightImg, "LightImg");
  Bind(storyImg, "StoryImg");
  Bind(cameraFlashImg, "CameraFlashImg");
  Bind(screenFlashImg, "ScreenFlashImg");
  Bind(cameraPhotoImg, "CameraPhotoImg");
  screenCanvas = RequireNode("ScreenCanvas");
  normalEventImgListTrans = RequireNode("NormalEventTrans");
  arrowEventImgListTrans = RequireNode("ArrowEventTrans");
  backGroundCanvas = RequireNode("BackGroundCanvas");
  smallMapEventTrans = RequireNode("SmallMapEventTrans");
  particleTrans = RequireNode("ParticleTrans");
  TelevisionGame = RequireNode("TelevisionGame");
  upShadow = RequireNode("UpShadow");
  bottomShadow = RequireNode("BottomShadow");
  uiRoot = RequireNode("UIRoot");
  blackPointPanel = RequireNode("UIRoot/BlackPointPanel");
  if (Node* n = RequireNode("DialogPanel")) dialogPanel = n->Get<DialogPanel>();
  if (Node* n = RequireNode("PhonePanel")) phonePanel = n->Get<PhonePanel>();

  // The camera view shows what the map canvas shows, live; the canvas is
  // laid out in design units, so it needs no resizing per screen.
  phoneCamera = screenCanvas.Get();
  if (cameraPhotoImg) {
    cameraPhotoImg->source = screenCanvas;
    cameraPhotoImg->live = true;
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
    if (e.down && (e.key == "A" || e.key == "B")) ShowShadowPanel(e.key == "A");
  });
}

void StageManager::Start() {
  if (duplicate_) return;
  if (GameManager* gm = GameManager::Instance) gm->SetStageManager(this, this, Life());
  else Log::Error("没有GameManager，舞台无法登记");

  if (MainPanel* panel = mainPanel.Get(); panel && panel->phoneBtn) {
    panel->phoneBtn->AddListener([this, life = Life()] {
      if (life.Alive()) OnPhoneClick();
    });
  }
  if (GetSwitch(kPhoneGoneSwitch)) SetPhoneBtnActive(false);

  normalEventObjList.clear();
  smallAutoEventList.clear();
  smallExitAutoEventList.clear();

  if (MainPanel* panel = mainPanel.Get()) {
    panel->OnOpen();
    panel->OnSetHp();
  }

  if (PhonePanel* phone = phonePanel.Get())
    phone->SetMessageImg(Registry().GetSprite("PhoneImage", std::to_string(GameManager::playerInfo.showMessage)));
  phoneEventList.assign(Registry().phoneDataList.begin(), Registry().phoneDataList.end());
  SetMapData();

  Listen<SelectItem>([this](const SelectItem& m) { OnSetSelectItem(m); });
  if (mapBtn) mapBtnListener_ = mapBtn->AddListener([this] { OnBackGroundClick(); });
}

void StageManager::OnDestroy() {
  if (duplicate_) return;
  if (mapBtn && mapBtnListener_) mapBtn->RemoveListener(mapBtnListener_);
  mapBtnListener_ = 0;
  StopTwinkle();
  if (gInstance == this) gInstance = nullptr;
  if (stage_access::Current() == this) stage_access::Install(nullptr, LifeRef());
}

// --- maps

void StageManager::SetMapData() {
  Engine* engine = GetEngine();
  smallMapIndex = -1;
  if (SmallMapObj* small = smallMapObj.Get(); small && engine) engine->Destroy(small->GetNode());
  smallMapObj.Reset();
  smallAutoEventList.clear();

  StopTwinkle();
  Bus::Instance().Send(HidePrologue{});
  if (storyImg) storyImg->GetNode()->SetActive(false);
  if (!isShowSmallMapPanel && !GetSwitch(kPhoneGoneSwitch)) SetPhoneBtnActive(true);

  for (auto& ref : normalEventObjList)
    if (EventObj* obj = ref.Get(); obj && engine) engine->Destroy(obj->GetNode());
  normalEventObjList.clear();

  const int mapIndex = GameManager::playerInfo.mapIndex;
  Log::Info("地图号" + std::to_string(mapIndex));
  auto map = Registry().GetMapDataByIndex(mapIndex);
  if (!map) {
    // Keep what is shown rather than a blank stage; the search still runs so
    // the mask is lifted and the player keeps control.
    Log::Error("地图" + std::to_string(mapIndex) + "没有记录，保留当前地图");
    autoEventList.clear();
    normalEventList.clear();
    SearchEvent();
    return;
  }
  curMapData = map;
  Bus::Instance().Send(MapShown{mapIndex});

  if (auto sprite = Registry().GetSprite("MapImage", std::to_string(mapIndex)); sprite && mapImg)
    mapImg->sprite = sprite;

  if (lightImg) {
    auto light = curMapData->lightImg == -1
                     ? nullptr
                     : Registry().GetSprite("LightImage", std::to_string(curMapData->lightImg));
    if (!light) {
      // Without its picture the light would draw as a white sheet over the map.
      if (curMapData->lightImg != -1) Log::Warning("地图" + std::to_string(mapIndex) + "的灯光图不存在");
      lightImg->GetNode()->SetActive(false);
    } else {
      lightImg->sprite = light;
      lightImg->color = Color::White();
      lightImg->GetNode()->SetActive(true);
      if (curMapData->isTwincle) StartTwinkle();
    }
  }

  autoEventList = curMapData->autoEvents;
  normalEventList = curMapData->events;
  ShowShadowPanel(curMapData->showShadow);

  SetMapEvent();
  SearchEvent();
}

void StageManager::StartTwinkle() {
  const MapData& m = *curMapData;
  twincleQuence = Tw::NewSequence();
  twincleQuence.Pause();
  twincleQuence.Append(Tw::Fade(lightImg, 0, 0));
  for (int i = 0; i < m.twincleCount; ++i) {
    twincleQuence.AppendInterval(m.twincleTime);
    twincleQuence.Append(Tw::Fade(lightImg, 1, 0));
    twincleQuence.AppendInterval(m.twincleTime);
    twincleQuence.Append(Tw::Fade(lightImg, 0, 0));
  }
  twincleQuence.AppendInterval(m.twincleWaitingTime);
  twincleQuence.Append(Tw::Fade(lightImg, 1, m.lightUpSpeed));
  twincleQuence.AppendInterval(m.lightUpTime);
  twincleQuence.Append(Tw::Fade(lightImg, 0, m.lightOutSpeed));
  twincleQuence.AppendInterval(m.lightOutTime);
  twincleQuence.SetLoops(-1);
  twincleQuence.SetLink(Life());
  twincleQuence.Play();
}

void StageManager::StopTwinkle() {
  twincleQuence.Kill(false);
  twincleQuence = Sequence();
}

void StageManager::SetMapEvent() {
  Engine* engine = GetEngine();
  if (!engine) return;
  for (const auto& record : normalEventList) {
    if (!record) continue;
    Node* parent = record->isMoveEvent ? arrowEventImgListTrans.Get() : normalEventImgListTrans.Get();
    Node* node = engine->Templates().Instantiate("MapEventObj", parent);
    EventObj* obj = node ? node->Get<EventObj>() : nullptr;
    if (!obj) {
      Log::Error("事件" + std::to_string(record->index) + "的物体无法创建");
      if (node) engine->Destroy(node);
      continue;
    }
    obj->Init(record);
    normalEventObjList.emplace_back(obj);
  }
  MainPanelInvalidClickReset();
}

void StageManager::OnMoveMap(int index, bool _isCloseEye) {
  GameManager::playerInfo.mapIndex = index;
  ShowMask mask;
  mask.isCloseEye = _isCloseEye;
  mask.callBack = [this, life = Life()] {
    if (!life.Alive()) return;
    isShowSmallMapPanel = false;
    SetMapData();
  };
  Bus::Instance().Send(mask);
  MainPanelInvalidClickOpen();
}

void StageManager::OnMoveMap() {
  if (!targetData) {
    Log::Error("没有当前的自动事件，无法换地图");
    return;
  }
  GameManager::playerInfo.mapIndex = targetData->targetMapIndex;
  ShowMask mask;
  mask.callBack = [this, life = Life()] {
    if (life.Alive()) SetMapData();
  };
  Bus::Instance().Send(mask);
  MainPanelInvalidClickOpen();
}

void StageManager::SelectMap() {
  if (targetData && targetData->targetMapIndex != -1) OnMoveMap();
  else if (isExitEvent) SearchExitEvent();
  else SearchEvent();
}

void StageManager::HideGamePanelAndMoveMap(int mapIndex, bool isCloseEye) {
  if (Node* panel = gamePanel.Get(); panel && GetEngine()) GetEngine()->Destroy(panel);
  gamePanel = NodeRef();
  gamePanelTips = -1;
  OnMoveMap(mapIndex, isCloseEye);
}

EventObj* StageManager::GetEventObjByIndex(int index) {
  for (auto& ref : normalEventObjList)
    if (EventObj* obj = ref.Get(); obj && obj->EventIndex == index) return obj;
  if (SmallMapObj* small = smallMapObj.Get()) {
    for (auto& ref : small->normalEventList)
      if (EventObj* obj = ref.Get(); obj && obj->EventIndex == index) return obj;
  }
  return nullptr;
}

void StageManager::OnSetSelectItem(const SelectItem& message) { SelectItemIndex = message.itemIndex; }

void StageManager::UnSelectItem() {
  SelectItemIndex = -1;
  Bus::Instance().Send(yh::UnSelectItem{});
}

void StageManager::OnBackGroundClick() { UnSelectItem(); }

void StageManager::ShowShadowPanel(bool show) {
  if (Node* n = blackPointPanel.Get()) n->SetActive(show);
}

void StageManager::SetPhoneBtnActive(bool active) {
  if (MainPanel* panel = mainPanel.Get(); panel && panel->phoneBtn) panel->phoneBtn->GetNode()->SetActive(active);
}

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
