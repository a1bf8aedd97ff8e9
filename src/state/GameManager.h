#pragma once
// The one long-lived object of the game: it owns the story state and is the
// only way to read and write switches, variables and items. Every write is
// announced on the bus (state/BusMessages.h) so that map objects can show or
// hide themselves; handlers run inside the call and see the new value.
// mapIndex, selfHp and showMessage are plain fields of playerInfo that the
// stage, the main panel and the maze write directly.
//
// The state operations never save; the callers decide when (SaveData()).
// Nothing here throws: unknown items are logged and ignored, unknown switches
// and variables read as off / 0 (and are added to the state).
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "state/Links.h"
#include "state/SaveData.h"

namespace yh {

class AssetLoader;
class DataLoader;
class Prefs;
class ResManager;
class Routine;
class Scheduler;
class StageManager;
struct AudioClip;
struct ItemData;
struct VariableData;

class GameManager : public Component {
 public:
  GameManager() = default;
  ~GameManager() override;

  // The single live instance (nullptr before initialisation).
  static GameManager* Instance;
  // The story state. Replaced as a whole by SetBaseData and CutAndSetData.
  static yh::SaveData playerInfo;
  // Set by OnBackToTitle: the title scene reloads the save instead of
  // starting from scratch.
  static bool finishLoading;
  // The developers' A and B keys (show and hide the shadow overlay): off in
  // the player's game, on with the game's --debug-keys flag.
  static bool debugKeys;

  // Tests run one game after another in one process: forget every static
  // (the instance pointer included; the object itself is not touched).
  static void ResetStatics();

  // Makes this the instance, computes the layout factors from the screen
  // size in pixels and starts listening for the debug keys (A shows the
  // shadow panel, B hides it). False when another instance exists: the
  // caller destroys this copy.
  bool Init(float screenWidth, float screenHeight);

  float fixedScaleY = 1;  // height / (width / 720 * 1600)
  float fixesPosY = 1;    // 0.45 / (width / height)
  bool bannerShow = false;

  // --- services, registered at start-up (all optional; what is missing is
  // skipped with a log line) ---
  AssetLoader* loader = nullptr;
  ResManager* resManager = nullptr;  // nullptr: ResManager::Instance()
  // The save lifecycle of the title scene; its lifetime guards every use.
  void SetDataLoader(DataLoader* dataLoader);
  DataLoader* GetDataLoader() const;
  // The stage registers itself when the game scene starts.
  void SetStageManager(StageManager* stage, StageLink* link, LifeRef life);
  StageManager* GetStageManager() const { return stageLink_.Get() ? stage_ : nullptr; }
  void SetUi(UiLink* ui, LifeRef life);
  // Process-wide services.
  static void SetSceneLoader(SceneLoading* sceneLoader);
  static SceneLoading* GetSceneLoader();
  static void SetPrefs(Prefs* prefs);
  static Prefs* GetPrefs();
  // Where routines run; nullptr: Scheduler::Current().
  void SetScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }

  // --- state operations ---
  bool GetSwitch(int index);
  void SetSwitch(int index, bool value);
  int GetVariable(int index);
  // type 0 sets, 1 adds, others leave an existing variable alone; an absent
  // variable is added with the operand whatever the type.
  void SetVariable(int index, const VariableData& value);
  void AddItem(int index, int count);
  // A negative count removes all of the item; a held count of 99 or more is
  // an unlimited supply that counted removals leave alone.
  void RemoveItem(int index, int count);
  bool HasItem(int index) const;
  ItemState* GetItemStateByIndex(int index);
  void UnlockItem(int index);

  // --- saving (the save string is in SaveString.h, storage in DataLoader) ---
  void SetBaseData();
  void SaveData();
  // Reads DataLoader::DataStr into playerInfo; an unreadable string resets
  // the save to a new game, keeping only the two chapter unlocks.
  void CutAndSetData();
  void LoadSaveData();    // CutAndSetData, then the content loading
  void ReloadSaveData();  // CutAndSetData only
  void StartContentLoading();
  void LoadEndEvent();

  // --- forwarded to other services ---
  std::shared_ptr<const AudioClip> GetAudio(const std::string& name) const;
  void ItemInfo(const ItemData& item);
  void ShowVideo(std::function<void()> callBack);
  void OnBackToTitle();

 private:
  ResManager& Registry() const;
  void StartOwnRoutine(Routine routine);

  Link<DataLoader> dataLoader_;
  StageManager* stage_ = nullptr;
  Link<StageLink> stageLink_;
  Link<UiLink> ui_;
  Scheduler* scheduler_ = nullptr;
  Subscription debugKeys_;
  Subscription mapShown_;
  int enteredMap_ = 0;  // the last map the stage put up; 0: none yet
};

}  // namespace yh
