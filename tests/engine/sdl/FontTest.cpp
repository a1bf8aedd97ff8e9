#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Widgets.h"
#include "engine/sdl/SdlFont.h"
#include "engine/text/TextLayout.h"

namespace yh {
namespace {

TEST(SdlFont, FindsACjkFontWhoseMetricsScaleWithTheSize) {
  auto font = SdlFont::Open("");
  if (!font->IsOpen()) GTEST_SKIP() << "no CJK font installed";
  // Ideographs are one em wide; Latin letters narrower; metrics scale.
  EXPECT_NEAR(font->Advance(U'河', 32, {}), 32, 0.5f);
  EXPECT_LT(font->Advance(U'i', 32, {}), 16);
  EXPECT_FLOAT_EQ(font->Advance(U'河', 64, {}), 2 * font->Advance(U'河', 32, {}));
  EXPECT_FLOAT_EQ(font->LineHeight(50), 2 * font->LineHeight(25));
  EXPECT_GT(font->LineHeight(32), font->Ascent(32));
  EXPECT_GT(font->Ascent(32), 20);

  // A Chinese paragraph over the real font stays inside its width, and no
  // line starts with a closing mark.
  TextSettings st;
  st.width = 300;
  st.fontSize = 30;
  auto r = LayoutText("夜色沉沉，河水无声地流过村口的老槐树。远处传来铃铛声——「是谁在那里？」没有人回答。", st, *font);
  EXPECT_GE(r.lines.size(), 4u);
  for (auto& l : r.lines) EXPECT_LE(l.width, 300.01f);
  for (auto& g : r.glyphs) {
    bool startsLine = g.line > 0 && g.pen.x == r.lines[g.line].left;
    if (startsLine) {
      EXPECT_EQ(std::u32string_view(U"，。？」—").find(g.codePoint), std::u32string_view::npos);
    }
  }
}

TEST(SdlFont, AMissingFontFileMeasuresWithEstimatesAndDrawsNothing) {
  SdlFont font("/nonexistent/font.ttf", 0);
  EXPECT_FALSE(font.IsOpen());
  EXPECT_GT(font.Advance(U'河', 32, {}), 0);
  EXPECT_GT(font.LineHeight(32), 0);
  int ascent = 0;
  EXPECT_EQ(font.RenderGlyph(U'河', 32, {}, ascent), nullptr);
}

}  // namespace
}  // namespace yh
