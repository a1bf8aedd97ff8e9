/*
 * Turns JSON node trees into live nodes with components. Instantiate finds the tree by name,
 * refuses one that includes itself, and then works in passes: Builder makes the nodes and queues
 * their component lists, the registered factories fill components through a FieldReader, and the
 * finished tree is attached to its parent. Until that last step a unique_ptr owns the whole tree,
 * so an early return frees it. Errors met while fields are read collect in the reader's failed
 * flag; those met during Awake collect in the scope that g_scope points to.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "engine/assets/AssetLoader.h"
#include "engine/lang/Strings.h"
#include "engine/log/Log.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/ScrollList.h"
#include "engine/scene/WheelList.h"
#include "engine/scene/Widgets.h"
#include "engine/text/Utf8.h"

namespace yh {

using json = nlohmann::json;

namespace detail {
namespace {
// Points at a TemplateScope on the stack of the running Instantiate, and is null outside the
// attach step. Nested calls link to the enclosing scope through outer.
thread_local TemplateScope* g_scope = nullptr;
}
TemplateScope* CurrentTemplateScope() { return g_scope; }
}  // namespace detail

namespace {

// Deeper than any real template by far; a tree past it is a broken or
// hostile file, and the recursive builder must not run out of stack on it.
constexpr int kMaxNodeDepth = 64;
// Templates placed inside templates (slots, list rows), counted up the tree.
constexpr int kMaxTemplateNesting = 16;
// One text field of a template.
constexpr std::size_t kMaxTextBytes = 16 * 1024;

// A template text written in Chinese is the source of an interface string:
// its id is the template's name and the node's path, and the player's
// language replaces it here, before anything sees it.
void KeyText(Text& text, const std::string& templateName, const std::string& path) {
  // One code point from U+2E80 up is enough to count, so mixed text is keyed as well. U+FFFD is
  // left out because it stands for bytes that could not be decoded, not for a character of the
  // text.
  bool chinese = false;
  for (char32_t c : DecodeUtf8(text.text)) chinese = chinese || (c >= 0x2E80 && c != 0xFFFD);
  if (!chinese || !text.translate) return;
  // The path starts with the root's own name, which the template's name stands for.
  const auto slash = path.find('/');
  // In template "Shop", the node path "Root/Title" gives the key "Shop/Title", and a text on the
  // root itself gives just "Shop". Renaming a node or a template therefore changes the key its
  // translation is looked up by.
  text.textKey = slash == std::string::npos ? templateName : templateName + path.substr(slash);
  text.sourceText = text.text;
  text.text = Strings::Instance().Ui(text.textKey, text.sourceText);
  text.translatedText = text.text;
}

// An exact path wins. Only a bare name without a slash gets the second try through Find, so a
// mistyped path is not matched by its last part.
Node* LookUnder(const Node* base, std::string_view path) {
  if (!base || path.empty()) return nullptr;
  if (Node* n = base->FindPath(path)) return n;
  if (path.find('/') == std::string_view::npos) return base->Find(path);
  return nullptr;
}

// Callers pass two digits, which keeps the result within 0 to 1: "80" is 128, giving about 0.502.
// A bad digit returns false with out unchanged.
bool ParseHex(std::string_view s, float& out) {
  unsigned v = 0;
  for (char ch : s) {
    v <<= 4;
    if (ch >= '0' && ch <= '9')
      v |= static_cast<unsigned>(ch - '0');
    else if (ch >= 'a' && ch <= 'f')
      v |= static_cast<unsigned>(ch - 'a' + 10);
    else if (ch >= 'A' && ch <= 'F')
      v |= static_cast<unsigned>(ch - 'A' + 10);
    else
      return false;
  }
  out = static_cast<float>(v) / 255.0f;
  return true;
}

// Takes a hex string or a list of 3 or 4 numbers, with alpha 1 when it is not given. Listed
// numbers are used as they are, not divided by 255, so white is [1, 1, 1]. The colour is put
// together aside and out is written only when every part was good.
bool ParseColor(const json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    Color c;
    std::string_view v(s);
    if (!ParseHex(v.substr(1, 2), c.r) || !ParseHex(v.substr(3, 2), c.g) || !ParseHex(v.substr(5, 2), c.b)) return false;
    c.a = 1;
    if (s.size() == 9 && !ParseHex(v.substr(7, 2), c.a)) return false;
    out = c;
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  return false;
}

// On failure out keeps its old value, which lets callers pass a field that already holds its
// default.
bool ParseVec2(const json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

}  // namespace

// --- FieldReader

FieldReader::FieldReader(const json& object, std::string where, SceneHost* host, Node* node, Node* templateRoot)
    : object_(object), where_(std::move(where)), host_(host), node_(node), templateRoot_(templateRoot) {}

Engine* FieldReader::GetEngine() const { return host_ ? &host_->GetEngine() : nullptr; }

FieldReader::~FieldReader() = default;

// Does not count the key as read: a field that is only tested here still shows up in UnreadKeys.
bool FieldReader::Has(const char* key) const { return object_.is_object() && object_.contains(key); }

// Marks the key as read even if its value then proves to be of the wrong type, so a bad field is
// reported once as an error and not again as unknown. The pointer leads into object_, which the
// reader only refers to, so the JSON must outlive both.
const json* FieldReader::Lookup(const char* key) {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  read_.insert(key);
  return &*it;
}

// Nothing is thrown and reading goes on, so one attempt can log several bad fields. The flag is
// never cleared; Instantiate checks it once the factory is done.
void FieldReader::Fail(const std::string& message) {
  Log::Error(where_ + ": " + message);
  failed_ = true;
}

void FieldReader::TypeError(const char* key, const char* expected) {
  Fail(std::string("field \"") + key + "\": expected " + expected);
}

void FieldReader::Read(const char* key, float& out) {
  if (const json* j = Lookup(key)) {
    // Whole numbers pass here too, while the int version below refuses 3.0.
    if (j->is_number())
      out = j->get<float>();
    else
      TypeError(key, "a number");
  }
}

void FieldReader::Read(const char* key, int& out) {
  if (const json* j = Lookup(key)) {
    if (j->is_number_integer())
      out = j->get<int>();
    else
      TypeError(key, "an integer");
  }
}

void FieldReader::Read(const char* key, bool& out) {
  if (const json* j = Lookup(key)) {
    if (j->is_boolean())
      out = j->get<bool>();
    else
      TypeError(key, "true or false");
  }
}

void FieldReader::Read(const char* key, std::string& out) {
  if (const json* j = Lookup(key)) {
    if (!j->is_string()) return TypeError(key, "a string");
    // Measured in UTF-8 bytes, not characters: the limit is 16384 bytes, which is fewer characters
    // when the text is Chinese.
    const auto& text = j->get_ref<const std::string&>();
    // A label of megabytes would cost a frame its whole budget to lay out.
    if (text.size() > kMaxTextBytes)
      return Fail(std::string("field \"") + key + "\": " + std::to_string(text.size()) + " bytes long, more than " +
                  std::to_string(kMaxTextBytes));
    out = text;
  }
}

void FieldReader::Read(const char* key, Vec2& out) {
  if (const json* j = Lookup(key))
    if (!ParseVec2(*j, out)) TypeError(key, "[x, y]");
}

void FieldReader::Read(const char* key, Color& out) {
  if (const json* j = Lookup(key))
    if (!ParseColor(*j, out)) TypeError(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void FieldReader::Read(const char* key, std::vector<int>& out) {
  const json* j = Lookup(key);
  if (!j) return;
  if (!j->is_array()) return TypeError(key, "a list of integers");
  // Filled aside, so that a bad element halfway leaves out as it was and not half replaced. The
  // string list below does the same.
  std::vector<int> v;
  for (auto& e : *j) {
    if (!e.is_number_integer()) return TypeError(key, "a list of integers");
    v.push_back(e.get<int>());
  }
  out = std::move(v);
}

void FieldReader::Read(const char* key, std::vector<std::string>& out) {
  const json* j = Lookup(key);
  if (!j) return;
  if (!j->is_array()) return TypeError(key, "a list of strings");
  std::vector<std::string> v;
  for (auto& e : *j) {
    if (!e.is_string()) return TypeError(key, "a list of strings");
    v.push_back(e.get<std::string>());
  }
  out = std::move(v);
}

void FieldReader::ReadSprite(const char* key, std::shared_ptr<const Sprite>& out) {
  const json* j = Lookup(key);
  if (!j) return;
  // An explicit null clears a sprite, unlike a missing key, which keeps the one already there.
  if (j->is_null()) {
    out.reset();
    return;
  }
  // A value that is not a string becomes an empty one, which has no slash and so ends in the same
  // type error as a malformed name.
  std::string s = j->is_string() ? j->get<std::string>() : std::string();
  size_t slash = s.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == s.size())
    return TypeError(key, "a sprite \"Atlas/name\"");
  // Splits at the first slash, so "Icons/ui/sword" is the atlas "Icons" and the name "ui/sword".
  std::string atlas = s.substr(0, slash), name = s.substr(slash + 1);
  if (AssetLoader* assets = host_ ? host_->Assets() : nullptr) {
    out = assets->LoadSprite(atlas, name);  // a miss is the loader's to log
  } else {
    // No asset folder (small tests): keep the name so code can still read it.
    auto sp = std::make_shared<Sprite>();
    sp->atlas = atlas;
    sp->name = name;
    out = sp;
  }
}

void FieldReader::ReadNode(const char* key, NodeRef& out) {
  const json* j = Lookup(key);
  if (!j) return;
  if (!j->is_string()) return TypeError(key, "a node path");
  std::string path = j->get<std::string>();
  // The component's own node is searched before the whole template, so a name used in several
  // places resolves to the nearest owner's child first. Instantiate creates components after all
  // nodes, which is why a path may name a node that comes later in the JSON.
  Node* n = LookUnder(node_, path);
  if (!n) n = LookUnder(templateRoot_, path);
  if (!n) return Fail(std::string("field \"") + key + "\": node \"" + path + "\" not found");
  out = NodeRef(n);
}

// Text must match a name exactly, including case. An index out of range and a value of another
// type both fall through to the error that lists the names, with out unchanged.
void FieldReader::ReadEnum(const char* key, int& out, const std::vector<std::string_view>& names) {
  const json* j = Lookup(key);
  if (!j) return;
  if (j->is_number_integer()) {
    int v = j->get<int>();
    if (v >= 0 && v < static_cast<int>(names.size())) {
      out = v;
      return;
    }
  } else if (j->is_string()) {
    std::string s = j->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        out = static_cast<int>(i);
        return;
      }
  }
  std::string list;
  for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  Fail(std::string("field \"") + key + "\": expected one of " + list);
}

// Only meaningful after the factory has run and "enabled" has been read; called earlier, it would
// report valid fields.
std::vector<std::string> FieldReader::UnreadKeys() const {
  std::vector<std::string> out;
  if (!object_.is_object()) return out;
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (it.key() != "type" && !read_.count(it.key())) out.push_back(it.key());
  return out;
}

// --- engine widgets

namespace {

void ReadGraphic(FieldReader& r, Graphic& g) {
  r.Read("color", g.color);
  r.Read("raycastTarget", g.raycastTarget);
}

// The position in names is cast straight to E, so the list must follow the enumerators' values:
// reordering either side changes what templates mean. Starting from the current value keeps the
// default when the key is missing.
template <class E>
void ReadEnumAs(FieldReader& r, const char* key, E& out, const std::vector<std::string_view>& names) {
  int v = static_cast<int>(out);
  r.ReadEnum(key, v, names);
  out = static_cast<E>(v);
}

void RegisterWidgets(TemplateRegistry& reg) {
  reg.Register("Image", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Image>();
    ReadGraphic(r, *c);
    r.ReadSprite("sprite", c->sprite);
    ReadEnumAs(r, "fillMethod", c->fillMethod, {"None", "Horizontal", "Vertical", "Radial360"});
    r.Read("fillAmount", c->fillAmount);
    r.Read("fillOrigin", c->fillOrigin);
    r.Read("fillClockwise", c->fillClockwise);
    r.Read("preserveAspect", c->preserveAspect);
    // Overrides the node's "size", since components are created after Build has set it. The
    // anchoredPosition of child nodes was worked out before this, from the size in the JSON.
    bool native = false;
    r.Read("nativeSize", native);
    if (native && c->sprite && r.GetNode())
      r.GetNode()->size = {static_cast<float>(c->sprite->width), static_cast<float>(c->sprite->height)};
    return c;
  });
  reg.Register("Text", [](FieldReader& r) -> std::unique_ptr<Component> {
    // The text stays as written here; Instantiate passes it to KeyText once "translate" has been
    // read too.
    auto c = std::make_unique<Text>();
    ReadGraphic(r, *c);
    r.Read("text", c->text);
    r.Read("fontSize", c->fontSize);
    ReadEnumAs(r, "alignment", c->alignment,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"});
    r.Read("richText", c->richText);
    r.Read("lineSpacing", c->lineSpacing);
    r.Read("bold", c->bold);
    r.Read("vertical", c->vertical);
    r.Read("visibleCharacters", c->visibleCharacters);
    r.Read("readingScale", c->readingScale);
    r.Read("translate", c->translate);
    return c;
  });
  reg.Register("RawImage", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<RawImage>();
    ReadGraphic(r, *c);
    r.ReadNode("source", c->source);
    r.Read("live", c->live);
    return c;
  });
  reg.Register("Button", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Button>();
    r.Read("interactable", c->interactable);
    return c;
  });
  reg.Register("Toggle", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<Toggle>();
    r.Read("interactable", c->interactable);
    r.ReadNode("checkmark", c->checkmark);
    // Applied through SetIsOn after the checkmark is bound, so that node is already known when the
    // state is set. A template without "isOn" starts off.
    bool on = false;
    r.Read("isOn", on);
    c->SetIsOn(on, false);
    return c;
  });
  reg.Register<RectMask>("RectMask");
  reg.Register("CanvasGroup", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<CanvasGroup>();
    r.Read("alpha", c->alpha);
    r.Read("interactable", c->interactable);
    r.Read("blocksRaycasts", c->blocksRaycasts);
    return c;
  });
  // Fills only the layout settings. The list has a count of 0 and no factory until code calls
  // InitListView, so a template alone shows no rows.
  reg.Register("ScrollList", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ScrollList>();
    ReadEnumAs(r, "direction", c->direction, {"Vertical", "Horizontal"});
    r.Read("itemSize", c->itemSize);
    r.Read("spacing", c->spacing);
    r.Read("padding", c->padding);
    r.Read("itemTemplate", c->itemTemplate);
    return c;
  });
  reg.Register("WheelList", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<WheelList>();
    ReadEnumAs(r, "direction", c->direction, {"Vertical", "Horizontal"});
    r.Read("itemSize", c->itemSize);
    r.Read("snapDuration", c->snapDuration);
    r.Read("itemTemplate", c->itemTemplate);
    return c;
  });
  ParticleEmitter::Register(reg);
}

// Work left for the second pass. Both pointers are borrowed, node from the tree being built and
// list from the JSON, so neither may go away before Instantiate has gone through the queue.
struct PendingComponents {
  Node* node;
  const json* list;
  std::string path;
};

// The node pass of Instantiate. It keeps references to the name and the queue, so it must not
// outlive them.
class Builder {
 public:
  Builder(const std::string& name, std::vector<PendingComponents>& pending) : name_(name), pending_(pending) {}

  // Returns null after logging, and a null child makes each caller up the tree return null as
  // well, freeing what was built. Queue entries may then point at freed nodes, so the queue must
  // not be used after a failure. The root is depth 1: level 64 still builds and 65 is refused.
  std::unique_ptr<Node> Build(const json& j, Node* parent, const std::string& parentPath, int depth = 1) {
    if (depth > kMaxNodeDepth) {
      Error(parentPath, "nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
      return nullptr;
    }
    if (!j.is_object()) {
      Error(parentPath.empty() ? "(root)" : parentPath + "/?", "a node must be a JSON object");
      return nullptr;
    }
    std::string nodeName = "Node";
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) {
        Error(parentPath + "/?", "\"name\" must be a string");
        return nullptr;
      }
      nodeName = it->get<std::string>();
    }
    std::string path = parentPath.empty() ? nodeName : parentPath + "/" + nodeName;
    auto node = std::make_unique<Node>(nodeName);
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      bool ok = true;
      if (key == "name" || key == "children" || key == "components") continue;
      // The comma expression calls SetActive only for a boolean and then yields true; any other
      // type leaves ok false.
      if (key == "active")
        ok = v.is_boolean() && (node->SetActive(v.get<bool>()), true);
      else if (key == "position")
        ok = ParseVec2(v, node->localPosition);
      else if (key == "anchor")
        ok = ParseVec2(v, node->anchor);
      else if (key == "size")
        ok = ParseVec2(v, node->size);
      else if (key == "pivot")
        ok = ParseVec2(v, node->pivot);
      else if (key == "scale") {
        // A single number scales both axes: 2 means {2, 2}.
        if (v.is_number())
          node->scale = {v.get<float>(), v.get<float>()};
        else
          ok = ParseVec2(v, node->scale);
      } else if (key == "rotation") {
        ok = v.is_number();
        if (ok) node->rotation = v.get<float>();
      } else if (key == "anchoredPosition") {
        continue;  // needs the parent's rectangle; applied below
      } else {
        // An unknown key only warns, while a known key with a bad value fails the template.
        Log::Warning("template \"" + name_ + "\": node \"" + path + "\": unknown key \"" + key + "\" ignored");
        continue;
      }
      if (!ok) {
        Error(path, "bad value for \"" + key + "\"");
        return nullptr;
      }
    }
    // Done after the loop so that this node's anchor is known whatever the order of the keys. It
    // replaces "position" when both are given.
    if (auto it = j.find("anchoredPosition"); it != j.end()) {
      Vec2 p;
      if (!ParseVec2(*it, p)) {
        Error(path, "bad value for \"anchoredPosition\"");
        return nullptr;
      }
      node->localPosition = p;
      // Moves from the parent's pivot to the anchor point. With anchor x 1, parent pivot x 0.5 and
      // parent width 400 the shift is 200, so an anchoredPosition x of -20 ends at 180. The root
      // uses the parent it will get, though it is not attached to it yet.
      if (parent)
        node->localPosition += Vec2{(node->anchor.x - parent->pivot.x) * parent->size.x,
                                    (node->anchor.y - parent->pivot.y) * parent->size.y};
    }
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) {
        Error(path, "\"components\" must be a list");
        return nullptr;
      }
      // Queued before the children are visited, so components are later created parent first.
      pending_.push_back({node.get(), &*it, path});
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) {
        Error(path, "\"children\" must be a list");
        return nullptr;
      }
      // Children come last because their anchoredPosition needs this node's size and pivot in
      // place.
      for (auto& ch : *it) {
        auto child = Build(ch, node.get(), path, depth + 1);
        if (!child) return nullptr;
        node->AddChild(std::move(child));
      }
    }
    return node;
  }

 private:
  void Error(const std::string& path, const std::string& what) {
    Log::Error("template \"" + name_ + "\": node \"" + path + "\": " + what);
  }
  const std::string& name_;
  std::vector<PendingComponents>& pending_;
};

}  // namespace

// --- TemplateRegistry

TemplateRegistry::TemplateRegistry(SceneHost& host) : host_(host) { RegisterWidgets(*this); }

TemplateRegistry::~TemplateRegistry() = default;

void TemplateRegistry::Register(const std::string& type, Factory factory) { factories_[type] = std::move(factory); }

// The map's transparent comparator lets a string_view be looked up without building a string.
bool TemplateRegistry::IsRegistered(std::string_view type) const { return factories_.find(type) != factories_.end(); }

std::vector<std::string> TemplateRegistry::Types() const {
  std::vector<std::string> out;
  for (auto& [k, v] : factories_) out.push_back(k);
  return out;
}

// Stores a copy in a new shared object instead of writing over the old one, so an instantiation
// that still holds the earlier tree can finish with it.
void TemplateRegistry::AddInline(const std::string& name, const json& tree) {
  inline_[name] = std::make_shared<const json>(tree);
}

// Inline trees come first, so one can stand in for an asset of the same name, and they work
// without an asset loader.
Node* TemplateRegistry::Instantiate(const std::string& name, Node* parent) {
  if (auto it = inline_.find(name); it != inline_.end()) {
    auto keep = it->second;  // an Awake may replace the entry
    return Instantiate(*keep, parent, name);
  }
  AssetLoader* assets = host_.Assets();
  if (!assets) {
    Log::Error("template \"" + name + "\": no asset loader to read it from");
    return nullptr;
  }
  auto tree = assets->LoadTemplate(name);
  if (!tree) {
    Log::Error("template \"" + name + "\" not found");
    return nullptr;
  }
  return Instantiate(*tree, parent, name);
}

Node* TemplateRegistry::Instantiate(const json& tree, Node* parent, const std::string& name) {
  // A null parent means the host's root. A destroyed parent is refused, as a tree cannot usefully
  // be added to a node on its way out.
  if (!parent) parent = &host_.Root();
  if (parent->IsDestroyed()) {
    Log::Error("template \"" + name + "\": the parent \"" + parent->PathFromRoot() + "\" is destroyed");
    return nullptr;
  }

  // 0. a template may hold slots and lists that place other templates, but
  // never itself, directly or through others: that would recurse until the
  // stack ran out. The copies above the parent say what is being built.
  std::vector<const std::string*> outer;
  // Collected from the nearest template outwards; chain() walks it backwards so that messages read
  // from the outermost in, such as "A > B > A".
  for (const Node* n = parent; n; n = n->Parent())
    if (!n->templateName_.empty()) outer.push_back(&n->templateName_);
  auto chain = [&] {
    std::string s;
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) s += **it + " > ";
    return s + name;
  };
  // Templates are compared by name only, so a tree passed in as JSON needs a name of its own when
  // it is placed inside another such tree.
  for (const std::string* o : outer)
    if (*o == name) {
      Log::Error("template \"" + name + "\": includes itself (" + chain() + ") at \"" + parent->PathFromRoot() + "\"");
      return nullptr;
    }
  // With 15 templates above, this one becomes the 16th and is allowed; with 16 above it is
  // refused.
  if (static_cast<int>(outer.size()) >= kMaxTemplateNesting) {
    Log::Error("template \"" + name + "\": templates nested deeper than " + std::to_string(kMaxTemplateNesting) + " (" +
               chain() + ")");
    return nullptr;
  }

  // 1. every node
  std::vector<PendingComponents> pending;
  Builder builder(name, pending);
  std::unique_ptr<Node> root = builder.Build(tree, parent, "");
  if (!root) return nullptr;
  // Must be set before the tree is attached: an Awake that places another template walks up
  // through this node, and the check for a template that includes itself relies on finding the
  // name.
  root->templateName_ = name;

  // 2. every component, with its fields (node paths can see the whole tree)
  for (auto& p : pending) {
    for (auto& obj : *p.list) {
      std::string where = "template \"" + name + "\": node \"" + p.path + "\"";
      if (!obj.is_object() || !obj.contains("type") || !obj["type"].is_string()) {
        Log::Error(where + ": a component needs a \"type\" name");
        return nullptr;
      }
      std::string type = obj["type"].get<std::string>();
      auto f = factories_.find(type);
      if (f == factories_.end()) {
        Log::Error(where + ": unknown component type \"" + type + "\"");
        return nullptr;
      }
      // A new reader for each component, so the failed flag and the list of read keys start empty.
      // The root goes in as the second place to search for node paths.
      FieldReader reader(obj, where + ": " + type, &host_, p.node, root.get());
      std::unique_ptr<Component> c;
      // An exception from a factory, such as a JSON conversion error, becomes an ordinary failure
      // of this template and does not reach the caller.
      try {
        c = f->second(reader);
      } catch (const std::exception& e) {
        reader.Fail(std::string("reading fields threw: ") + e.what());
      }
      // Read here for every type, so factories need not handle it. It has to come before
      // UnreadKeys, which would otherwise report it as unknown.
      bool enabled = true;
      reader.Read("enabled", enabled);
      if (reader.Failed() || !c) {
        // Logged only when the reader has not failed, since a failure was already reported in
        // detail.
        if (!reader.Failed()) Log::Error(where + ": " + type + ": the factory made nothing");
        return nullptr;  // the tree is freed with nothing awoken
      }
      for (auto& k : reader.UnreadKeys())
        Log::Warning(where + ": " + type + ": unknown field \"" + k + "\" ignored");
      c->enabled = enabled;
      // After the factory, because it needs the "translate" field, and before the tree is
      // attached, so that Awake already finds the translated text.
      if (auto* text = dynamic_cast<Text*>(c.get())) KeyText(*text, name, p.path);
      p.node->AttachComponent(std::move(c));
    }
  }

  // 3. attach: Awake for all, in tree order, inside a scope that records
  // binding errors.
  detail::TemplateScope scope{name, root.get(), false, detail::g_scope};
  detail::g_scope = &scope;
  Node* raw = parent->AddChild(std::move(root));
  // Restored before any return below; otherwise g_scope would point at a dead stack frame.
  detail::g_scope = scope.outer;
  if (!raw) return nullptr;
  // Set through CurrentTemplateScope while Awake runs, when the tree is already attached; that is
  // why it has to be taken out again here, unlike in the earlier failures.
  if (scope.failed) {
    // Take it out again at once: OnDestroy for what had Awake, then freed.
    if (raw->Parent()) {
      // Detaching hands ownership back, so the tree is freed at the end of this block, after
      // MarkDestroyed.
      std::unique_ptr<Node> owned = raw->DetachFromParent();
      owned->MarkDestroyed();
    }
    return nullptr;
  }
  // An Awake may have destroyed the new root itself; the caller then gets nullptr and not a node
  // that is about to go.
  return raw->IsDestroyed() ? nullptr : raw;
}

}  // namespace yh
