#pragma once
// The game as the tools, the play scripts and the soak run it: no window,
// no sound device, no statistics, no rewarded-video stand-in (the caller
// wires its own), over a store of the caller's; the data files from
// contentDir ("" = assetsDir/data).
#include <string>

#include "game/GameApp.h"

namespace yh {

GameOptions HeadlessGameOptions(Prefs* prefs, const std::string& assetsDir, const std::string& contentDir);

}  // namespace yh
