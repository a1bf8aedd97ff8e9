/*
 * Looks up the manager, registry, sprites and switches afresh on every call, so a manager that
 * appears later is picked up without any caching.
 */
#include "stage/RunnerHelpers.h"

#include "content/ResManager.h"
#include "state/GameManager.h"

namespace yh::runner {

GameManager* Game() { return GameManager::Instance; }

ResManager& Registry() {
  GameManager* gm = Game();
  return gm && gm->resManager ? *gm->resManager : ResManager::Instance();
}

std::shared_ptr<const Sprite> SpriteOf(const std::string& atlas, int number) {
  return Registry().GetSprite(atlas, std::to_string(number));
}

bool GetSwitch(int index) {
  GameManager* gm = Game();
  return gm && gm->GetSwitch(index);
}

// An empty fn is allowed; the wrapper then does nothing.
std::function<void()> WhileAlive(LifeRef owner, std::function<void()> fn) {
  return [owner = std::move(owner), fn = std::move(fn)] {
    if (owner.Alive() && fn) fn();
  };
}

// "7" gives "BGM07", "12" gives "BGM12", and longer text is kept whole.
std::string BgmClipName(const std::string& playBgm) {
  std::string digits = playBgm;
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return "BGM" + digits;
}

}  // namespace yh::runner
