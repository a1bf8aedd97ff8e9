/*
 * On waking, builds the named template under its own node and keeps a reference to the result;
 * without an engine or a name it only logs.
 */
#include "startup/TemplateSlot.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"

namespace yh {

void TemplateSlot::Awake() {
  Engine* engine = GetEngine();
  if (!engine || templateName.empty()) {
    Log::Error("TemplateSlot \"" + GetNode()->PathFromRoot() + "\": no template to place");
    return;
  }
  content_ = engine->Templates().Instantiate(templateName, GetNode());
}

}  // namespace yh
