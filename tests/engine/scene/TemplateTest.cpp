/*
 * Builds node trees from JSON through the engine's template registry and checks the nodes,
 * widgets, bound pointers and log lines that result. The fixture registers two component types
 * before each test. Awake runs inside Instantiate and binds controls by path, while Start waits
 * for the next frame. The panel notes both calls in a list owned by the fixture and counts
 * OnDestroy in a global, so the failure tests can match wakes with destroys. Those tests damage
 * one good template in a single spot and expect null, a located error and an empty root. The last
 * tests cover very deep trees and templates that include themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/Widgets.h"
#include "support/Harness.h"

namespace yh {
namespace {

using nlohmann::json;

// Shared by all tests in the process, so SetUp sets it back to zero before each one.
int g_destroyed = 0;

// A game-style component: binds its controls in Awake.
class ClosePanel : public Component {
 public:
  int target = 0;
  Button* close = nullptr;
  Node* dish = nullptr;
  // Borrowed from the fixture and may be null; the factory sets it before Awake runs.
  std::vector<std::string>* order = nullptr;
  void Awake() override {
    // The pointer's type decides what is bound: a Button pointer needs a node at that path with a
    // Button on it, while the Node pointer below needs just the node. A failed bind makes the
    // whole Instantiate return null.
    Bind(close, "Close");
    Bind(dish, "Tower/Dish3");
    if (order) order->push_back("panel.Awake");
  }
  void Start() override {
    if (order) order->push_back("panel.Start");
  }
  void OnDestroy() override { ++g_destroyed; }
};

// Awakes after the panel (deeper in the tree) and checks that the panel's
// nodes and components already exist.
class SeesWholeTree : public Component {
 public:
  bool sawClose = false;
  bool selfIsDot = false;  // "." binds the component's own node
  void Awake() override {
    // This component sits on Close itself, so the name has to be found from higher up than its own
    // node.
    sawClose = FindNode("Close") && FindNode("Close")->Get<Button>();
    Button* own = nullptr;
    selfIsDot = Bind(own, ".") && own == GetNode()->Get<Button>();
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_destroyed = 0;
    // This form of Register takes a factory, because the component needs a field from the JSON and
    // the fixture's list. The form below needs only the type.
    h.GetEngine().Templates().Register("ClosePanel", [this](FieldReader& r) -> std::unique_ptr<Component> {
      auto c = std::make_unique<ClosePanel>();
      r.Read("target", c->target);
      c->order = &order;
      return c;
    });
    h.GetEngine().Templates().Register<SeesWholeTree>("SeesWholeTree");
  }
  // The broken cases reach into this tree by index: children 0 to 3 are Tower, Close, Sound and
  // Title, and component 1 of Close is the Button. Reordering anything here means updating those
  // indices too.
  static json Good() {
    return json::parse(R"({
      "name": "HanoiPanel", "size": [720, 1600],
      "components": [{"type": "ClosePanel", "target": 3}],
      "children": [
        {"name": "Tower", "position": [0, 100], "children": [
          {"name": "Dish3", "size": [80, 20], "rotation": 15,
           "components": [{"type": "Image", "sprite": "EventIcon/12", "color": "#FF000080", "fillMethod": "Radial360", "fillAmount": 0.25}]}
        ]},
        {"name": "Close", "anchor": [1, 1], "anchoredPosition": [-50, -50], "size": [80, 80],
         "components": [{"type": "Image"}, {"type": "Button", "interactable": true}, {"type": "SeesWholeTree"}]},
        {"name": "Sound", "active": false, "components": [
          {"type": "Toggle", "isOn": true, "checkmark": "Mark"}]},
        {"name": "Title", "components": [{"type": "Text", "text": "汉诺塔", "fontSize": 40, "alignment": "MiddleCenter"}],
         "children": [{"name": "Mark"}]}
      ]
    })");
  }
  // Members are destroyed in reverse order, so the list goes before the harness. A component's
  // OnDestroy must therefore not write to the list, which is why destroys are counted in the
  // global.
  test::Harness h;
  std::vector<std::string> order;
};

TEST_F(TemplateTest, BuildsNodesWidgetsAndBindsFieldsThenStartsNextFrame) {
  Node* root = h.GetEngine().Templates().Instantiate(Good(), nullptr, "HanoiPanel");
  ASSERT_NE(root, nullptr);
  auto* panel = root->Get<ClosePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->target, 3);
  EXPECT_EQ(panel->close, root->FindPath("Close")->Get<Button>());
  EXPECT_EQ(panel->dish, root->FindPath("Tower/Dish3"));
  EXPECT_TRUE(root->FindPath("Close")->Get<SeesWholeTree>()->sawClose);
  EXPECT_TRUE(root->FindPath("Close")->Get<SeesWholeTree>()->selfIsDot);

  auto* img = root->FindPath("Tower/Dish3")->Get<Image>();
  ASSERT_TRUE(img && img->sprite);
  EXPECT_EQ(img->sprite->atlas, "EventIcon");
  EXPECT_EQ(img->sprite->name, "12");
  EXPECT_EQ(img->fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
  // The last two hex digits of the colour are alpha: 80 is 128 of 255.
  EXPECT_NEAR(img->color.a, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(root->FindPath("Tower/Dish3")->rotation, 15);
  EXPECT_EQ(root->FindPath("Title")->Get<Text>()->text, "汉诺塔");
  EXPECT_EQ(root->FindPath("Title")->Get<Text>()->alignment, TextAlign::MiddleCenter);
  EXPECT_FALSE(root->FindPath("Sound")->ActiveSelf());
  auto* toggle = root->FindPath("Sound")->Get<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->checkmark.Get(), root->FindPath("Title/Mark"));  // a name, found below the template root
  Node* close = root->FindPath("Close");
  // Anchor (1, 1) is the parent's top right corner, at (360, 800) from the centre of a 720 by 1600
  // panel. The offset of -50, -50 gives (310, 750).
  EXPECT_FLOAT_EQ(close->WorldPosition().x, 310);
  EXPECT_FLOAT_EQ(close->WorldPosition().y, 750);

  EXPECT_EQ(order, (std::vector<std::string>{"panel.Awake"}));
  h.Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"panel.Awake", "panel.Start"}));
  EXPECT_EQ(h.Log().Count(LogLevel::Error), 0);
  EXPECT_TRUE(h.Tap("HanoiPanel/Close"));
}

TEST_F(TemplateTest, UnknownKeysAreWarnedAboutNotFatal) {
  // One misspelt key is on the node and one on the component; they are reported with different
  // wording, "key" and "field".
  json t = json::parse(R"({"name": "P", "colour": "#fff", "components": [{"type": "Image", "fillAmout": 0.5}]})");
  ASSERT_NE(h.GetEngine().Templates().Instantiate(t, nullptr, "P"), nullptr);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "unknown key \"colour\""));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "unknown field \"fillAmout\""));
}

struct Broken {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* message;  // the located error line
};

// TemplateTest already derives from the gtest Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class BrokenTemplates : public TemplateTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenTemplates, FailWithALocatedMessageAndLeaveNothingBehind) {
  json t = Good();
  GetParam().breakIt(t);
  Node* n = h.GetEngine().Templates().Instantiate(t, nullptr, "HanoiPanel");
  EXPECT_EQ(n, nullptr);
  // The lambda lists the whole log, but gtest evaluates it only when the expectation fails.
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, GetParam().message)) << [&] {
    std::string all;
    for (auto& l : h.Log().Lines()) all += l.text + "\n";
    return all;
  }();
  EXPECT_EQ(h.Root().ChildCount(), 0);
  // Whatever had Awake also had OnDestroy; nothing starts later.
  EXPECT_EQ(g_destroyed, static_cast<int>(std::count(order.begin(), order.end(), "panel.Awake")));
  // Runs frames so that a Start still queued for a discarded component would show up in the list.
  h.Advance(0.1f);
  EXPECT_EQ(std::count(order.begin(), order.end(), "panel.Start"), 0);
}

// Errors found while building give the path with the template's root name, as in
// HanoiPanel/Tower/Dish3. Failed binds quote the path as passed to Bind, as in Tower/Dish3. A
// child that is not an object has no name, so its path ends in a question mark. The case names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Template, BrokenTemplates,
    ::testing::Values(
        Broken{"MissingBoundNode", [](json& t) { t["children"][0]["children"][0]["name"] = "Dish2"; },
               "template \"HanoiPanel\": node \"Tower/Dish3\" not found"},
        Broken{"BoundNodeLacksComponent", [](json& t) { t["children"][1]["components"].erase(1); },
               "template \"HanoiPanel\": node \"Close\" has no Button"},
        Broken{"UnknownComponent", [](json& t) { t["children"][3]["components"][0]["type"] = "Txet"; },
               "template \"HanoiPanel\": node \"HanoiPanel/Title\": unknown component type \"Txet\""},
        Broken{"BadFieldType", [](json& t) { t["children"][0]["children"][0]["components"][0]["fillAmount"] = "full"; },
               "node \"HanoiPanel/Tower/Dish3\": Image: field \"fillAmount\": expected a number"},
        Broken{"BadEnum", [](json& t) { t["children"][0]["children"][0]["components"][0]["fillMethod"] = "Spiral"; },
               "field \"fillMethod\": expected one of None, Horizontal, Vertical, Radial360"},
        Broken{"BadColour", [](json& t) { t["children"][3]["components"][0]["color"] = "#12"; },
               "node \"HanoiPanel/Title\": Text: field \"color\""},
        Broken{"CheckmarkPathMissing", [](json& t) { t["children"][2]["components"][0]["checkmark"] = "Nowhere"; },
               "Toggle: field \"checkmark\": node \"Nowhere\" not found"},
        Broken{"GameFieldType", [](json& t) { t["components"][0]["target"] = 2.5; },
               "ClosePanel: field \"target\": expected an integer"},
        Broken{"BadNodeValue", [](json& t) { t["children"][0]["position"] = "up"; },
               "node \"HanoiPanel/Tower\": bad value for \"position\""},
        Broken{"ChildNotAnObject", [](json& t) { t["children"][0]["children"].push_back(7); },
               "node \"HanoiPanel/Tower/?\": a node must be a JSON object"},
        Broken{"TextOfMegabytes", [](json& t) { t["children"][3]["components"][0]["text"] = std::string(2000000, 'x'); },
               "node \"HanoiPanel/Title\": Text: field \"text\": 2000000 bytes long, more than 16384"},
        Broken{"ComponentWithoutType", [](json& t) { t["children"][1]["components"].push_back(json::object()); },
               "node \"HanoiPanel/Close\": a component needs a \"type\" name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTest, ByNameUsesInlineTemplatesAndReportsMissingOnes) {
  EXPECT_EQ(h.GetEngine().Templates().Instantiate("Nothing", nullptr), nullptr);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "template \"Nothing\""));
  h.GetEngine().Templates().AddInline("Row", json::parse(R"({"name": "Row", "components": [{"type": "Image"}]})"));
  Node* a = h.GetEngine().Templates().Instantiate("Row", nullptr);
  Node* b = h.GetEngine().Templates().Instantiate("Row", nullptr);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(h.Root().ChildCount(), 2);
}

// Places another template under its node when it wakes, the way the game's
// slots and list rows do.
class PlacesTemplate : public Component {
 public:
  std::string name;
  // Runs while the outer Instantiate is still under way, which is how one template comes to
  // include another. The result is ignored, so a refused inner template leaves this node without
  // the child.
  void Awake() override { GetEngine()->Templates().Instantiate(name, GetNode()); }
};

TEST_F(TemplateTest, ADeepTreeIsRefusedWithALocatedErrorNotAStackOverflow) {
  json t = json::parse(R"({"name": "N0"})");
  json* at = &t;
  // Built with a loop and a pointer to the deepest node. Only that node is changed in each round,
  // so the pointer into the tree stays valid.
  for (int i = 1; i < 20000; ++i) {
    (*at)["children"] = json::array({json{{"name", "N" + std::to_string(i)}}});
    at = &(*at)["children"][0];
  }
  EXPECT_EQ(h.GetEngine().Templates().Instantiate(t, nullptr, "Deep"), nullptr);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "template \"Deep\": node \"N0/N1/N2/N3"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "nested deeper than"));
  EXPECT_EQ(h.Root().ChildCount(), 0);
}

TEST_F(TemplateTest, ATemplateThatIncludesItselfIsRefusedAtTheInclusion) {
  auto& reg = h.GetEngine().Templates();
  reg.Register("PlacesTemplate", [](FieldReader& r) -> std::unique_ptr<Component> {
    auto c = std::make_unique<PlacesTemplate>();
    r.Read("template", c->name);
    return c;
  });
  // Makes a template with a single child, Slot, whose component places the other template under
  // itself.
  auto slot = [](const char* self, const char* other) {
    return json{{"name", self},
                {"children", json::array({json{{"name", "Slot"},
                                               {"components", json::array({json{{"type", "PlacesTemplate"},
                                                                                {"template", other}}})}}})}};
  };
  reg.AddInline("Self", slot("Self", "Self"));
  reg.AddInline("A", slot("A", "B"));
  reg.AddInline("B", slot("B", "A"));
  reg.AddInline("Leaf", json{{"name", "Leaf"}});
  reg.AddInline("Ok", slot("Ok", "Leaf"));

  struct Case {
    const char* name;
    const char* message;
  };
  // The chain in brackets lists the templates being built, ending with the repeated one. The path
  // after it is the slot where the repeat was asked for: A stands, B stands in its slot, and the
  // second A is refused at A/Slot/B/Slot.
  for (Case c : {Case{"Self", "template \"Self\": includes itself (Self > Self) at \"Self/Slot\""},
                 Case{"A", "template \"A\": includes itself (A > B > A) at \"A/Slot/B/Slot\""}}) {
    SCOPED_TRACE(c.name);
    h.Log().Clear();
    Node* n = reg.Instantiate(c.name, nullptr);
    ASSERT_NE(n, nullptr);  // the outer copy stands; only the repeat is refused
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, c.message));
    h.GetEngine().Destroy(n);
    h.Frame();
  }
  h.Log().Clear();
  // Nesting alone is allowed: Ok places Leaf, and no name comes up twice in the chain.
  Node* ok = reg.Instantiate("Ok", nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->FindPath("Slot/Leaf"), nullptr);
  EXPECT_FALSE(h.Log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace yh
