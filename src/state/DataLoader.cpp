/*
 * Moves the save string between the preferences, the static DataStr and the game manager. At
 * start-up InitDa asks for the game scene, reads the preferences, polls until the scene is ready
 * and then lets the manager parse the save or go straight to the content. Creating a chapter
 * writes its start string to DataStr and the store before the manager parses it. The string is
 * static, so saving works without a component, while the panel is looked up through a link at each
 * use because the title scene may be gone.
 */
#include "state/DataLoader.h"

#include <cstdio>

#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "state/BusMessages.h"
#include "state/ChapterStarts.h"
#include "state/DollPrefs.h"
#include "state/GameManager.h"
#include "state/SaveString.h"

namespace yh {

std::string DataLoader::DataStr;
bool DataLoader::hasData = false;
bool DataLoader::unlockChapter02 = false;
bool DataLoader::unlockChapter03 = false;

namespace {
bool gToldNotKept = false;
bool gToldWriteFailed = false;
}  // namespace

// A failed write is tested first and sets both flags, so the milder notice cannot follow it. The
// other way round still works: after the milder notice, a later write failure is told as well.
void DataLoader::TellIfProgressNotKept() {
  Prefs* prefs = GameManager::GetPrefs();
  if (!prefs) return;
  if (prefs->FailedWrites() > 0 && !gToldWriteFailed) {
    gToldWriteFailed = gToldNotKept = true;
    Log::Error("存档写入失败，已告知玩家");
    Bus::Instance().Send(ShowWarning{kWriteFailedText});
  } else if (!prefs->Durable() && !gToldNotKept) {
    gToldNotKept = true;
    Log::Warning("偏好存储不会保留进度，已告知玩家");
    Bus::Instance().Send(ShowWarning{kNotKeptText});
  }
}

void DataLoader::ResetStatics() {
  DataStr.clear();
  hasData = false;
  unlockChapter02 = false;
  unlockChapter03 = false;
  gToldNotKept = false;
  gToldWriteFailed = false;
}

void DataLoader::StartOwnRoutine(Routine routine) {
  Scheduler* s = scheduler_ ? scheduler_ : Scheduler::Current();
  if (!s) {
    Log::Error("没有可用的调度器，无法启动协程");
    return;
  }
  s->StartRoutine(this, Life(), std::move(routine));
}

void DataLoader::SaveData(const std::string& data) {
  Log::Info("存档");
  // Memory comes first, so the current string is right even when there is no store to write to.
  DataStr = data;
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetString(kPrefTempData, data);
  else Log::Error("没有偏好存储，存档只保存在内存中");
  Log::Info(SaveForLog(data));
  // Has to follow the write, since it looks at the store's count of failed writes.
  TellIfProgressNotKept();
}

void DataLoader::StartLoadData() { StartOwnRoutine(InitDa()); }

void DataLoader::InitDaBegin() {
  if (SceneLoading* loader = GameManager::GetSceneLoader()) loader->LoadScene(kGameSceneIndex, false);
  else Log::Error("没有场景加载器，无法预载游戏场景");
  Prefs* prefs = GameManager::GetPrefs();
  unlockChapter02 = prefs && prefs->GetInt(kPrefUnlockChapter02) == 1;
  unlockChapter03 = prefs && prefs->GetInt(kPrefUnlockChapter03) == 1;
  std::string stored = prefs ? prefs->GetString(kPrefTempData) : std::string();
  // With nothing stored, DataStr keeps what it held; hasData alone tells InitDaFinish whether to
  // parse it.
  if (stored.empty()) {
    hasData = false;
    Log::Info("无法获取到存档 开始创建存档");
  } else {
    hasData = true;
    DataStr = stored;
  }
  SetLoadingValue(0.2f);
  Log::Info("解密完成");
  TellIfProgressNotKept();
}

void DataLoader::InitDaFinish() {
  SetLoadingValue(0.3f);
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Error("游戏管理器不存在，无法读取存档");
    return;
  }
  if (hasData) gm->LoadSaveData();
  else gm->StartContentLoading();
}

Routine DataLoader::InitDa() {
  InitDaBegin();
  // Without a loader there is nothing to wait for; the scene activation
  // itself waits for the load anyway.
  while (SceneLoading* loader = GameManager::GetSceneLoader()) {
    // Tested before the wait, so a scene that is already loaded costs no delay. The loader is
    // fetched anew on each pass, and the loop also ends if it has been unregistered.
    if (loader->IsDone()) break;
    co_await Wait(0.1f);
  }
  InitDaFinish();
}

const std::string& DataLoader::ChapterStartString(int chapter) {
  // Built once on the first call, so the returned reference stays valid for the rest of the run.
  static const std::string c1 = kNewGameSave, c2 = kChapter2Start, c3 = kChapter3Start;
  return chapter == 3 ? c3 : chapter == 2 ? c2 : c1;
}

void DataLoader::CreateSaveDataBegin(int chapter) {
  // Must be set before ReloadSaveData below, which parses DataStr and not the stored preference.
  DataStr = ChapterStartString(chapter);
  if (Prefs* prefs = GameManager::GetPrefs()) ClearDollItems(*prefs);
  if (Prefs* prefs = GameManager::GetPrefs()) prefs->SetString(kPrefTempData, DataStr);
  else Log::Error("没有偏好存储，存档只保存在内存中");
  if (GameManager* gm = GameManager::Instance) gm->ReloadSaveData();
  else Log::Error("游戏管理器不存在，无法读取存档");
}

Routine DataLoader::CreateSaveData(int chapter) {
  CreateSaveDataBegin(chapter);
  co_await Wait(0.1f);
  if (LoadingView* panel = GetLoadingPanel()) panel->OnFinishLoad();
}

// Touches the store only: DataStr and the unlock flags in memory stay as they are, and both
// DeleteData routines clear hasData themselves.
void DataLoader::ClearStore() {
  Log::Info("清除存档");
  Prefs* prefs = GameManager::GetPrefs();
  if (!prefs) {
    Log::Error("没有偏好存储，无法清除存档");
    return;
  }
  prefs->DeleteAll();
  prefs->SetString(kPrefData, "");
  prefs->SetString(kPrefTempData, "");
}

Routine DataLoader::DeleteData() {
  if (LoadingView* panel = GetLoadingPanel()) panel->SetButtonsInteractable(false);
  ClearStore();
  co_await Wait(0.1f);
  // Looked up again because the panel may have gone during the wait.
  if (LoadingView* panel = GetLoadingPanel()) panel->SetButtonsInteractable(true);
  hasData = false;
  co_await Wait(0.1f);
}

Routine DataLoader::DeleteData(std::function<void()> callback) {
  ClearStore();
  hasData = false;
  co_await Wait(0.1f);
  if (callback) callback();
}

std::string DataLoader::FormatPercent(float value) {
  float percent = value * 100.0f;
  char buf[32];
  // Seven digits hide float rounding: 0.3f times 100 comes out slightly above 30 and still prints
  // "30%", while 0.125 gives "12.5%".
  std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(percent));
  return buf;
}

void DataLoader::SetLoadingValue(float value) {
  LoadingView* panel = GetLoadingPanel();
  if (!panel) return;
  panel->SetLoadingFill(value);
  panel->SetStateText(FormatPercent(value));
}

void DataLoader::ShowContentError(const std::string& file, const std::string& record, const std::string& key,
                                  const std::string& what) {
  if (LoadingView* panel = GetLoadingPanel()) panel->ShowContentError(file, record, key, what);
  else Log::Error("数据出错时没有标题界面可以显示");
}

void DataLoader::LoadEndEvent() {
  LoadingView* panel = GetLoadingPanel();
  if (!panel) return;
  // Sets the fill directly, not through SetLoadingValue, so the percentage text is left for the
  // panel.
  panel->SetLoadingFill(0.95f);
  panel->LoadEnd();
}

}  // namespace yh
