/*
 * Starts the whole game inside a test process on a chosen fixture and plays it through simulated
 * taps, bus messages and stepped frames. The constructor clears what an earlier game left behind,
 * installs process-wide audio, preferences and resources, wires up the game manager and can then
 * start the scene; the destructor undoes this in a careful order. Since those objects are shared
 * by the process, only one harness should exist at a time. Action methods report a test failure
 * when a player could not do the same, while the query methods read the game state and fall back
 * to empty values.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/ResManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/bus/Bus.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/SdlVideo.h"
#include "stage/DialogPanel.h"
#include "stage/EventObj.h"
#include "stage/StageManager.h"
#include "game/GameApp.h"
#include "game/GameComponents.h"
#include "state/BusMessages.h"
#include "state/GameManager.h"
#include "ui/MaskManager.h"
#include "ui/StageAccess.h"
#include "ui/PanelUiLink.h"

namespace fs = std::filesystem;

namespace yh::test {

namespace {

// Together with the process id this keeps overlay directory names apart, both between harnesses in
// one process and between test processes running side by side.
int gOverlayCount = 0;

}  // namespace

// Absolute paths pass through unchanged; other names are looked up under tests/fixtures. The empty
// check must come first because front() is not allowed on an empty string.
std::string FixturePath(const std::string& fixture) {
  if (!fixture.empty() && fixture.front() == '/') return fixture;
  return std::string(YOUHE_SOURCE_DIR) + "/tests/fixtures/" + fixture;
}

// Without an audio directory in the fixture, the repository's assets are used directly and overlay
// is left untouched; the destructor takes an empty overlay to mean there is nothing to delete.
std::string GameHarness::PrepareAssetRoot(const std::string& fixtureDir, std::string& overlay) {
  const fs::path repo = fs::path(YOUHE_SOURCE_DIR) / "assets";
  const fs::path extra = fs::path(fixtureDir) / "audio";
  std::error_code ec;
  if (!fs::is_directory(extra, ec)) return repo.string();
  // Everything but audio/ links to the repository; audio/ holds links to
  // every repository clip plus the fixture's own.
  const fs::path root = fs::temp_directory_path() /
                        ("youhe-assets-" + std::to_string(::getpid()) + "-" + std::to_string(gOverlayCount++));
  fs::remove_all(root, ec);
  fs::create_directories(root / "audio");
  for (const auto& entry : fs::directory_iterator(repo)) {
    // Linking the audio directory as a whole would make the fixture's clips land in the repository
    // itself, so it is rebuilt as a real directory with one link per file.
    if (entry.path().filename() == "audio") continue;
    fs::create_directory_symlink(entry.path(), root / entry.path().filename(), ec);
  }
  for (const fs::path& dir : {repo / "audio", extra}) {
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      // The fixture comes second, so its clip replaces a repository clip of the same name. The old
      // link has to go first, since creating a link over an existing name fails.
      fs::remove(root / "audio" / entry.path().filename(), ec);
      fs::create_symlink(entry.path(), root / "audio" / entry.path().filename(), ec);
    }
  }
  overlay = root.string();
  return overlay;
}

// Members initialise in the order the class declares them, whatever the order written here.
// overlayRoot_ must be declared before assetRoot_, whose initialiser fills it, and fixtureDir_ and
// assetRoot_ before the members that use them.
GameHarness::GameHarness(GameOptions options)
    : options_(std::move(options)),
      fixtureDir_(FixturePath(options_.fixture)),
      assetRoot_(PrepareAssetRoot(fixtureDir_, overlayRoot_)),
      base_(assetRoot_) {
  // One game after another in one process: nothing of the last one stays.
  GameApp::ResetGameStatics();
  Bus::Instance().Clear();

  audio_ = std::make_unique<NullAudio>();
  // Only a raw pointer is handed over; the harness keeps ownership and withdraws the pointer in
  // its destructor.
  SetAudio(audio_.get());
  GameManager::SetPrefs(&base_.Prefs());

  registry_ = std::make_unique<ResManager>();
  registry_->SetAssets(base_.Assets());
  registry_->SetTextSource(FolderTextSource(fixtureDir_));
  // Loading needs the assets and text source set above. A failure marks the test as failed but
  // construction goes on, as gtest's fatal assertions cannot be used in a constructor.
  EXPECT_TRUE(registry_->LoadAll()) << "fixture " << fixtureDir_ << " did not load";
  ResManager::SetInstance(registry_.get());

  Engine& engine = base_.GetEngine();
  // Has to precede the template lookups by name below and in StartGame.
  RegisterGameComponents(engine.Templates());

  Node* gmNode = engine.Root().CreateChild("GameManager");
  game_ = gmNode->AddComponent<GameManager>();
  game_->Init(engine.Config().designSize.x, engine.Config().designSize.y);
  game_->resManager = registry_.get();
  game_->loader = base_.Assets();
  game_->SetScheduler(&engine.Timers());
  ui_ = std::make_unique<PanelUiLink>();
  game_->SetUi(ui_.get(), ui_->Life());
  if (engine.Templates().IsRegistered("AudioController")) engine.Templates().Instantiate("AudioController", nullptr);

  // Runs before the scene exists, so the scene starts with the player state the test prepared.
  if (options_.setup) options_.setup(GameManager::playerInfo);
  if (options_.startScene) StartGame();
}

// The scene is destroyed and flushed first, while resources, preferences and audio are still
// installed for anything that uses them on the way out. The shared pointers are cleared next,
// before the members they point to are destroyed. Removing the overlay deletes the links, not the
// files behind them.
GameHarness::~GameHarness() {
  if (Node* scene = scene_.Get()) GetEngine().Destroy(scene);
  GetEngine().FlushDestroyed();
  ResManager::SetInstance(nullptr);
  GameManager::SetPrefs(nullptr);
  SetAudio(nullptr);
  if (!overlayRoot_.empty()) {
    std::error_code ec;
    fs::remove_all(overlayRoot_, ec);
  }
}

bool GameHarness::StartGame() {
  Node* scene = GetEngine().Templates().Instantiate("Game", nullptr);
  EXPECT_NE(scene, nullptr) << "the Game scene did not instantiate";
  if (!scene) return false;
  scene_ = scene;
  // One frame lets the new components start before a test asks them anything; the settling time is
  // extra and may be zero.
  Frame();
  if (options_.settleSeconds > 0) Advance(options_.settleSeconds);
  return true;
}

// Null until a scene has been started; Dialog and Event pass that null on instead of failing.
StageManager* GameHarness::Stage() const {
  Node* scene = scene_.Get();
  return scene ? scene->Get<StageManager>() : nullptr;
}

DialogPanel* GameHarness::Dialog() const {
  StageManager* stage = Stage();
  return stage ? stage->dialogPanel.Get() : nullptr;
}

bool GameHarness::Tap(const std::string& path) { return base_.Tap(path); }

// Asks the input system what lies under the node's centre before tapping, so a covered button
// fails the test and names the node on top. A hit on a descendant counts, as a button's label or
// picture may be what takes the pointer. True means the tap was sent, not that the game reacted.
bool GameHarness::TapNode(Node* n) {
  if (!n) {
    ADD_FAILURE() << "TapNode: no node";
    return false;
  }
  if (!n->ActiveInHierarchy()) {
    ADD_FAILURE() << "TapNode(\"" << n->PathFromRoot() << "\"): the node is inactive";
    return false;
  }
  const Vec2 at = Harness::CentreOf(*n);
  Node* hit = GetEngine().GetInput().UnderPointer(at);
  if (hit != n && !(hit && hit->IsDescendantOf(n))) {
    ADD_FAILURE() << "TapNode(\"" << n->PathFromRoot() << "\"): "
                  << (hit ? "\"" + hit->PathFromRoot() + "\" is on top of it" : std::string("nothing takes taps there"));
    return false;
  }
  base_.Tap(at);
  return true;
}

bool GameHarness::TapEvent(int index) {
  EventObj* obj = Event(index);
  if (!obj) {
    ADD_FAILURE() << "TapEvent(" << index << "): no live event object with that number";
    return false;
  }
  if (!obj->IsShown()) {
    ADD_FAILURE() << "TapEvent(" << index << "): the object is hidden";
    return false;
  }
  return TapNode(obj->eventButton->GetNode());
}

void GameHarness::SelectItem(int itemIndex) {
  // Clears any earlier selection first, so choosing the same item twice does not depend on what
  // was selected before.
  Bus::Instance().Send(yh::UnSelectItem{});
  Bus::Instance().Send(yh::SelectItem{itemIndex});
  Frame();
}

bool GameHarness::UseItem(int itemIndex, int eventIndex) {
  SelectItem(itemIndex);
  return TapEvent(eventIndex);
}

bool GameHarness::TapDialog() {
  DialogPanel* panel = Dialog();
  if (!panel || !panel->GetNode()->ActiveInHierarchy()) {
    ADD_FAILURE() << "TapDialog: the dialogue box is not shown";
    return false;
  }
  return TapNode(panel->controlBtn->GetNode());
}

// Reads on until neither the dialogue box nor the mask's text has been up for more than 30 checks
// in a row; any line appearing in between restarts the count, so short gaps do not end the
// reading. Only the frames stepped by this loop count towards maxSeconds, not the taps.
bool GameHarness::FinishDialog(float maxSeconds) {
  float waited = 0;
  int quietFrames = 0;
  while (waited < maxSeconds) {
    MaskManager* mask = MaskManager::Instance();
    if (DialogShown()) {
      quietFrames = 0;
      DialogPanel* panel = Dialog();
      // A line that can be skipped is tapped while it is still being revealed; other lines are
      // given frames until their text is complete.
      if (panel->showTextFinish || (panel->data && panel->data->canSkip)) {
        TapNode(panel->controlBtn->GetNode());
        continue;
      }
    } else if (mask && mask->maskText && mask->maskText->GetNode()->ActiveInHierarchy() && mask->maskBtn) {
      quietFrames = 0;
      if (mask->showTextFinish) {
        TapNode(mask->maskBtn->GetNode());
        continue;
      }
    } else if (++quietFrames > 30) {
      return true;  // half a second without a line: the reading is over
    }
    Frame();
    waited += Harness::kFrame;
  }
  ADD_FAILURE() << "FinishDialog: still reading after " << maxSeconds << " s";
  return false;
}

// Checks before stepping, so an idle game returns at once without a frame. Running out of time
// returns false without failing the test, unlike FinishDialog, and a limit of zero returns false
// even when idle.
bool GameHarness::WaitIdle(float maxSeconds) {
  float waited = 0;
  while (waited < maxSeconds) {
    if (!Busy() && !Searching() && !MaskCovered() && !DialogShown()) return true;
    Frame();
    waited += Harness::kFrame;
  }
  return false;
}

// A switch that was never set reads as false, just as a missing variable or item reads as 0.
bool GameHarness::Switch(int index) const {
  const bool* v = GameManager::playerInfo.switchList.Find(index);
  return v && *v;
}

int GameHarness::Variable(int index) const {
  const int* v = GameManager::playerInfo.variableList.Find(index);
  return v ? *v : 0;
}

int GameHarness::ItemCount(int index) const {
  for (const ItemState& s : GameManager::playerInfo.itemList)
    if (s.itemIndex == index) return s.itemCount;
  return 0;
}

int GameHarness::MapIndex() const { return GameManager::playerInfo.mapIndex; }
bool GameHarness::Busy() const { return stage_access::Busy(); }
bool GameHarness::Searching() const {
  StageManager* s = StageManager::Instance();
  return s && s->Searching();
}

bool GameHarness::MaskCovered() const {
  MaskManager* mask = MaskManager::Instance();
  return mask && mask->IsCovered();
}

bool GameHarness::DialogShown() const {
  DialogPanel* panel = Dialog();
  return panel && panel->GetNode()->ActiveInHierarchy();
}

// Returns what the label holds even while the box is hidden; check DialogShown when that matters.
std::string GameHarness::DialogText() const {
  DialogPanel* panel = Dialog();
  return panel && panel->dialogText ? panel->dialogText->text : std::string();
}

EventObj* GameHarness::Event(int index) const {
  StageManager* stage = Stage();
  return stage ? stage->GetEventObjByIndex(index) : nullptr;
}

bool GameHarness::EventShown(int index) const {
  EventObj* obj = Event(index);
  return obj && obj->IsShown();
}

bool GameHarness::Screenshot(const std::string& path, float scale) {
  VideoOptions vo;
  vo.headless = true;
  vo.scale = scale;
  // Uses the game's own asset root, so the picture is drawn from the same overlay when there is
  // one.
  vo.assetRoot = assetRoot_;
  std::string error;
  auto video = SdlVideo::Create(vo, error);
  if (!video) {
    ADD_FAILURE() << "Screenshot: " << error;
    return false;
  }
  video->Render(GetEngine().Root());
  return video->SaveScreenshot(path);
}

}  // namespace yh::test
