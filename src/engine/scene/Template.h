#pragma once
// Templates: node trees described in JSON (assets/templates/<Name>.json, the
// format is in docs/templates.md) and the one table of component types they
// may name.
//
// Instantiation builds every node, then creates every component (so a field
// that names a node by path can find it), then attaches the tree under its
// parent, which runs Awake for all of it in tree order; Start follows on the
// next frame. Any error -- bad JSON shape, an unknown component type, a field
// of the wrong type, a node that a component binds to and that is missing --
// is logged with the template name and the node path, the partly built tree
// is destroyed at once and nullptr is returned: nothing is left attached.
//
// Registration is explicit: the scene's widgets are registered by the
// constructor, the engine adds those of the folders above the scene (the
// sprite animator), the game adds its own components from one table at start-up.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace yh {

class Engine;
class SceneHost;
struct Sprite;

// Reads one component's fields from its JSON object. A missing key leaves the
// field as it was (the component's default); a key of the wrong type is an
// error that fails the whole instantiation. Keys nobody read are warned about.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, std::string where, SceneHost* host, Node* node, Node* templateRoot);
  ~FieldReader();
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  bool Has(const char* key) const;
  void Read(const char* key, float& out);
  void Read(const char* key, int& out);
  void Read(const char* key, bool& out);
  void Read(const char* key, std::string& out);
  void Read(const char* key, Vec2& out);     // [x, y]
  void Read(const char* key, Color& out);    // "#RRGGBB" or "#RRGGBBAA"
  void Read(const char* key, std::vector<int>& out);
  void Read(const char* key, std::vector<std::string>& out);
  // "Atlas/name" through the engine's AssetLoader. A missing picture is
  // logged by the loader and leaves no sprite; it does not fail the template.
  void ReadSprite(const char* key, std::shared_ptr<const Sprite>& out);
  // A node path, resolved like Component::RequireNode; missing is an error.
  void ReadNode(const char* key, NodeRef& out);
  // One of `names` (by text) or its index (by number).
  void ReadEnum(const char* key, int& out, const std::vector<std::string_view>& names);

  // The whole object, for fields with a shape of their own.
  const nlohmann::json& Raw() const { return object_; }
  // One such field, counted as read (nullptr when absent).
  const nlohmann::json* Take(const char* key) { return Lookup(key); }
  Node* GetNode() const { return node_; }
  Engine* GetEngine() const;
  SceneHost* Host() const { return host_; }
  const std::string& Where() const { return where_; }

  // Logs `where: message` as an error and fails the instantiation.
  void Fail(const std::string& message);
  bool Failed() const { return failed_; }
  // Keys present in the object that no Read asked for ("type" excluded).
  std::vector<std::string> UnreadKeys() const;

 private:
  const nlohmann::json* Lookup(const char* key);
  void TypeError(const char* key, const char* expected);

  const nlohmann::json& object_;
  std::string where_;
  SceneHost* host_;
  Node* node_;
  Node* templateRoot_;
  std::set<std::string, std::less<>> read_;
  bool failed_ = false;
};

class TemplateRegistry {
 public:
  // Creates the component and reads its fields.
  using Factory = std::function<std::unique_ptr<Component>(FieldReader&)>;

  explicit TemplateRegistry(SceneHost& host);
  ~TemplateRegistry();

  // Replaces any earlier factory of that type.
  void Register(const std::string& type, Factory factory);
  // For components without fields.
  template <class T>
  void Register(const std::string& type) {
    Register(type, [](FieldReader&) -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }
  bool IsRegistered(std::string_view type) const;
  // A template kept in memory under a name; Instantiate(name) prefers it to
  // the AssetLoader's (tests, generated rows).
  void AddInline(const std::string& name, const nlohmann::json& tree);
  std::vector<std::string> Types() const;

  // By name, through the engine's AssetLoader (templates/<name>.json).
  // parent nullptr means the engine's root.
  Node* Instantiate(const std::string& name, Node* parent);
  // (A string literal would otherwise convert to JSON as well.)
  Node* Instantiate(const char* name, Node* parent) { return Instantiate(std::string(name), parent); }
  // From JSON in memory; `name` is used in messages.
  Node* Instantiate(const nlohmann::json& tree, Node* parent, const std::string& name = "<inline>");

 private:
  SceneHost& host_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> inline_;
};

namespace detail {
// The instantiation in progress (innermost), for binding and its errors.
struct TemplateScope {
  std::string name;
  Node* root = nullptr;
  bool failed = false;
  TemplateScope* outer = nullptr;
};
TemplateScope* CurrentTemplateScope();
}  // namespace detail

}  // namespace yh
