#pragma once
// The component types of the start-up layer and the layers below it that
// templates may name; the whole game's table is app/game/GameComponents.h.
namespace yh {
class TemplateRegistry;
void RegisterStartupComponents(TemplateRegistry& registry);
}  // namespace yh
