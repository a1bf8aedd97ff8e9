#pragma once
// The whole game put together, for the executable and the tests: the engine,
// the asset loader over the asset folder, the preference store, the content
// registry, usage statistics, the ad gate, the component table and the
// scene loader, then the splash scene. No window and no audio device here:
// the executable brings those (the audio device through yh::SetAudio; none
// means silence), tests need neither.
//
//   yh::GameOptions o;            // assetsDir, dataDir, headless, fastForward, stats
//   yh::GameApp app(o);
//   app.Start();                  // scene 0: the splash
//   while (!app.QuitRequested()) { pump input into app.GetEngine().GetInput();
//                                  app.Tick(realSeconds); render app.GetEngine().Root(); }
//
// One GameApp at a time: the game's single instances (game manager, scene
// loader, registry, statistics, ad gate) are process-wide; a new GameApp
// resets them, so tests can run one launch after another.
#include <memory>
#include <string>
#include <vector>

namespace yh {

class AssetLoader;
class DataDirLock;
class Engine;
class Prefs;
class ResManager;
class SceneLoader;
class Statistics;
class Subscription;
class PanelUiLink;

struct GameOptions {
  std::string assetsDir = "assets";
  // Where the preference store and the statistics live; "" = the per-user
  // data folder. Unused when `prefs` is given and statistics are off.
  std::string dataDir;
  // A store owned by the caller (tests: a MemoryPrefs shared by several
  // launches). nullptr: an SQLite store in the data folder.
  Prefs* prefs = nullptr;
  // The data files from this folder instead of assetsDir/data (tests).
  std::string contentDir;
  bool headless = false;
  float fastForward = 1;  // game seconds per real second
  bool stats = true;      // false: no statistics file (events are dropped)
  // The rewarded-video stand-in; tests switch it off and configure their own
  // double on ADManager after construction.
  bool standInAds = true;
  // The language: "" takes the settings' choice, else the first of
  // `systemLocales` the game offers, else Chinese. The string tables are
  // read from assetsDir/data/lang/<language>.
  std::string language;
  std::vector<std::string> systemLocales;
  // The screen in pixels (the game manager's layout factors).
  float screenWidth = 720, screenHeight = 1600;
};

class GameApp {
 public:
  explicit GameApp(GameOptions options = {});
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Opens the first scene (the splash, normally). False when it cannot be
  // built (the log says why).
  bool Start(int firstScene = 0);

  // Advances the game by realSeconds x fastForward in frames of at most
  // maxFrame real seconds, and the audio device by the same. Returns the
  // game time that passed.
  float Tick(float realSeconds, float maxFrame = 0.1f);

  // The player declined the agreement, or chose to quit: close the game.
  bool QuitRequested() const { return quit_; }
  // Another game holds the data folder: this one reads the save but writes
  // nothing, and Start first asks the player whether to go on like that.
  bool AnotherGameRunning() const { return anotherGame_; }

  Engine& GetEngine() { return *engine_; }
  Prefs& GetPrefs() { return *prefs_; }
  AssetLoader& Assets() { return *assets_; }
  ResManager& Registry() { return *registry_; }
  SceneLoader& Scenes();
  const GameOptions& Options() const { return options_; }

  // Forgets every static of the game layers (between launches in one process).
  static void ResetGameStatics();

 private:
  GameOptions options_;
  std::unique_ptr<Prefs> ownedPrefs_;
  Prefs* prefs_ = nullptr;
  std::unique_ptr<AssetLoader> assets_;
  std::unique_ptr<ResManager> registry_;
  std::unique_ptr<Statistics> stats_;
  std::unique_ptr<PanelUiLink> ui_;
  std::unique_ptr<Engine> engine_;  // after what its components use: goes first
  std::unique_ptr<Subscription> quitListener_;
  std::unique_ptr<Subscription> backKey_;  // Escape / the phone's back key
  std::unique_ptr<Subscription> warningListener_;
  std::unique_ptr<DataDirLock> lock_;
  bool quit_ = false;
  bool anotherGame_ = false;
  bool notKeptHere_ = false;  // the data folder is a fallback or read-only
};

}  // namespace yh
