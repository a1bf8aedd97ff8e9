// Every mini-game component a template may name (nothing registers itself):
// the panel units, one for each Unit row of the panel table, and the pieces
// that are no panel of their own.
#include "minigames/MiniGameComponents.h"

#include <memory>

#include "engine/scene/Template.h"
#include "minigames/HoldButton.h"

namespace yh {

void RegisterMiniGameComponents(TemplateRegistry& reg) {
#define YH_PANEL_UNIT_CALL_Unit(name) panel_units::Register##name(reg);
#define YH_PANEL_UNIT_CALL_Story(name)
#define YH_PANEL_UNIT_CALL_Planned(name)
#define YH_PANEL_UNIT_CALL(value, name, templateName, hint, chapter, opens, setter, unit) \
  YH_PANEL_UNIT_CALL_##unit(name)
  YH_PANEL_ROWS(YH_PANEL_UNIT_CALL)
#undef YH_PANEL_UNIT_CALL

  reg.Register("HoldButton", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<HoldButton>();
    if (r.Has("interactable")) r.Read("interactable", c->interactable);
    return c;
  });
}

}  // namespace yh
