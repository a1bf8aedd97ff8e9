// Every fixed text in the shipped templates that has room for one line only
// stays on one line with the game's font: a word that wraps in a one-line
// box ("债……" on the diary page) spills out of its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Widgets.h"
#include "engine/sdl/SdlFont.h"
#include "engine/text/TextLayout.h"

namespace yh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

void Walk(const Json& node, const std::string& path, const FontMetrics& font, std::vector<std::string>& bad) {
  const std::string here = path + "/" + node.value("name", std::string("?"));
  if (node.contains("components") && node.contains("size"))
    for (const Json& c : node["components"]) {
      if (c.value("type", "") != "Text") continue;
      const std::string text = c.value("text", std::string());
      if (text.empty() || text.find('\n') != std::string::npos || c.value("richText", true) == false) continue;
      TextSettings st;
      st.width = node["size"][0].get<float>();
      st.height = node["size"][1].get<float>();
      st.fontSize = c.value("fontSize", 32.0f);
      st.lineSpacing = c.value("lineSpacing", 1.0f);
      st.bold = c.value("bold", false);
      if (c.value("vertical", false) || st.width <= 0) continue;
      // Room for one line only: a second would fall outside the box.
      if (st.height >= 2 * font.LineHeight(st.fontSize) * st.lineSpacing) continue;
      const auto r = LayoutText(text, st, font);
      if (r.lines.size() > 1) bad.push_back(here + ": \"" + text + "\" takes " + std::to_string(r.lines.size()) + " lines");
    }
  if (node.contains("children"))
    for (const Json& ch : node["children"]) Walk(ch, here, font, bad);
}

TEST(TemplateText, OneLineBoxesHoldTheirTextOnOneLine) {
  auto font = SdlFont::Open(std::string(YOUHE_SOURCE_DIR) + "/assets");
  if (!font->IsOpen()) GTEST_SKIP() << "no CJK font installed";
  std::vector<std::string> bad;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(YOUHE_SOURCE_DIR) / "assets/templates")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    Walk(Json::parse(in), entry.path().stem().string(), *font, bad);
    ++files;
  }
  EXPECT_GT(files, 10);
  for (const auto& b : bad) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace yh
