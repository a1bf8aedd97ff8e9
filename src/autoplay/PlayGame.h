#pragma once
// A play script (docs/play-scripts.md) on the whole game, headless, on the
// simulated clock: the script's setup lines are the stored save, the
// agreement is already accepted, the title's Start is tapped (and chapter
// one picked for `start new`), then the lines are played once the game
// scene is up. `youhe-tool play` prints what this returns; the soak starts
// from where a script leaves the story.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/HeardSounds.h"
#include "autoplay/PlayScript.h"

namespace yh {

struct PlayGameOptions {
  std::string assetsDir = "assets";
  std::string dataDir;  // "" = assetsDir/data
  // Play the lines up to and including this line of the script (0: all).
  int lastLine = 0;
  // Called after every line that held, with the game still up (tests read
  // the story state there).
  std::function<void(const PlayStep&)> afterStep;
  // Preferences stored before the game starts, as a player's settings
  // would be ("TextSize" = "2"; a whole number is stored as one).
  std::vector<std::pair<std::string, std::string>> prefs;
};

struct PlayGameResult {
  // The game could not be brought to the first line (it did not start, the
  // title never offered Start, the game scene never came up).
  std::optional<std::string> launchError;
  std::optional<PlayFailure> failure;  // the first line that did not hold
  // The story state at the end, whatever happened, as a save string.
  std::string saveString;
  HeardSounds sounds;  // what the run heard, from the title on
  double gameSeconds = 0;  // game time from the first line to the end
  bool Ok() const { return !launchError && !failure; }
};

PlayGameResult PlayGame(const PlayScript& script, const PlayGameOptions& options);

}  // namespace yh
