#pragma once
// The life of the save: at start-up it reads the stored save string and
// fills the first half of the loading bar while the game scene is prepared,
// then hands over to the content loading; from the title screen it creates a
// chapter's start state or deletes everything stored.
//
// Preference keys (strings unless noted):
//   "TempData"        the save string; "" = no save
//   "data"            cleared with the save; nothing reads it
//   "unlockChapter02" int, 1 = chapter 2 may be chosen
//   "unlockChapter03" int, 1 = chapter 3 may be chosen
// The routines run on the component's own lifetime: if the title scene goes
// away mid-routine, the rest of the routine never runs.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "state/Links.h"

namespace yh {

class Routine;
class Scheduler;

inline constexpr const char* kPrefTempData = "TempData";
inline constexpr const char* kPrefData = "data";
// The last save string that could not be read, kept for a look (and for a
// mend by hand) when the game starts over.
inline constexpr const char* kPrefTempDataUnreadable = "TempDataUnreadable";
inline constexpr const char* kPrefUnlockChapter02 = "unlockChapter02";
inline constexpr const char* kPrefUnlockChapter03 = "unlockChapter03";
inline constexpr const char* kPrefAgreement = "Agreement";
inline constexpr const char* kPrefGuide = "Guide";

// The game scene's build index.
inline constexpr int kGameSceneIndex = 2;

class DataLoader : public Component {
 public:
  // The current save string: the last one read, created or written.
  static std::string DataStr;
  static bool hasData;  // a save string was found at start-up
  // Read at start-up; a delete does not clear them until the next start.
  static bool unlockChapter02;
  static bool unlockChapter03;
  static void ResetStatics();

  // What the player is told, once a session each, when the store will not
  // keep what is saved: at start (a read-only store, a folder we may not
  // use, a second game) and when a write fails (a disk that filled up).
  static constexpr const char* kNotKeptText = "本次游戏进度无法保存";
  static constexpr const char* kWriteFailedText = "存储空间不足，游戏进度无法保存";
  static void TellIfProgressNotKept();

  // The title screen's loading panel (configured in the scene).
  void SetLoadingPanel(LoadingView* panel, LifeRef life) { loadingDataPanel_ = {panel, life}; }
  LoadingView* GetLoadingPanel() const { return loadingDataPanel_.Get(); }
  void SetScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }

  // Stores `data` as the save. Static: the game scene saves long after the
  // title scene (and this component) is gone.
  static void SaveData(const std::string& data);

  void StartLoadData();  // starts InitDa
  Routine InitDa();
  Routine CreateSaveData(int chapter);
  Routine DeleteData();  // the title screen's delete, with its buttons
  Routine DeleteData(std::function<void()> callback);
  // Fill of the loading bar, with fill x 100 and "%" as its text.
  void SetLoadingValue(float value);
  void LoadEndEvent();
  // The content loading stopped at a fault: the title shows it in place of
  // the loading bar.
  void ShowContentError(const std::string& file, const std::string& record, const std::string& key,
                        const std::string& what);

  // The steps of the routines without their waits, for callers that run
  // them by hand.
  void InitDaBegin();   // ask for the game scene, read the unlocks and the save
  void InitDaFinish();  // the scene is ready: parse the save and load the content
  void CreateSaveDataBegin(int chapter);
  static void ClearStore();  // delete every preference, blank "data" and "TempData"

  // "45%" for 0.45: fill x 100 with up to seven significant digits.
  static std::string FormatPercent(float value);
  // The start string of a chapter (1, 2, 3; any other: the new-game string).
  static const std::string& ChapterStartString(int chapter);

 private:
  void StartOwnRoutine(Routine routine);
  Link<LoadingView> loadingDataPanel_;
  Scheduler* scheduler_ = nullptr;
};

}  // namespace yh
