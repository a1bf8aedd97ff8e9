/*
 * Fills the given registry by calling each layer's own registration in turn, so a new layer needs
 * its call here.
 */
#include "game/GameComponents.h"

#include "minigames/MiniGameComponents.h"
#include "startup/RegisterComponents.h"
#include "story/StoryComponents.h"

namespace yh {

void RegisterGameComponents(TemplateRegistry& registry) {
  RegisterStartupComponents(registry);  // start-up, state, interface, stage
  RegisterMiniGameComponents(registry);
  RegisterStoryComponents(registry);
}

}  // namespace yh
