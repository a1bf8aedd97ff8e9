#pragma once
// Text layout: pure logic, no SDL. Turns a UTF-8 string (optionally with
// rich-text tags) into positioned glyphs inside a rectangle, using only a
// FontMetrics. The renderer draws the glyphs; the same layout answers
// measuring questions (how tall is this dialogue line?).
//
// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA> (and a few colour names),
// <b>, <i>, <size=N> (design pixels), each closed by its </...>. A tag that is
// unknown, malformed or closes nothing is shown as plain text.
//
// Wrapping: at spaces, after a hyphen inside a word, and between CJK characters, except that no line starts
// with closing punctuation ("，。、！？；：」』）》…" and the like) and no line
// ends with opening punctuation ("「『（《" and the like). Latin words stay
// whole unless a single word is wider than the line. "\n" always breaks.
//
// The reveal count (visibleCharacters) only hides glyphs: the layout is that
// of the whole text, so revealed lines never move or re-wrap.
//
// Coordinates: rectangle space with the origin at its top-left corner, x to
// the right, y downwards, in design pixels.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontMetrics.h"

namespace yh {

enum class TextAlign;  // engine/text/TextAlign.h

struct TextSettings {
  float width = 0;   // wrapping width; 0 or less: no wrapping
  float height = 0;  // used for vertical alignment
  float fontSize = 32;
  TextAlign alignment{};  // UpperLeft
  float lineSpacing = 1;
  bool richText = true;
  bool bold = false;
  bool vertical = false;  // columns top to bottom, right to left
  Color color = Color::White();
  int visibleCharacters = -1;  // -1: all
};

struct LaidGlyph {
  char32_t codePoint = 0;
  Vec2 pen;            // left end of the glyph's baseline (vertical: same)
  float advance = 0;   // horizontal advance at its size
  float size = 0;      // font size in design pixels
  FontStyle style;
  Color color;
  bool tinted = false;  // colour set by a tag (else the text's own colour)
  int index = 0;       // character index in the text, tags not counted
  int line = 0;        // line (or column) number
  bool visible = true;  // within the reveal count
};

struct LaidLine {
  float top = 0, height = 0, baseline = 0;  // vertical: column left, width, centre x
  float left = 0, width = 0;                // vertical: column top, length
  int firstChar = 0, endChar = 0;           // character range [first, end) (trailing spaces included)
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;  // drawable glyphs only (no spaces or line breaks)
  std::vector<LaidLine> lines;
  Vec2 extent;                    // width of the widest line, total height
  int characterCount = 0;         // what visibleCharacters counts up to
  bool cutWord = false;           // a word wider than the line was cut in two
};

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, const FontMetrics& font);

// Whether a layout stays inside the settings' box (a side of 0 has no limit);
// the leading under the last line (under a third of the size) may hang out.
bool FitsBox(const TextLayoutResult& layout, const TextSettings& settings);

// The layout at the settings' size, or, when it runs out of its box and
// `shrink` is set, at the largest smaller size that fits, down to
// kMinFitScale of it (the last try is returned even if it still does not
// fit). `usedSize` gets the size laid out at.
inline constexpr float kMinFitScale = 0.5f;
TextLayoutResult LayoutTextToFit(std::string_view utf8, TextSettings settings, const FontMetrics& font, bool shrink,
                                 float* usedSize = nullptr);

// Characters a reveal counts up to: code points outside valid tags.
int CountCharacters(std::string_view utf8, bool richText);

}  // namespace yh
