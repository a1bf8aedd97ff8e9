#pragma once
// Small lookups shared by the runner's source files (automatic events,
// camera, small maps, phone, panels). Internal to the stage.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace yh {

class GameManager;
class ResManager;
struct Sprite;

namespace runner {

// The game manager, or nullptr before the game has one (each caller skips).
GameManager* Game();
// The registry the game manager uses (the built-in one without a manager).
ResManager& Registry();
// Sprite `name` of `atlas` (nullptr when missing: the picture stays empty).
std::shared_ptr<const Sprite> SpriteOf(const std::string& atlas, int number);
bool GetSwitch(int index);
// fn, run only while `owner` lives (mask and tween callbacks that can
// arrive after the stage or a panel is gone).
std::function<void()> WhileAlive(LifeRef owner, std::function<void()> fn);
// "BGM" + the number text padded on the left with zeros to two characters.
std::string BgmClipName(const std::string& playBgm);

}  // namespace runner
}  // namespace yh
