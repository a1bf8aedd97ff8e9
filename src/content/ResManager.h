#pragma once
// The content registry: reads the ten data files once at start-up, owns
// every record for the life of the process and answers lookups by number.
// Pictures, sounds and text assets are not held here: they are fetched by
// name on demand through the asset loader (which caches them).
//
// Records are shared read-only; lookups return nullptr when no record has
// the number, and the first record in file order when several have it.
// The registry knows nothing about drawing.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentReaders.h"
#include "content/Records.h"

namespace yh {

class AssetLoader;
class Routine;
struct AudioClip;
struct Sprite;

// Gives the text of a data file by name ("MapEvent", ...), or nullopt.
using ContentTextSource = std::function<std::optional<std::string>(const std::string& name)>;

// The data files of a folder, "<dir>/<name>.json". The name is checked like
// every asset name, so a source can never read outside the folder.
ContentTextSource FolderTextSource(std::string dir);

// Where the loading routine reports: the loading bar and the end of loading.
struct ResLoadHooks {
  std::function<void(float)> setLoadingValue;
  std::function<void()> loadEndEvent;
  // A data file failed: the located fault (already logged). Loading ends.
  std::function<void(const ContentError&)> contentError;
};

class ResManager {
 public:
  ResManager();
  ~ResManager();
  ResManager(const ResManager&) = delete;
  ResManager& operator=(const ResManager&) = delete;

  // The registry the game uses. Tests may point it at their own registry
  // with SetInstance (nullptr restores the built-in one).
  static ResManager& Instance();
  static void SetInstance(ResManager* registry);

  // Where data files, sprites and clips come from (owned by the caller; may
  // stay null in tests, then every asset lookup returns none).
  void SetAssets(AssetLoader* assets) { assets_ = assets; }
  AssetLoader* Assets() const { return assets_; }
  // Where the loaders read their files; by default GetTextAsset.
  void SetTextSource(ContentTextSource source) { textSource_ = std::move(source); }
  void SetDiagnostics(ContentDiagnostics* diag);  // nullptr: the engine log

  // --- containers, in file order ---
  RecordList<ItemData> itemList;
  RecordList<NormalEventData> normalEventDataList;
  RecordList<AutoEventData> autoEventDataList;
  RecordList<MapData> mapDataList;
  RecordList<DialogGroupData> dialogGroupDataList;
  RecordList<SingleDialogData> singleDialogDataList;
  RecordList<PhoneEventData> phoneDataList;  // sorted by index
  RecordList<SmallMapPanelData> smallDataList;
  RecordList<TipsData> tipsData;
  std::map<Vec2, std::shared_ptr<const MazeObj>, Vec2Less> mazeData;

  // --- loaders: each replaces its container, then fills it; false (and the
  // located fault in LastError, also logged as an error) when the file is
  // missing or malformed, keeping the records read before the fault ---
  bool LoadNormalMapEvent();
  bool LoadAutoEvent();
  bool LoadPhoneEvent();
  bool LoadSmallMapData();  // after LoadNormalMapEvent and LoadAutoEvent
  bool LoadMapData();       // after LoadNormalMapEvent and LoadAutoEvent
  bool LoadSingleDialogData();
  bool LoadDialogGroupData();  // after LoadSingleDialogData
  bool LoadItemData();
  bool LoadTipsData();
  bool LoadMazeData();
  const std::optional<ContentError>& LastError() const { return lastError_; }

  // The loading steps in start-up order with the loading-bar value each one
  // reaches. LoadAll runs them all at once and stops at the first failure;
  // LoadResData runs them as a routine with its waits.
  struct LoadStep {
    const char* file;
    bool (ResManager::*load)();
    float barValue;
  };
  static const std::vector<LoadStep>& LoadSteps();
  bool LoadAll();

  // The start-up loading routine: waits 0.2 s, then per step reads its file
  // and waits 0.2 s (eleven waits in all), moving the bar to the previous
  // step's value before each read after the first; after the last wait the
  // bar goes to 0.92 and loadEndEvent runs. A failed file ends the routine
  // with the bar where it was and loadEndEvent never called. The registry
  // must outlive the routine (it lives for the process in the game).
  Routine LoadResData(ResLoadHooks hooks);

  // --- lookups by number ---
  std::shared_ptr<const NormalEventData> GetNormalEventByIndex(int index) const;
  std::shared_ptr<const AutoEventData> GetAutoEventByIndex(int index) const;
  std::shared_ptr<const SmallMapPanelData> GetSmallMapDataByIndex(int index) const;
  std::shared_ptr<const MapData> GetMapDataByIndex(int index) const;
  // Whether `map` belongs to a chapter of which the content has no map at
  // all: one this build does not ship yet (false for a number outside every
  // chapter).
  bool ChapterNotShipped(int map) const;
  std::shared_ptr<const DialogGroupData> GetDialogGroupDataByIndex(int index) const;
  std::shared_ptr<const SingleDialogData> GetSingleDialogDataByIndex(int index) const;
  std::shared_ptr<const ItemData> GetItemDataByIndex(int index) const;
  std::shared_ptr<const TipsData> GetTipsDataByIndex(int index) const;
  // The cell at exactly `pos`; nullptr for a wall (no cell).
  std::shared_ptr<const MazeObj> GetMazeObj(Vec2 pos) const;
  // Cells in file order (the map above is ordered by position).
  const std::vector<Vec2>& MazeCellOrder() const { return mazeOrder_; }

  // --- assets by name ---
  std::optional<std::string> GetTextAsset(const std::string& name) const;
  // The sprite of that name in the atlas, or nullptr.
  std::shared_ptr<const Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) const;
  // The clip, or nullptr when there is none (the caller plays nothing).
  std::shared_ptr<const AudioClip> GetAudio(const std::string& audioName) const;

 private:
  template <class T, class Read>
  bool LoadInto(const char* file, RecordList<T>& list, Read read);
  std::optional<std::string> ReadFile(const char* name);
  bool Fail(ContentError error);

  AssetLoader* assets_ = nullptr;
  ContentTextSource textSource_;
  ContentDiagnostics* diag_ = nullptr;
  std::unique_ptr<ContentDiagnostics> logDiag_;
  std::optional<ContentError> lastError_;
  std::vector<Vec2> mazeOrder_;
};

}  // namespace yh
