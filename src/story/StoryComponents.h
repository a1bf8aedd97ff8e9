#pragma once
// The story's component types (prologue, endings) that templates may name.
namespace yh {
class TemplateRegistry;
void RegisterStoryComponents(TemplateRegistry& registry);
}  // namespace yh
