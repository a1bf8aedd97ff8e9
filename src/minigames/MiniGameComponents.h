#pragma once
// The mini-games' component types that templates may name.
namespace yh {
class TemplateRegistry;
void RegisterMiniGameComponents(TemplateRegistry& registry);
}  // namespace yh
