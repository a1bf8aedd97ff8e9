/*
 * Passes one registry to the prologue and ending types so templates can create them.
 */
#include "story/StoryComponents.h"

#include "engine/scene/Template.h"
#include "story/Ending.h"
#include "story/PrologueManager.h"

namespace yh {

void RegisterStoryComponents(TemplateRegistry& reg) {
  PrologueManager::Register(reg);
  Ending::Register(reg);
}

}  // namespace yh
