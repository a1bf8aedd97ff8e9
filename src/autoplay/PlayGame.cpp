#include "autoplay/PlayGame.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/scene/Node.h"
#include "stage/StageManager.h"
#include "autoplay/HeadlessGame.h"
#include "game/GameApp.h"
#include "startup/SceneLoader.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "state/SaveString.h"
#include "ui/ADManager.h"

namespace yh {

namespace {

constexpr const char* kStartButton = "Title/LoadingData/StartButton";
constexpr const char* kChapterOne = "Title/LoadingData/ChooseChapter/Chapter01";
constexpr int kGameScene = 2;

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

PlayGameResult PlayGame(const PlayScript& script, const PlayGameOptions& options) {
  PlayGameResult result;
  ScopedHeardSounds heard;
  SaveData start;
  std::string error;
  if (!script.ApplySetup(start, error)) {
    result.launchError = error;
    result.sounds = heard.Get();
    return result;
  }
  PlayScript lines = script;
  if (options.lastLine > 0)
    std::erase_if(lines.steps, [&](const PlayStep& s) { return s.line > options.lastLine; });

  // The player has accepted the agreement before; the script's state is the
  // save the title finds, so the game enters it the ordinary way.
  MemoryPrefs prefs;
  prefs.SetString("Agreement", "ture");
  // A new game stores no save: Start then opens the chapter choice.
  if (!script.NewGame()) prefs.SetString("TempData", WriteSaveString(start, SaveLog::Quiet));
  for (const auto& [key, value] : options.prefs) {
    int number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec == std::errc() && end == value.data() + value.size()) prefs.SetInt(key, number);
    else prefs.SetString(key, value);
  }
  GameApp app(HeadlessGameOptions(&prefs, options.assetsDir, options.dataDir));
  // The rewarded-video stand-in, its break screen and its worker thread
  // included, with a load short enough that a script never waits on it.
  SponsoredBreakConfig ads;
  ads.loadSeconds = 0.01f;
  ADManager::Instance().ConfigureStandIns(app.GetEngine(), AdSettings{}, ads);
  PlayRunner runner(app.GetEngine());
  if (!app.Start()) {
    result.launchError = "the game did not start";
  } else if (!Until(runner, [&] { return Shown(app, kStartButton); }, 15)) {
    result.launchError = "the title never offered Start";
  } else if (auto bad = runner.Tap(kStartButton)) {
    result.launchError = "Start: " + *bad;
  } else if (script.NewGame() && !Until(runner, [&] { return Shown(app, kChapterOne); }, 5)) {
    result.launchError = "Start did not offer the chapter choice";
  } else if (auto bad = script.NewGame() ? runner.Tap(kChapterOne) : std::nullopt) {
    result.launchError = "chapter one: " + *bad;
  } else if (!Until(runner, [&] { return app.Scenes().CurrentSceneIndex() == kGameScene && StageManager::Instance(); },
                    10)) {
    result.launchError = "the game scene never came up";
  } else {
    runner.Advance(1);  // the first search and the uncovering mask
    // The first video has been asked for at start-up; let it arrive.
    for (int i = 0; i < 2000 && !ADManager::rewardVideoAdLoadSuccess; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      runner.Frame();
    }
    const double begun = app.GetEngine().GetClock().Time();
    if (!options.afterStep) {
      result.failure = runner.Run(lines);
    } else {
      for (const PlayStep& step : lines.steps) {
        if (auto bad = runner.Step(step)) {
          result.failure = PlayFailure{step.line, step.source, *bad};
          break;
        }
        options.afterStep(step);
      }
    }
    result.gameSeconds = app.GetEngine().GetClock().Time() - begun;
  }
  result.saveString = WriteSaveString(GameManager::playerInfo, SaveLog::Quiet);
  result.sounds = heard.Get();
  return result;
}

}  // namespace yh
