#pragma once
// The mini-games' component types that templates may name. Each panel unit
// registers its own components; which units there are follows from the
// panel rows (content/PanelRows.h): every row whose unit column says Unit has
// a unit that defines, in its .cpp,
//
//   YH_PANEL_UNIT(RowName) {
//     registry.Register<MyPanel>("MyPanel");
//     ...
//   }
//
// and RegisterMiniGameComponents calls them all. A Unit row without its
// definition fails to link; a unit whose row is not marked Unit is never
// registered, which the panel table test reports.
#include "content/PanelRows.h"

namespace yh {

class TemplateRegistry;
void RegisterMiniGameComponents(TemplateRegistry& registry);

namespace panel_units {
#define YH_PANEL_UNIT_DECL_Unit(name) void Register##name(TemplateRegistry& registry);
#define YH_PANEL_UNIT_DECL_Story(name)
#define YH_PANEL_UNIT_DECL_Planned(name)
#define YH_PANEL_UNIT_DECL(value, name, templateName, hint, chapter, opens, setter, unit) \
  YH_PANEL_UNIT_DECL_##unit(name)
YH_PANEL_ROWS(YH_PANEL_UNIT_DECL)
}  // namespace panel_units

}  // namespace yh

// The registration of the unit of panel row `name` (in namespace yh).
#define YH_PANEL_UNIT(name) void ::yh::panel_units::Register##name(::yh::TemplateRegistry& registry)
