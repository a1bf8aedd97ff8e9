/*
 * Loads the ten content tables into memory and answers lookups by number or maze position, passing
 * sprite and audio requests on to the asset loader. Each load step fetches its text through
 * textSource_, lets a reader function convert it and replaces its container; faults go through
 * Fail to the diagnostics and lastError_. LoadAll runs the steps in one go, while LoadResData
 * spreads them over time and reports progress through hooks. Both follow LoadSteps and stop at the
 * first failure, because later tables point into earlier ones.
 */
#include "content/ResManager.h"

#include <fstream>
#include <sstream>

#include "content/CodeConstants.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileRead.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/log/Log.h"
#include "engine/time/Routine.h"

namespace yh {

namespace {

// Not owned; while it is null, Instance falls back to the built-in registry.
ResManager* gInstance = nullptr;

// Walks the list in order, so the earliest record wins if a number occurs twice.
template <class T>
std::shared_ptr<const T> FindByIndex(const RecordList<T>& list, int index) {
  for (const auto& r : list)
    if (r->index == index) return r;
  return nullptr;
}

}  // namespace

ContentTextSource FolderTextSource(std::string dir) {
  return [dir = std::move(dir)](const std::string& name) -> std::optional<std::string> {
    // The name becomes part of a path, so it is checked before the path is built.
    if (!AssetLoader::IsSafeName(name)) {
      Log::Error("数据文件名不合法：" + name);
      return std::nullopt;
    }
    const std::string path = dir + "/" + name + ".json";
    FileReadResult read = ReadRegularFile(path, AssetLoader::kMaxDataFileBytes);
    // A file that does not exist is not logged here, since ReadFile reports the empty result.
    // Other read errors are logged because their reason would otherwise be lost.
    if (!read.bytes && !read.missing) Log::Error("数据文件无法读取：" + path + "：" + read.error);
    return std::move(read.bytes);
  };
}

ResManager::ResManager() : logDiag_(std::make_unique<LogDiagnostics>()) {
  diag_ = logDiag_.get();
  // The default source captures this, so the registry must stay at its address while that source
  // is in use.
  textSource_ = [this](const std::string& name) { return GetTextAsset(name); };
}

ResManager::~ResManager() {
  // Clears the global only if it points here, so destroying one registry does not unhook another.
  if (gInstance == this) gInstance = nullptr;
}

ResManager& ResManager::Instance() {
  if (gInstance) return *gInstance;
  // Built on the first call that finds no registry set, then kept until the program ends.
  static ResManager builtIn;
  return builtIn;
}

void ResManager::SetInstance(ResManager* registry) { gInstance = registry; }

// Null restores the log output, so diag_ always has a target for Fail. The object passed in is not
// owned and must outlive its use here.
void ResManager::SetDiagnostics(ContentDiagnostics* diag) { diag_ = diag ? diag : logDiag_.get(); }

// An unset textSource_ is treated like a missing file.
std::optional<std::string> ResManager::ReadFile(const char* name) {
  std::optional<std::string> text = textSource_ ? textSource_(name) : std::nullopt;
  if (!text) Fail(ContentError{name, "", "", "the data file is missing"});
  return text;
}

bool ResManager::Fail(ContentError error) {
  // The message has to be made before the error is moved away on the next line.
  diag_->Error(error.Message());
  lastError_ = std::move(error);
  return false;
}

// Each loader replaces its container, then keeps whatever was read before a
// fault, so the registry never mixes records of two loads.
template <class T, class Read>
bool ResManager::LoadInto(const char* file, RecordList<T>& list, Read read) {
  // Cleared before reading, so a missing file leaves an empty list instead of the records of an
  // earlier load.
  list.clear();
  auto text = ReadFile(file);
  if (!text) return false;
  auto result = read(*text);
  list = std::move(result.records);
  // Fail always returns false, so the result is true only when the reader found no fault.
  return result.Ok() || Fail(*result.error);
}

bool ResManager::LoadNormalMapEvent() {
  return LoadInto("MapEvent", normalEventDataList, [&](const std::string& t) { return ReadMapEvent(t, *diag_); });
}
bool ResManager::LoadAutoEvent() {
  return LoadInto("AutoEvent", autoEventDataList, [&](const std::string& t) { return ReadAutoEvent(t, *diag_); });
}
bool ResManager::LoadPhoneEvent() {
  return LoadInto("PhoneEvent", phoneDataList, [&](const std::string& t) { return ReadPhoneEvent(t, *diag_); });
}
// The small maps are resolved against the two event lists, which must be loaded first. After
// reloading either list, load this again so that the maps refer to the new records.
bool ResManager::LoadSmallMapData() {
  return LoadInto("EventPanelData", smallDataList, [&](const std::string& t) {
    return ReadEventPanelData(t, autoEventDataList, normalEventDataList, *diag_);
  });
}
bool ResManager::LoadMapData() {
  return LoadInto("MapData", mapDataList, [&](const std::string& t) {
    return ReadMapData(t, autoEventDataList, normalEventDataList, *diag_);
  });
}
bool ResManager::LoadSingleDialogData() {
  return LoadInto("DialogData", singleDialogDataList,
                  [&](const std::string& t) { return ReadDialogData(t, *diag_); });
}
// Needs the dialogue lines in singleDialogDataList, so LoadSingleDialogData must have run.
bool ResManager::LoadDialogGroupData() {
  return LoadInto("DialogGroup", dialogGroupDataList,
                  [&](const std::string& t) { return ReadDialogGroup(t, singleDialogDataList, *diag_); });
}
bool ResManager::LoadItemData() {
  return LoadInto("Item", itemList, [&](const std::string& t) { return ReadItem(t, *diag_); });
}
bool ResManager::LoadTipsData() {
  return LoadInto("Tips", tipsData, [&](const std::string& t) { return ReadTips(t, *diag_); });
}

// Fills two containers: mazeData for lookup by position and mazeOrder_ for the order of the file.
bool ResManager::LoadMazeData() {
  mazeData.clear();
  mazeOrder_.clear();
  auto text = ReadFile("MazeData");
  if (!text) return false;
  auto result = ReadMazeData(*text, *diag_);
  mazeOrder_.reserve(result.records.size());
  for (auto& cell : result.records) {
    mazeOrder_.push_back(cell->pos);
    // emplace does not replace an entry: for a repeated position the first cell stays, while
    // mazeOrder_ lists the position twice.
    mazeData.emplace(cell->pos, std::move(cell));
  }
  return result.Ok() || Fail(*result.error);
}

const std::vector<ResManager::LoadStep>& ResManager::LoadSteps() {
  // Maps and small maps resolve event numbers, dialogue groups line
  // numbers: the order below is what makes that possible.
  static const std::vector<LoadStep> steps = {
      {"MazeData", &ResManager::LoadMazeData, 0.45f},
      {"Item", &ResManager::LoadItemData, 0.65f},
      {"MapEvent", &ResManager::LoadNormalMapEvent, 0.70f},
      {"AutoEvent", &ResManager::LoadAutoEvent, 0.72f},
      {"MapData", &ResManager::LoadMapData, 0.76f},
      {"DialogData", &ResManager::LoadSingleDialogData, 0.82f},
      {"DialogGroup", &ResManager::LoadDialogGroupData, 0.87f},
      {"PhoneEvent", &ResManager::LoadPhoneEvent, 0.89f},
      {"EventPanelData", &ResManager::LoadSmallMapData, 0.90f},
      {"Tips", &ResManager::LoadTipsData, 0.92f},
  };
  return steps;
}

// Tables after a failed step are not touched and keep what they held before.
bool ResManager::LoadAll() {
  lastError_.reset();
  for (const LoadStep& step : LoadSteps())
    if (!(this->*step.load)()) return false;
  return true;
}

// hooks is taken by value so that it lives in the coroutine across the waits. The registry itself
// must outlive the routine. Ten files mean eleven waits of 0.2 s, about 2.2 s in all.
Routine ResManager::LoadResData(ResLoadHooks hooks) {
  const auto& steps = LoadSteps();
  lastError_.reset();
  co_await Wait(0.2f);
  for (size_t i = 0; i < steps.size(); ++i) {
    // Shows the value of the step just finished: the bar goes to 0.45 right before Item is loaded.
    // The last value, 0.92, is set after the loop.
    if (i > 0 && hooks.setLoadingValue) hooks.setLoadingValue(steps[i - 1].barValue);
    // A failed file has been reported; the bar stays and loading ends here.
    if (!(this->*steps[i].load)()) {
      if (hooks.contentError && lastError_) hooks.contentError(*lastError_);
      co_return;
    }
    co_await Wait(0.2f);
  }
  if (hooks.setLoadingValue) hooks.setLoadingValue(steps.back().barValue);
  // Reached only when every file has loaded; a failure leaves through co_return above.
  if (hooks.loadEndEvent) hooks.loadEndEvent();
}

std::shared_ptr<const NormalEventData> ResManager::GetNormalEventByIndex(int index) const {
  return FindByIndex(normalEventDataList, index);
}
std::shared_ptr<const AutoEventData> ResManager::GetAutoEventByIndex(int index) const {
  return FindByIndex(autoEventDataList, index);
}
std::shared_ptr<const SmallMapPanelData> ResManager::GetSmallMapDataByIndex(int index) const {
  return FindByIndex(smallDataList, index);
}
std::shared_ptr<const MapData> ResManager::GetMapDataByIndex(int index) const {
  return FindByIndex(mapDataList, index);
}
// True when the map belongs to a chapter of which no map is loaded. Chapter 0 always gives false.
// Before MapData is loaded, any map with a nonzero chapter gives true.
bool ResManager::ChapterNotShipped(int map) const {
  const int chapter = code::ChapterOfMap(map);
  if (chapter == 0) return false;
  for (const auto& m : mapDataList)
    if (m && code::ChapterOfMap(m->index) == chapter) return false;
  return true;
}
std::shared_ptr<const DialogGroupData> ResManager::GetDialogGroupDataByIndex(int index) const {
  return FindByIndex(dialogGroupDataList, index);
}
std::shared_ptr<const SingleDialogData> ResManager::GetSingleDialogDataByIndex(int index) const {
  return FindByIndex(singleDialogDataList, index);
}
std::shared_ptr<const ItemData> ResManager::GetItemDataByIndex(int index) const {
  return FindByIndex(itemList, index);
}
std::shared_ptr<const TipsData> ResManager::GetTipsDataByIndex(int index) const {
  return FindByIndex(tipsData, index);
}

// Positions are compared exactly, so pos must equal the coordinates in the file; a near value
// finds nothing.
std::shared_ptr<const MazeObj> ResManager::GetMazeObj(Vec2 pos) const {
  auto it = mazeData.find(pos);
  return it == mazeData.end() ? nullptr : it->second;
}

// The default text source. Without an asset loader it logs and returns nothing, which ReadFile
// then reports as a missing file.
std::optional<std::string> ResManager::GetTextAsset(const std::string& name) const {
  if (!assets_) {
    Log::Error("ResManager: no asset loader for text asset \"" + name + "\"");
    return std::nullopt;
  }
  return assets_->LoadText(name);
}

std::shared_ptr<const Sprite> ResManager::GetSprite(const std::string& atlasName, const std::string& spriteName) const {
  // Without an asset loader the result is null and nothing is logged, so callers must be ready for
  // null.
  if (!assets_) return nullptr;
  return assets_->LoadSprite(atlasName, spriteName);
}

std::shared_ptr<const AudioClip> ResManager::GetAudio(const std::string& audioName) const {
  if (!assets_) return nullptr;
  return assets_->LoadClip(audioName);
}

}  // namespace yh
