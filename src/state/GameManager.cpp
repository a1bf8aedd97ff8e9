/*
 * Holds the story state in one static SaveData and carries it to and from the save string. Switch,
 * variable and item writes change the state first and then send a bus message, so handlers read
 * the new values. Loading parses DataLoader::DataStr into playerInfo and then runs the content
 * load, whose progress goes back to the current DataLoader; SaveData goes the opposite way. The
 * stage, the interface and the DataLoader are held as links checked at each use, because they can
 * disappear while this object lives on.
 */
#include "state/GameManager.h"

#include <algorithm>
#include <limits>

#include "content/Records.h"
#include "engine/Engine.h"
#include "content/ResManager.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "platform/Statistics.h"
#include "state/BusMessages.h"
#include "state/DataLoader.h"
#include "state/SaveString.h"

namespace yh {

GameManager* GameManager::Instance = nullptr;
yh::SaveData GameManager::playerInfo;
bool GameManager::finishLoading = false;
bool GameManager::debugKeys = false;

namespace {
SceneLoading* gSceneLoader = nullptr;
Prefs* gPrefs = nullptr;
}  // namespace

GameManager::~GameManager() {
  // A refused copy is destroyed while the kept manager is still registered; the test stops it from
  // clearing the other's pointer.
  if (Instance == this) Instance = nullptr;
}

// The registered scene loader, the preferences and debugKeys are not reset here and keep their
// values.
void GameManager::ResetStatics() {
  Instance = nullptr;
  playerInfo = yh::SaveData{};
  finishLoading = false;
}

bool GameManager::Init(float screenWidth, float screenHeight) {
  // Refuses before anything is changed, so a later copy disturbs neither finishLoading nor the
  // subscriptions. Calling it again on the registered instance is allowed.
  if (Instance && Instance != this) return false;
  Instance = this;
  finishLoading = false;
  Log::Info("屏幕宽度" + std::to_string(static_cast<int>(screenWidth)) + "，屏幕高度" +
            std::to_string(static_cast<int>(screenHeight)));
  if (screenWidth > 0 && screenHeight > 0) {
    // Both factors are 1 on a 720x1600 screen. On 1080x2160 the reference height is 1080 / 720 *
    // 1600 = 2400, so fixedScaleY is 2160 / 2400 = 0.9, and fixesPosY is 0.45 / 0.5 = 0.9.
    fixedScaleY = screenHeight / (screenWidth / 720.0f * 1600.0f);
    fixesPosY = 0.45f / (screenWidth / screenHeight);
  } else {
    Log::Error("屏幕尺寸无效，按720x1600布局");
    fixedScaleY = 1;
    fixesPosY = 0.45f / (720.0f / 1600.0f);
  }
  debugKeys_ = Bus::Instance().Subscribe<KeyEvent>(
      [this](const KeyEvent& e) {
        // The flag is tested at each key press, so it can be switched on after Init.
        if (!debugKeys || !e.down || (e.key != "A" && e.key != "B")) return;
        if (UiLink* ui = ui_.Get()) ui->ShowShadowPanel(e.key == "A");
      },
      Life());
  // The map the player is really on: a move to a map without a record keeps
  // the one shown, and the save must not send every later start to a blank.
  mapShown_ = Bus::Instance().Subscribe<MapShown>([this](const MapShown& m) { enteredMap_ = m.mapIndex; }, Life());
  return true;
}

void GameManager::SetDataLoader(DataLoader* dataLoader) {
  dataLoader_ = {dataLoader, dataLoader ? dataLoader->Life() : LifeRef{}};
}
DataLoader* GameManager::GetDataLoader() const { return dataLoader_.Get(); }

// stage is a plain pointer that GetStageManager returns only while link is alive, so both must
// belong to the same stage.
void GameManager::SetStageManager(StageManager* stage, StageLink* link, LifeRef life) {
  stage_ = stage;
  stageLink_ = {link, life};
}
void GameManager::SetUi(UiLink* ui, LifeRef life) { ui_ = {ui, life}; }

void GameManager::SetSceneLoader(SceneLoading* sceneLoader) { gSceneLoader = sceneLoader; }
SceneLoading* GameManager::GetSceneLoader() { return gSceneLoader; }
void GameManager::SetPrefs(Prefs* prefs) { gPrefs = prefs; }
Prefs* GameManager::GetPrefs() { return gPrefs; }

ResManager& GameManager::Registry() const { return resManager ? *resManager : ResManager::Instance(); }

void GameManager::StartOwnRoutine(Routine routine) {
  Scheduler* s = scheduler_ ? scheduler_ : Scheduler::Current();
  if (!s) {
    Log::Error("没有可用的调度器，无法启动协程");
    return;
  }
  s->StartRoutine(this, Life(), std::move(routine));
}

// --- state operations ---

bool GameManager::GetSwitch(int index) { return playerInfo.switchList.GetOrAdd(index, false); }

void GameManager::SetSwitch(int index, bool value) {
  playerInfo.switchList.Set(index, value);
  Bus::Instance().Send(SetSwitchEvent{index});
}

// Reading a missing variable stores it as 0, and from then on it counts as existing. A write of
// type 2 with value 7 then leaves it at 0, where without the read it would have stored 7.
int GameManager::GetVariable(int index) { return playerInfo.variableList.GetOrAdd(index, 0); }

void GameManager::SetVariable(int index, const VariableData& value) {
  int* stored = playerInfo.variableList.Find(index);
  if (!stored) {
    playerInfo.variableList.TryAdd(index, value.value);
    // Looked up again because the pointer from the first search was null, and the line below the
    // branches reads the stored result through it.
    stored = playerInfo.variableList.Find(index);
  } else if (value.type == 0) {
    *stored = value.value;
  } else if (value.type == 1) {
    // Saturating: content is held to two digits, but no add may overflow.
    const long long sum = static_cast<long long>(*stored) + value.value;
    *stored = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  const int now = *stored;
  Log::Info("设置" + std::to_string(index) + "号变量为" + std::to_string(now));
  if (index == 5) Statistics::Instance().Event("On_Var_Change", "On_Var_Change_" + std::to_string(now));
  Bus::Instance().Send(SetVariableEvent{index, value.value});
}

void GameManager::AddItem(int index, int count) {
  Log::Info("获得了ID为" + std::to_string(index) + "的物品" + std::to_string(count) + "个");
  // Checked before the state is touched, so an unknown index leaves the list unchanged and sends
  // no message.
  auto data = Registry().GetItemDataByIndex(index);
  if (!data) {
    Log::Error("不存在ID为" + std::to_string(index) + "的物品！");
    return;
  }
  // Keeps one entry per index, which the lookups rely on as they stop at the first match. Holding
  // 2 and adding 1 gives a count of 3, and the unlocked flag is kept.
  if (ItemState* held = GetItemStateByIndex(index)) {
    held->itemCount += count;
    Log::Error("警告，已经拥有该物品！");
  } else {
    playerInfo.itemList.push_back(ItemState{index, count, false});
  }
  Bus::Instance().Send(UpdateItemUI{});
  if (UiLink* ui = ui_.Get()) ui->PlayEffect("获得道具");
  ItemInfo(*data);
}

void GameManager::RemoveItem(int index, int count) {
  Log::Info("失去了ID为" + std::to_string(index) + "的物品" + std::to_string(count) + "个");
  if (!Registry().GetItemDataByIndex(index)) {
    Log::Error("不存在ID为" + std::to_string(index) + "的物品！");
    return;
  }
  auto& items = playerInfo.itemList;
  auto it = std::find_if(items.begin(), items.end(), [&](const ItemState& s) { return s.itemIndex == index; });
  if (it == items.end()) {
    Log::Error("尚未拥有ID为" + std::to_string(index) + "的物品，故无法失去！");
  } else {
    // Tested before the unlimited supply, so removing -1 from a held 99 drops the item, while
    // removing 1 leaves 99. With 3 held, removing 5 gives -2, which is raised to 0, and the entry
    // is erased.
    if (count < 0) {
      Log::Info("失去全部的物品");
      it->itemCount = 0;
    } else if (it->itemCount <= 98) {
      it->itemCount -= count;
      if (it->itemCount < 0) {
        Log::Error("ID为" + std::to_string(index) + "的物品超过最大失去数量");
        it->itemCount = 0;
      }
    }
    // HasItem looks only for an entry and not at its count, so a used-up item has to leave the
    // list.
    if (it->itemCount == 0) items.erase(it);
  }
  // Also runs when the item was not held; only an unknown index returns before the hand is
  // cleared.
  if (StageLink* stage = stageLink_.Get()) stage->UnSelectItem();
  Bus::Instance().Send(UpdateItemUI{});
}

bool GameManager::HasItem(int index) const {
  for (const auto& s : playerInfo.itemList)
    if (s.itemIndex == index) return true;
  return false;
}

// The pointer leads into the item vector: use it at once, as adding or removing an item can
// invalidate it.
ItemState* GameManager::GetItemStateByIndex(int index) {
  for (auto& s : playerInfo.itemList)
    if (s.itemIndex == index) return &s;
  return nullptr;
}

void GameManager::UnlockItem(int index) {
  if (ItemState* s = GetItemStateByIndex(index)) s->unlocked = true;
}

// --- saving ---

void GameManager::SetBaseData() { playerInfo = yh::SaveData{}; }

void GameManager::SaveData() {
  // Corrects the map only when one has been shown and the current index has no record. With map
  // 1000 on the stage and an unrecorded 9000 in playerInfo, the save says 1000.
  if (enteredMap_ != 0 && playerInfo.mapIndex != enteredMap_ && !Registry().GetMapDataByIndex(playerInfo.mapIndex)) {
    // Into a chapter this build does not ship yet (an ending's way on) is
    // the story stopping for now, not a fault of the content.
    const std::string line = "地图" + std::to_string(playerInfo.mapIndex) + "没有记录，未曾进入；存档记为地图" +
                             std::to_string(enteredMap_);
    if (!Registry().ChapterNotShipped(playerInfo.mapIndex)) Log::Error(line);
    else Log::Info(line);
    // Works on a copy, so the running game keeps its own mapIndex and only the written string
    // differs.
    yh::SaveData entered = playerInfo;
    entered.mapIndex = enteredMap_;
    DataLoader::SaveData(WriteSaveString(entered));
    return;
  }
  DataLoader::SaveData(WriteSaveString(playerInfo));
}

// Parses whatever DataStr holds, so callers must fill it first. The state is blanked at the start,
// and nothing of the old one survives a failed read.
void GameManager::CutAndSetData() {
  playerInfo = yh::SaveData{};
  Prefs* prefs = GetPrefs();
  Log::Info("TempData：" + (prefs ? SaveForLog(prefs->GetString(kPrefTempData)) : std::string("(无存储)")));
  Log::Info("DataStr：" + SaveForLog(DataLoader::DataStr));

  // Parsed into a local so that a string failing halfway leaves no partial values in playerInfo.
  yh::SaveData parsed;
  std::string error;
  if (ReadSaveString(DataLoader::DataStr, parsed, error)) {
    playerInfo = std::move(parsed);
    return;
  }

  // An unreadable save: start over from a new game. Only the save itself is
  // replaced; the string is kept under its own key, and every other
  // preference (unlocks, agreement, guide, hint pages, the dolls) stays.
  Log::Error("存档出错！" + error);
  if (DataLoader* dl = GetDataLoader())
    if (LoadingView* panel = dl->GetLoadingPanel()) panel->ShowWarningText();
  if (prefs) {
    // Must come before DataStr is replaced below, or the unreadable string would be lost.
    prefs->SetString(kPrefTempDataUnreadable, DataLoader::DataStr);
    prefs->SetString(kPrefData, "");
    Log::Warning("无法读取的存档已另存为 " + std::string(kPrefTempDataUnreadable) + "（" +
                 SaveForLog(DataLoader::DataStr) + "）");
  }
  DataLoader::DataStr = kNewGameSave;
  // Writes the new-game string to the store as well, so the next start does not meet the same
  // unreadable save.
  DataLoader::SaveData(DataLoader::DataStr);
  SetBaseData();
}

void GameManager::LoadSaveData() {
  CutAndSetData();
  StartContentLoading();
}

void GameManager::ReloadSaveData() { CutAndSetData(); }

void GameManager::StartContentLoading() {
  // The title scene (and its DataLoader) may be gone before the loading ends:
  // the hooks look it up each time instead of holding it.
  ResLoadHooks hooks;
  hooks.setLoadingValue = [this](float v) {
    if (DataLoader* dl = GetDataLoader()) dl->SetLoadingValue(v);
  };
  hooks.loadEndEvent = [this] { LoadEndEvent(); };
  hooks.contentError = [this](const ContentError& e) {
    if (DataLoader* dl = GetDataLoader()) dl->ShowContentError(e.file, e.record, e.key, e.what);
  };
  // The routine is tied to this object's life, since the hooks hold a plain pointer to it.
  StartOwnRoutine(Registry().LoadResData(std::move(hooks)));
}

void GameManager::LoadEndEvent() {
  if (DataLoader* dl = GetDataLoader()) dl->LoadEndEvent();
  else Log::Warning("加载结束时没有存档加载器");
}

// --- forwarded ---

std::shared_ptr<const AudioClip> GameManager::GetAudio(const std::string& name) const {
  return Registry().GetAudio(name);
}

void GameManager::ItemInfo(const ItemData& item) {
  if (UiLink* ui = ui_.Get()) ui->ItemInfo(item);
}

void GameManager::ShowVideo(std::function<void()> callBack) {
  if (UiLink* ui = ui_.Get()) ui->ShowVideo(std::move(callBack));
  else Log::Warning("广告服务未就绪");
}

void GameManager::OnBackToTitle() {
  // Set before the title is requested, because StartEvent reads it to choose ReStartLoad over the
  // full load.
  finishLoading = true;
  if (SceneLoading* s = GetSceneLoader()) s->LoadScene(1, true);
  else Log::Error("没有场景加载器，无法返回标题");
}

}  // namespace yh
