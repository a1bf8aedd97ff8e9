#include "game/GameApp.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "content/ResManager.h"
#include "game/BackKey.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/bus/Bus.h"
#include "engine/core/DataDir.h"
#include "engine/log/Log.h"
#include "engine/lang/ReadingOptions.h"
#include "engine/lang/Strings.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "game/GameComponents.h"
#include "platform/StatisticsFile.h"
#include "stage/StageManager.h"
#include "startup/SceneLoader.h"
#include "startup/SplashEvent.h"
#include "startup/StartEvent.h"
#include "state/DataLoader.h"
#include "state/GameManager.h"
#include "state/BusMessages.h"
#include "ui/ADManager.h"
#include "ui/Toast.h"
#include "ui/SettingPanel.h"
#include "ui/PanelUiLink.h"

namespace yh {

void GameApp::ResetGameStatics() {
  GameManager::ResetStatics();
  DataLoader::ResetStatics();
  StartEvent::ResetStatics();
}

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {
  ResetGameStatics();
  if (!(options_.fastForward > 0)) options_.fastForward = 1;

  std::optional<DataDir> dataDir;
  auto openDataDir = [&]() -> const DataDir& {
    if (!dataDir) dataDir = DataDir::Open(options_.dataDir);
    return *dataDir;
  };
  if (options_.prefs) {
    prefs_ = options_.prefs;
  } else {
    const DataDir& dir = openDataDir();
    if (dir.Writable()) {
      // One game per folder: a second one would overwrite the first's progress.
      lock_ = std::make_unique<DataDirLock>(dir.Path());
      anotherGame_ = lock_->HeldElsewhere();
      if (anotherGame_) Log::Warning("另一个游戏正在使用数据目录 " + dir.Path() + "，本次只读取存档");
    }
    if (dir.Path().empty()) {
      auto memory = std::make_unique<MemoryPrefs>();
      memory->SetDurable(false);
      ownedPrefs_ = std::move(memory);
    } else {
      SqlitePrefs::Options o;
      o.readOnly = anotherGame_ || !dir.Writable();
      auto store = std::make_unique<SqlitePrefs>(dir.PrefsFile(), o);
      // A fallback folder is not the player's: what is saved there is lost to them.
      notKeptHere_ = !dir.KeepsProgress();
      ownedPrefs_ = std::move(store);
    }
    prefs_ = ownedPrefs_.get();
  }
  if (options_.stats && !anotherGame_) {
    stats_ = std::make_unique<StatisticsFile>(openDataDir().StatsFile());
    Statistics::SetInstance(stats_.get());
  }

  std::error_code ec;
  if (!std::filesystem::is_directory(options_.assetsDir, ec))
    Log::Warning("资源目录不存在：" + options_.assetsDir);
  assets_ = std::make_unique<AssetLoader>(options_.assetsDir);

  registry_ = std::make_unique<ResManager>();
  registry_->SetAssets(assets_.get());
  if (!options_.contentDir.empty()) registry_->SetTextSource(FolderTextSource(options_.contentDir));
  ResManager::SetInstance(registry_.get());

  engine_ = std::make_unique<Engine>();
  engine_->SetAssets(assets_.get());
  engine_->SetPrefs(prefs_);
  GameManager::SetPrefs(prefs_);
  // How the player reads, before anything is built: the templates take
  // their words from the language's table as they are made.
  ReadingOptions::Current().Load(*prefs_);
  {
    std::string language = options_.language;
    if (language.empty()) language = prefs_->GetString(ReadingOptions::kPrefLanguage);
    if (language.empty()) language = Strings::FromLocales(options_.systemLocales);
    Strings::Instance().SetLanguage(language, Strings::Folder(options_.assetsDir, language));
  }
  StartEvent::SetScreenSize(options_.screenWidth, options_.screenHeight);
  ui_ = std::make_unique<PanelUiLink>();
  StartEvent::SetUiLink(ui_.get(), ui_->Life());
  RegisterGameComponents(engine_->Templates());

  if (options_.standInAds) ADManager::Instance().ConfigureStandIns(*engine_, AdSettings::FromEnvironment());
  else ADManager::Instance().Configure(engine_.get(), nullptr, nullptr, AdSettings{});

  // The settings panel's way back goes through the ordinary start-up load,
  // not an ending's quick return: the loading bar runs, the stored save is
  // read again and decides what Start does, so Start continues the player's
  // progress instead of offering a chapter choice that would overwrite it.
  SettingPanel::SetReturnToTitle([](std::function<void()> loaded) {
    SceneLoader::Instance().CallOnNextLoad(std::move(loaded));
    GameManager::finishLoading = false;
    SceneLoader::Instance().LoadScene(kTitleSceneIndex, true);
  });

  quitListener_ = std::make_unique<Subscription>(Bus::Instance().Subscribe<QuitRequest>([this](const QuitRequest&) {
    quit_ = true;
  }));
  backKey_ = std::make_unique<Subscription>(Bus::Instance().Subscribe<KeyEvent>([this](const KeyEvent& e) {
    if (e.down && e.key == "Escape" && engine_) back_key::Press(*engine_);
  }));
  warningListener_ = std::make_unique<Subscription>(Bus::Instance().Subscribe<ShowWarning>(
      [this](const ShowWarning& w) { Toast::Show(*engine_, w.text); }));
}

GameApp::~GameApp() {
  quitListener_.reset();
  backKey_.reset();
  warningListener_.reset();
  SettingPanel::SetReturnToTitle(nullptr);
  ADManager::Instance().Shutdown();
  // Components hear OnDestroy while the services they use still exist.
  engine_.reset();
  StartEvent::SetUiLink(nullptr, {});
  GameManager::SetPrefs(nullptr);
  GameManager::SetSceneLoader(nullptr);
  ResManager::SetInstance(nullptr);
  if (stats_) Statistics::SetInstance(nullptr);
  Strings::Instance().Reset();
  ReadingOptions::ResetCurrent();
  ResetGameStatics();
}

SceneLoader& GameApp::Scenes() { return SceneLoader::Instance(); }

bool GameApp::Start(int firstScene) {
  if (anotherGame_) {
    // Ask first: quit, or play on without saving anything.
    if (Node* ask = engine_->Templates().Instantiate("AlreadyRunning", &engine_->Root())) {
      ask->SetAsLastSibling();
      NodeRef askRef(ask);
      if (Node* n = ask->FindPath("Panel/QuitButton"))
        if (auto* b = n->Get<Button>()) b->AddListener([] { Bus::Instance().Send(QuitRequest{}); });
      if (Node* n = ask->FindPath("Panel/ContinueButton"))
        if (auto* b = n->Get<Button>()) b->AddListener([this, askRef, firstScene] {
            if (Node* dialog = askRef.Get()) engine_->Destroy(dialog);
            Log::Info("另一个游戏正在运行，玩家选择不保存进度继续");
            if (!Scenes().OpenScene(firstScene)) Log::Error("无法打开第一个场景");
          });
      engine_->Frame(0);
      return true;
    }
    Log::Error("另一个游戏正在运行；无法询问玩家，本次不保存进度");
  }
  SceneLoader& scenes = Scenes();
  if (!scenes.OpenScene(firstScene)) return false;
  // Said on screen at once: the save lifecycle only knows the store.
  if (notKeptHere_ && prefs_->Durable()) {
    Log::Warning("数据目录不是玩家自己的，进度不会被保留");
    Bus::Instance().Send(ShowWarning{DataLoader::kNotKeptText});
  }
  // The first frame runs Start of the scene.
  engine_->Frame(0);
  return true;
}

float GameApp::Tick(float realSeconds, float maxFrame) {
  if (!(realSeconds > 0)) return 0;
  if (!(maxFrame > 0)) maxFrame = 0.1f;
  const float gameSeconds = realSeconds * options_.fastForward;
  // Frames keep their real length: a fast-forward runs more of them, so the
  // game steps exactly as it would at normal speed.
  engine_->Advance(gameSeconds, std::min(maxFrame, realSeconds));
  Audio().Update(gameSeconds);
  return gameSeconds;
}

}  // namespace yh
