// The stage's panel table and the code's panel list (which the content
// checker holds the assets to) must describe the same panels under the same
// numbers; numbers outside the enumeration find no row in either. (The rows
// against the templates and sources on disk: PanelTableTest.cpp.)
#include <gtest/gtest.h>

#include "content/CodeConstants.h"
#include "stage/GamePanel.h"

namespace yh::test {
namespace {

TEST(PanelTable, EveryValueFindsTheSameRowInTheStageAndTheCodeLists) {
  for (int v = 1; v <= kGamePanelCount; ++v) {
    SCOPED_TRACE(v);
    const PanelRow* row = FindPanelRow(v);
    const code::PanelInfo* info = code::FindPanel(v);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(row, &PanelRows()[v - 1]);
    EXPECT_EQ(static_cast<int>(row->value), v);
    EXPECT_STREQ(row->name, info->name);
    EXPECT_STREQ(row->templateName, info->templateName);
    EXPECT_EQ(row->hint, info->hint);
    EXPECT_EQ(GamePanelName(v), info->name);
    EXPECT_NE(row->setter, nullptr);
  }
  // The television is the scene's own object, copied; the others load a file.
  EXPECT_EQ(FindPanelRow(29)->special, PanelSpecial::SceneCopy);
  EXPECT_STREQ(FindPanelRow(29)->templateName, "TelevisionGame");
  EXPECT_STREQ(code::FindPanel(29)->templateName, "TelevisionGame");

  struct Outside {
    GamePanel value;
    const char* name;
  } outside[] = {{kGamePanelNone, "None"}, {0, ""}, {-2, ""}, {kGamePanelCount + 1, ""}};
  for (const auto& o : outside) {
    EXPECT_EQ(FindPanelRow(o.value), nullptr) << o.value;
    EXPECT_EQ(code::FindPanel(o.value), nullptr) << o.value;
    EXPECT_EQ(GamePanelName(o.value), o.name) << o.value;
  }
}

}  // namespace
}  // namespace yh::test
