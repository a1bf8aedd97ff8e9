// The one panel table, the panel templates on disk and the mini-game and
// story sources must name the same set of panels: a panel whose template or
// row is missing cannot be opened, and a template or source that no row
// names is dead. Panels still to come are listed once, below; the list
// shrinks as they land.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"
#include "content/PanelRows.h"
#include "engine/scene/Template.h"
#include "minigames/MiniGameComponents.h"
#include "stage/GamePanel.h"

namespace yh::test {
namespace {

namespace fs = std::filesystem;

// Template names of table rows whose panel is not built yet (the rows whose
// unit column says Planned).
#define YH_PLANNED_Unit(templateName)
#define YH_PLANNED_Story(templateName)
#define YH_PLANNED_Planned(templateName) templateName,
#define YH_PLANNED(value, name, templateName, hint, chapter, opens, setter, unit) YH_PLANNED_##unit(templateName)
const std::set<std::string> kNotYetBuilt = {YH_PANEL_ROWS(YH_PLANNED)};
#undef YH_PLANNED

// Template names of the rows whose components a mini-game unit registers.
#define YH_UNIT_Unit(templateName) templateName,
#define YH_UNIT_Story(templateName)
#define YH_UNIT_Planned(templateName)
#define YH_UNIT(value, name, templateName, hint, chapter, opens, setter, unit) YH_UNIT_##unit(templateName)
const std::set<std::string> kUnitRows = {YH_PANEL_ROWS(YH_UNIT)};
#undef YH_UNIT

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kRepo = YOUHE_SOURCE_DIR;

// Template name -> the component types on its root node.
std::map<std::string, std::set<std::string>> TemplatesOnDisk() {
  std::map<std::string, std::set<std::string>> out;
  for (const auto& e : fs::directory_iterator(kRepo / "assets/templates")) {
    if (e.path().extension() != ".json") continue;
    auto j = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
    auto& types = out[e.path().stem().string()];
    if (j.is_object() && j.contains("components") && j["components"].is_array())
      for (const auto& c : j["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"].get<std::string>());
  }
  return out;
}

// Component type names the sources of a folder register.
std::set<std::string> RegisteredIn(const char* folder) {
  std::set<std::string> out;
  const std::regex reg(R"re(Register(?:<\w+>)?\(\s*"(\w+)")re");
  for (const auto& e : fs::directory_iterator(kRepo / "src" / folder)) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = ReadText(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), reg), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

// The mini-game panel classes: what derives from the panel bases.
std::set<std::string> MiniGamePanelClasses() {
  std::set<std::string> out;
  const std::regex decl(R"re(class (\w+)\s*(?:final\s*)?:\s*public PanelBase\b)re");
  for (const auto& e : fs::directory_iterator(kRepo / "src/minigames")) {
    if (e.path().extension() != ".h") continue;
    const std::string text = ReadText(e.path());
    for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

TEST(PanelTable, RowsTemplatesAndSourcesNameTheSamePanels) {
  const auto templates = TemplatesOnDisk();
  std::set<std::string> registered = RegisteredIn("minigames");
  const auto story = RegisteredIn("story");
  registered.insert(story.begin(), story.end());
  const std::string gameScene = ReadText(kRepo / "assets/templates/Game.json");
  RunnerGame g;
  TemplateRegistry fromRows(g.h.GetEngine());
  RegisterMiniGameComponents(fromRows);

  std::set<std::string> rowTemplates;
  for (int i = 0; i < kGamePanelCount; ++i) {
    const PanelRow& row = PanelRows()[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(row.value), i + 1) << "rows are in value order";
    EXPECT_EQ(GamePanelName(i + 1), row.name);
    rowTemplates.insert(row.templateName);
    const bool notYet = kNotYetBuilt.count(row.templateName) != 0;
    // The television is a copy of a switched-off scene node, made from the
    // template of the same name.
    if (row.special == PanelSpecial::SceneCopy) {
      EXPECT_NE(gameScene.find(std::string("\"") + row.templateName + "\""), std::string::npos)
          << "the Game scene has no " << row.templateName << " node";
    }
    auto t = templates.find(row.templateName);
    if (notYet) {
      EXPECT_EQ(t, templates.end()) << row.templateName << " has landed: its row's unit column must say Unit";
      continue;
    }
    ASSERT_NE(t, templates.end()) << "no template " << row.templateName << ".json";
    bool hasPanel = false;
    for (const auto& type : t->second) hasPanel = hasPanel || registered.count(type);
    EXPECT_TRUE(hasPanel) << row.templateName << "'s root component is registered by no mini-game or story source";
    // A Unit row's unit is registered through the row, and only through it.
    if (kUnitRows.count(row.templateName)) {
      bool byRow = false;
      for (const auto& type : t->second) byRow = byRow || fromRows.IsRegistered(type);
      EXPECT_TRUE(byRow) << row.templateName << "'s root component is not registered by the mini-games' registration";
    }
  }
  for (const auto& name : kNotYetBuilt) EXPECT_TRUE(rowTemplates.count(name)) << name << " is not a row of the table";

  // Every mini-game panel class is registered under its name and is the
  // root of a template the table names; no template with a panel root is
  // left out of the table.
  const auto panels = MiniGamePanelClasses();
  for (const auto& cls : panels) {
    SCOPED_TRACE(cls);
    EXPECT_TRUE(registered.count(cls)) << "the source does not register " << cls;
    std::vector<std::string> roots;
    for (const auto& [name, types] : templates)
      if (types.count(cls)) roots.push_back(name);
    ASSERT_EQ(roots.size(), 1u) << "templates with " << cls << " on the root: " << roots.size();
    EXPECT_TRUE(rowTemplates.count(roots[0])) << roots[0] << " is no row of the panel table";
  }
  for (const auto& [name, types] : templates)
    for (const auto& type : types) {
      if (story.count(type)) {
        EXPECT_TRUE(rowTemplates.count(name)) << "story template " << name << " is no row";
      }
    }
}

// Every built row's setter really opens its template over the map.
TEST(PanelTable, EveryBuiltRowOpensItsTemplate) {
  RunnerGame g;
  g.AddMap(2000);
  g.Start(2000);
  g.Run(1);
  for (int i = 0; i < kGamePanelCount; ++i) {
    const PanelRow& row = PanelRows()[i];
    if (kNotYetBuilt.count(row.templateName)) continue;
    SCOPED_TRACE(row.name);
    (g.stage->*(row.setter))();
    g.Run(0.5f);
    Node* open = g.stage->panels.gamePanel.Get();
    ASSERT_NE(open, nullptr) << "the setter opened nothing";
    EXPECT_EQ(open->Name(), row.templateName);
    EXPECT_EQ(open->Parent(), g.stage->panels.backGroundCanvas.Get());
    if (row.hint >= 0) {
      EXPECT_EQ(StageManager::Instance()->panels.gamePanelTips, row.hint);
    }
    g.stage->HideGamePanel();
    g.Run(1);
  }
}

}  // namespace
}  // namespace yh::test
