#pragma once
// The one table of the game's component types that templates may name: each
// layer's own rows, put together.
namespace yh {
class TemplateRegistry;
void RegisterGameComponents(TemplateRegistry& registry);
}  // namespace yh
