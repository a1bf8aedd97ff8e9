// youhe-tool play: plays a script (docs/play-scripts.md) on the whole game,
// headless, on the simulated clock, from the title's Start button on, with
// the script's setup lines as the stored save. Prints the final state as
// `save decode` prints it; a failed line exits 1 with its number and what
// was found.
//   play SCRIPT [--data DIR] [--assets ROOT]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Commands.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Node.h"
#include "stage/StageManager.h"
#include "startup/GameApp.h"
#include "startup/PlayScript.h"
#include "startup/SceneLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/ADManager.h"

namespace yh::tool {

namespace {

constexpr const char* kStartButton = "Title/LoadingData/StartButton";
constexpr const char* kChapterOne = "Title/LoadingData/ChooseChapter/Chapter01";
constexpr int kGameScene = 2;

int Usage() {
  std::fputs("usage: youhe-tool play SCRIPT [--data DATA_DIR] [--assets ASSET_ROOT]\n", stderr);
  return 2;
}

bool Shown(GameApp& app, const char* path) {
  Node* n = app.GetEngine().Root().FindPath(path);
  return n && n->ActiveInHierarchy();
}

// Frames until `done` holds; false after `seconds`.
template <class Fn>
bool Until(PlayRunner& runner, Fn done, float seconds) {
  for (float t = 0; t < seconds; t += PlayRunner::kFrame) {
    if (done()) return true;
    runner.Frame();
  }
  return done();
}

}  // namespace

int RunPlay(int argc, char** argv) {
  std::string scriptPath, data, assets = "assets";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--data" || a == "--assets") && i + 1 < argc) {
      (a == "--data" ? data : assets) = argv[++i];
    } else if (!a.empty() && a[0] != '-' && scriptPath.empty()) {
      scriptPath = a;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();
  if (data.empty()) data = assets + "/data";

  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "youhe-tool play: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  PlayScript script;
  std::string error;
  if (!PlayScript::Parse(text.str(), script, error)) {
    std::fprintf(stderr, "youhe-tool play: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }
  SaveData start;
  if (!script.ApplySetup(start, error)) {
    std::fprintf(stderr, "youhe-tool play: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }

  // The play output is the state; the game's log shows on stderr from
  // warnings up, so a failing run shows what the game complained about.
  Log::SetStderrLevel(std::getenv("YOUHE_PLAY_DEBUG") ? LogLevel::Info : LogLevel::Warning);
  int rc = 0;
  {
    // The player has accepted the agreement before; the script's state is
    // the save the title finds, so the game enters it the ordinary way.
    MemoryPrefs prefs;
    prefs.SetString("Agreement", "ture");
    // A new game stores no save: Start then opens the chapter choice.
    if (!script.NewGame()) prefs.SetString("TempData", WriteSaveString(start, SaveLog::Quiet));
    GameOptions options;
    options.assetsDir = assets;
    options.contentDir = data;
    options.prefs = &prefs;
    options.headless = true;
    options.stats = false;
    options.standInAds = false;
    GameApp app(options);
    // The rewarded-video stand-in, its break screen and its worker thread
    // included, with a load short enough that a script never waits on it.
    SponsoredBreakConfig ads;
    ads.loadSeconds = 0.01f;
    ADManager::Instance().ConfigureStandIns(app.GetEngine(), AdSettings{}, ads);
    PlayRunner runner(app.GetEngine());
    auto fail = [&](const std::string& why) {
      std::fprintf(stderr, "youhe-tool play: %s\n", why.c_str());
      rc = 1;
    };
    if (!app.Start()) {
      fail("the game did not start");
    } else if (!Until(runner, [&] { return app.GetEngine().Root().FindPath(kStartButton) &&
                                         app.GetEngine().Root().FindPath(kStartButton)->ActiveInHierarchy(); },
                      15)) {
      fail("the title never offered Start");
    } else if (auto bad = runner.Tap(kStartButton)) {
      fail("Start: " + *bad);
    } else if (script.NewGame() && !Until(runner, [&] { return Shown(app, kChapterOne); }, 5)) {
      fail("Start did not offer the chapter choice");
    } else if (auto bad = script.NewGame() ? runner.Tap(kChapterOne) : std::nullopt) {
      fail("chapter one: " + *bad);
    } else if (!Until(runner, [&] { return app.Scenes().CurrentSceneIndex() == kGameScene && StageManager::Instance(); },
                      10)) {
      fail("the game scene never came up");
    } else {
      runner.Advance(1);  // the first search and the uncovering mask
      // The first video has been asked for at start-up; let it arrive.
      for (int i = 0; i < 2000 && !ADManager::rewardVideoAdLoadSuccess; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runner.Frame();
      }
      if (auto failure = runner.Run(script)) {
        std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), failure->Describe().c_str());
        rc = 1;
      }
    }
    // The state as it stands, whatever happened: a failing run shows where
    // the story got to.
    const std::string saved = WriteSaveString(GameManager::playerInfo, SaveLog::Quiet);
    std::string decode = "decode";
    std::string name = "save";
    char* args[] = {name.data(), decode.data(), const_cast<char*>(saved.c_str()), nullptr};
    if (RunSave(3, args) != 0 && rc == 0) rc = 1;
  }
  return rc;
}

}  // namespace yh::tool
