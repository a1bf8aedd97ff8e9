/*
 * Starts from the default GameOptions and overrides only what a headless run needs; the prefs
 * pointer is passed on as given.
 */
#include "autoplay/HeadlessGame.h"

namespace yh {

GameOptions HeadlessGameOptions(Prefs* prefs, const std::string& assetsDir, const std::string& contentDir) {
  GameOptions o;
  o.assetsDir = assetsDir;
  o.contentDir = contentDir.empty() ? assetsDir + "/data" : contentDir;
  o.prefs = prefs;
  o.headless = true;
  o.stats = false;
  o.standInAds = false;
  return o;
}

}  // namespace yh
