#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Widgets.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace yh {
namespace {

// CJK characters are one em wide, everything else half an em; lines are
// 1.25 em apart with the baseline one em down.
class FakeFont : public FontMetrics {
 public:
  float Advance(char32_t cp, float size, FontStyle style) const override {
    float w = cp >= 0x2E80 || cp == 0x2026 ? size : size * 0.5f;
    return style.bold ? w + 1 : w;
  }
  float LineHeight(float size) const override { return size * 1.25f; }
  float Ascent(float size) const override { return size; }
};

// The text of each line (spaces included), rebuilt from the character ranges.
std::vector<std::string> Lines(const std::string& plain, const TextLayoutResult& r) {
  std::u32string chars = DecodeUtf8(plain);
  std::vector<std::string> out;
  for (auto& l : r.lines) {
    std::string s;
    for (int i = l.firstChar; i < l.endChar; ++i) AppendUtf8(s, chars[i]);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out.push_back(s);
  }
  return out;
}

TextSettings Box(float width, float height = 0) {
  TextSettings st;
  st.width = width;
  st.height = height;
  st.fontSize = 10;
  return st;
}

struct BreakCase {
  const char* what;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLinesByTheChineseAndLatinRules) {
  const BreakCase cases[] = {
      {"plain CJK fills each line", "一二三四五六七八", 50, {"一二三四五", "六七八"}},
      {"a lone last character pulls the break back to give the last line three", "一二三四五六", 50, {"一二三", "四五六"}},
      {"a character and its mark alone on the last line", "一二三四五六。", 50, {"一二三四", "五六。"}},
      {"the break moves back only as far as it must", "一二三四五六七八九十一", 100, {"一二三四五六七八", "九十一"}},
      {"a last line of three stays where it fell", "一二三四五六七八九十一二三", 100, {"一二三四五六七八九十", "一二三"}},
      {"only the last two lines of a paragraph move", "一二三四五一二三四五六", 50,
       {"一二三四五", "一二三", "四五六"}},
      {"each paragraph balances on its own", "一二三四五六\n七", 50, {"一二三", "四五六", "七"}},
      {"a short last line with no earlier break stays", "abcdefgh ij", 40, {"abcdefgh", "ij"}},
      {"a comma never starts a line", "一二三四五，六", 50, {"一二三四", "五，六"}},
      {"a chain of closing marks moves down with the character before it", "一二三四五。」六", 50,
       {"一二三四", "五。」六"}},
      {"an ellipsis pair stays together and never starts a line", "一二三四……", 50, {"一二三", "四……"}},
      {"an opening quote never ends a line", "一二三「四五六", 40, {"一二三", "「四五六"}},
      {"Latin words stay whole", "ab cd efgh", 30, {"ab cd", "efgh"}},
      {"a word longer than the line is cut", "abcdefghij", 30, {"abcdef", "ghij"}},
      {"Latin after CJK may start a new line", "中文abc", 30, {"中文", "abc"}},
      {"explicit newlines, empty lines kept", "一\n\n二", 100, {"一", "", "二"}},
      {"no width means no wrapping", "一二三四五六七八九十", 0, {"一二三四五六七八九十"}},
      {"a line of nothing but closing marks still makes progress", "，，，，，，，", 30, {"，，，", "，，，", "，"}},
      // English: words whole, a hyphenated word may part after its hyphen, no
      // line opens with a closing quote or an ellipsis.
      {"a hyphenated word parts after its hyphen", "a half-drowned boy", 55, {"a half-", "drowned boy"}},
      {"a dash standing alone stays with the next word", "no - never", 25, {"no -", "never"}},
      {"a closing quote never starts a line", "\u201cnot yet\u201d she said", 60, {"\u201cnot yet\u201d", "she said"}},
      {"an ellipsis keeps to its word", "the river\u2026 the river", 60, {"the river\u2026", "the river"}},
  };
  FakeFont font;
  for (const auto& c : cases) {
    auto r = LayoutText(c.text, Box(c.width), font);
    EXPECT_EQ(Lines(c.text, r), c.lines) << c.what;
    for (auto& l : r.lines)
      if (c.width > 0) {
        EXPECT_LE(l.width, c.width + 0.01f) << c.what;
      }
  }
  // Windows line ends break once; the '\r' takes no room but is counted.
  auto crlf = LayoutText("一\r\n二", Box(100), font);
  ASSERT_EQ(crlf.glyphs.size(), 2u);
  EXPECT_EQ(crlf.lines.size(), 2u);
  EXPECT_FLOAT_EQ(crlf.lines[0].width, 10);
  EXPECT_EQ(crlf.characterCount, 4);
}

TEST(TextLayout, AppliesRichTextTagsAndShowsBrokenOnesAsText) {
  FakeFont font;
  TextSettings st = Box(0);
  st.color = {1, 1, 1, 0.5f};
  auto r = LayoutText("<color=#FF0000>红</color><color=#00FF0080>绿</color><b>粗</b><size=20>大</size>小", st, font);
  ASSERT_EQ(r.glyphs.size(), 5u);
  EXPECT_EQ(r.glyphs[0].color, (Color{1, 0, 0, 0.5f}));  // tag colour, the text's alpha
  EXPECT_TRUE(r.glyphs[0].tinted);
  EXPECT_FALSE(r.glyphs[4].tinted);
  EXPECT_NEAR(r.glyphs[1].color.a, 0.5f * 128 / 255.f, 1e-4);
  EXPECT_TRUE(r.glyphs[2].style.bold);
  EXPECT_FALSE(r.glyphs[3].style.bold);
  EXPECT_EQ(r.glyphs[3].size, 20);
  EXPECT_EQ(r.glyphs[4].size, 10);
  EXPECT_EQ(r.glyphs[4].color, st.color);
  EXPECT_FLOAT_EQ(r.lines[0].height, 25);  // the tallest character sets the line
  EXPECT_EQ(r.characterCount, 5);

  const char* shownAsIs[] = {"<color=#GG0000>x", "<u>x</u>", "a<b", "x</b>", "<size=-3>x", "<color=#FFF>x", "<b x"};
  for (const char* s : shownAsIs) {
    auto plain = LayoutText(s, st, font);
    std::u32string expect = DecodeUtf8(s);
    std::u32string got;
    for (auto& g : plain.glyphs) got.push_back(g.codePoint);
    std::erase(expect, U' ');
    EXPECT_EQ(got, expect) << s;
    EXPECT_EQ(CountCharacters(s, true), static_cast<int>(DecodeUtf8(s).size())) << s;
  }
  st.richText = false;
  EXPECT_EQ(LayoutText("<b>x</b>", st, font).glyphs.size(), 8u);
}

TEST(TextLayout, RevealedPrefixKeepsTheFullTextsLayout) {
  FakeFont font;
  // "bbbb" does not fit after "aaaa " in 40 px, so it starts line 2. A reveal
  // of "aaaa bb" must still show the b's there, not at the end of line 1.
  const char* text = "aaaa bbbb cc";
  TextSettings st = Box(40);
  auto full = LayoutText(text, st, font);
  st.visibleCharacters = 7;
  auto part = LayoutText(text, st, font);
  ASSERT_EQ(part.glyphs.size(), full.glyphs.size());
  int shown = 0;
  for (size_t i = 0; i < part.glyphs.size(); ++i) {
    EXPECT_EQ(part.glyphs[i].pen, full.glyphs[i].pen);
    EXPECT_EQ(part.glyphs[i].visible, part.glyphs[i].index < 7);
    shown += part.glyphs[i].visible;
  }
  EXPECT_EQ(shown, 6);  // the space is counted but not drawn
  EXPECT_EQ(part.glyphs[4].codePoint, U'b');
  EXPECT_EQ(part.glyphs[4].line, 1);
  // Tags do not count towards the reveal.
  st.visibleCharacters = 1;
  auto tagged = LayoutText("<color=#FF0000>甲</color>乙", st, font);
  EXPECT_TRUE(tagged.glyphs[0].visible);
  EXPECT_FALSE(tagged.glyphs[1].visible);
}

TEST(TextLayout, AlignsInsideTheRectangle) {
  FakeFont font;
  // One line "一二": 20 wide, 12.5 tall, in a 100 x 50 box.
  struct Case { TextAlign align; float x, top; };
  const Case cases[] = {
      {TextAlign::UpperLeft, 0, 0},      {TextAlign::UpperCenter, 40, 0},      {TextAlign::UpperRight, 80, 0},
      {TextAlign::MiddleLeft, 0, 18.75f}, {TextAlign::MiddleCenter, 40, 18.75f}, {TextAlign::MiddleRight, 80, 18.75f},
      {TextAlign::LowerLeft, 0, 37.5f},  {TextAlign::LowerCenter, 40, 37.5f},  {TextAlign::LowerRight, 80, 37.5f},
  };
  for (const auto& c : cases) {
    TextSettings st = Box(100, 50);
    st.alignment = c.align;
    auto r = LayoutText("一二", st, font);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[0].pen.x, c.x) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(r.glyphs[0].pen.y, c.top + 10) << static_cast<int>(c.align);
  }
  // Each line is aligned on its own; trailing spaces do not push it.
  TextSettings st = Box(100, 50);
  st.alignment = TextAlign::UpperRight;
  auto r = LayoutText("一二三   \n一", st, font);
  EXPECT_FLOAT_EQ(r.glyphs[0].pen.x, 70);
  EXPECT_FLOAT_EQ(r.glyphs[3].pen.x, 90);
}

TEST(TextLayout, LineSpacingSeparatesBaselines) {
  FakeFont font;
  TextSettings st = Box(0);
  st.lineSpacing = 1.5f;
  auto r = LayoutText("一\n二\n三", st, font);
  ASSERT_EQ(r.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(r.glyphs[1].pen.y - r.glyphs[0].pen.y, 12.5f * 1.5f);
  EXPECT_FLOAT_EQ(r.glyphs[2].pen.y - r.glyphs[1].pen.y, 12.5f * 1.5f);
  EXPECT_FLOAT_EQ(r.extent.y, 12.5f * 1.5f * 2 + 12.5f);
}

TEST(TextLayout, VerticalTextRunsInColumnsFromTheRight) {
  FakeFont font;
  TextSettings st = Box(100, 20);
  st.vertical = true;
  st.alignment = TextAlign::UpperRight;
  auto r = LayoutText("一二三", st, font);
  ASSERT_EQ(r.glyphs.size(), 3u);
  EXPECT_EQ(r.glyphs[0].line, 0);
  EXPECT_EQ(r.glyphs[2].line, 1);
  EXPECT_FLOAT_EQ(r.glyphs[0].pen.x, r.glyphs[1].pen.x);
  EXPECT_GT(r.glyphs[1].pen.y, r.glyphs[0].pen.y);
  EXPECT_LT(r.glyphs[2].pen.x, r.glyphs[0].pen.x);
  EXPECT_LE(r.glyphs[0].pen.x + r.glyphs[0].advance, 100.01f);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  struct Case { std::string bytes; std::u32string expect; };
  const Case cases[] = {
      {"a\xE4\xB8\xAD", U"a中"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\x80z", U"\uFFFDz"},             // stray continuation byte
      {"\xE4\xB8", U"\uFFFD\uFFFD"},      // truncated at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expect);
  std::string round;
  for (char32_t cp : std::u32string(U"中\U0001F600é")) AppendUtf8(round, cp);
  EXPECT_EQ(round, "中\U0001F600é");
}

// A text drawn in a box: at its own size when it fits; shrunk by
// twentieths to the largest size that fits when shrinking is allowed; at
// half its size and still out of the box when nothing fits.
TEST(TextLayout, ShrinkingToFitTakesTheLargestSizeThatFits) {
  FakeFont font;
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    bool shrink;
    float size;  // laid out at
    bool fits;
  } cases[] = {
      {"fits at its own size", "一二三", 30, 13, true, 10, true},
      {"too wide, not allowed to shrink", "一二三四", 30, 13, false, 10, false},
      {"shrinks until four characters share a line", "一二三四", 30, 13, true, 7.5f, true},
      {"shrinks until the lines fit the height", "一二三四五六七八九", 30, 20, true, 6, true},
      {"a word wider than the box at half size stays out", "abcdefghijklmnopqrstuvwxyz", 30, 13, true, 5, false},
      {"the leading below the last line may hang out", "一二", 30, 12.5f, true, 10, true},
      {"a word is shrunk whole rather than cut", "Instant", 30, 30, true, 8.5f, true},
  };
  for (const auto& c : cases) {
    TextSettings st = Box(c.width, c.height);
    float used = 0;
    auto r = LayoutTextToFit(c.text, st, font, c.shrink, &used);
    EXPECT_FLOAT_EQ(used, c.size) << c.what;
    st.fontSize = used;
    EXPECT_EQ(FitsBox(r, st), c.fits) << c.what;
  }
}

}  // namespace
}  // namespace yh
