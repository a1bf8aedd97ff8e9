/*
 * Gives a component its way to the engine and to the nodes it binds. Lookups search below the
 * component's own node and then, while a template is being instantiated, below that template's
 * root. A failed required lookup logs where it happened, flags the current template scope and
 * yields nullptr. Engine access falls back to the current host when the node has none.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Template.h"

namespace yh {

namespace {

// Only a plain name gets a second try with Find: a miss on "Panel/Close" is final, while "Close"
// is searched for again.
Node* LookUnder(const Node* base, std::string_view path) {
  if (!base || path.empty()) return nullptr;
  if (Node* n = base->FindPath(path)) return n;
  if (path.find('/') == std::string_view::npos) return base->Find(path);
  return nullptr;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, so it is copied and then released with free. On
  // failure the raw name is used, and freeing a null pointer does nothing.
  char* s = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && s ? s : type.name();
  std::free(s);
  if (out.rfind("yh::", 0) == 0) out.erase(0, 4);
  return out;
}

// "template \"X\": " inside an instantiation, else the node's own path.
std::string Where(const Node* node) {
  if (auto* scope = detail::CurrentTemplateScope()) return "template \"" + scope->name + "\": ";
  return node ? "node \"" + node->PathFromRoot() + "\": " : std::string();
}

void MarkFailed() {
  if (auto* scope = detail::CurrentTemplateScope()) scope->failed = true;
}

}  // namespace

SceneHost* Component::Host() const {
  if (node_)
    if (SceneHost* h = node_->Host()) return h;
  return SceneHost::Current();
}

Engine* Component::GetEngine() const {
  SceneHost* host = Host();
  return host ? &host->GetEngine() : nullptr;
}

void Component::Update(float) { noUpdate_ = true; }
void Component::FixedUpdate(float) { noFixedUpdate_ = true; }

bool Component::IsActiveAndEnabled() const {
  return enabled && node_ && !IsDestroyed() && !node_->IsDestroyed() && node_->ActiveInHierarchy();
}

Node* Component::FindNode(std::string_view path) const {
  // "." is the component's own node (a panel binding widgets on its root).
  if (path == ".") return node_;
  // The component's own subtree wins when the same name also exists elsewhere in the template.
  if (Node* n = LookUnder(node_, path)) return n;
  if (auto* scope = detail::CurrentTemplateScope()) return LookUnder(scope->root, path);
  return nullptr;
}

Node* Component::RequireNode(std::string_view path) {
  if (Node* n = FindNode(path)) return n;
  Log::Error(Where(node_) + "node \"" + std::string(path) + "\" not found");
  MarkFailed();
  return nullptr;
}

bool Component::Bind(Node*& field, std::string_view path) {
  // The field is overwritten on a miss too, so an earlier binding does not survive a failed one.
  field = RequireNode(path);
  return field != nullptr;
}

void Component::ReportMissingComponent(std::string_view path, const std::type_info& type) {
  Log::Error(Where(node_) + "node \"" + std::string(path) + "\" has no " + TypeName(type));
  MarkFailed();
}

}  // namespace yh
