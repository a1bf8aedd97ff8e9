#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/text/TextAlign.h"
#include "engine/text/Utf8.h"

namespace yh {

namespace {

struct StyledChar {
  char32_t cp;
  float size;
  FontStyle style;
  Color color;
  bool tinted;  // colour from a tag
};

// ---- rich text

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

bool ParseColor(std::u32string_view v, Color& out) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < v.size(); k += 2) {
      int hi = HexValue(v[k]), lo = HexValue(v[k + 1]);
      if (hi < 0 || lo < 0) return false;
      ch[k / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  struct Named { std::u32string_view name; Color c; };
  static const Named kNames[] = {
      {U"white", {1, 1, 1, 1}}, {U"black", {0, 0, 0, 1}},   {U"red", {1, 0, 0, 1}},
      {U"green", {0, 0.5f, 0, 1}}, {U"blue", {0, 0, 1, 1}}, {U"yellow", {1, 0.92f, 0.016f, 1}},
      {U"grey", {0.5f, 0.5f, 0.5f, 1}}, {U"gray", {0.5f, 0.5f, 0.5f, 1}}};
  for (auto& n : kNames)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

bool ParseSize(std::u32string_view v, float& out) {
  if (v.empty() || v.size() > 12) return false;
  std::string s;
  for (char32_t c : v) {
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
    s.push_back(static_cast<char>(c));
  }
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !(f > 0) || f > 1000) return false;
  out = f;
  return true;
}

// Applies the rich-text tags and yields styled characters.
std::vector<StyledChar> Parse(std::u32string_view text, const TextSettings& st) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  Color base = st.color;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
  auto current = [&](char32_t cp) {
    Color c = colors.empty() ? base : colors.back();
    if (!colors.empty()) c.a *= base.a;
    return StyledChar{cp, sizes.empty() ? st.fontSize : sizes.back(),
                      FontStyle{st.bold || bold > 0, italic > 0}, c, !colors.empty()};
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (st.richText && c == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      if (close != std::u32string_view::npos && close - i <= 40 && close < nextOpen) {
        std::u32string_view tag = text.substr(i + 1, close - i - 1);
        bool ok = true;
        if (tag == U"b") ++bold;
        else if (tag == U"/b" && bold > 0) --bold;
        else if (tag == U"i") ++italic;
        else if (tag == U"/i" && italic > 0) --italic;
        else if (tag == U"/color" && !colors.empty()) colors.pop_back();
        else if (tag == U"/size" && !sizes.empty()) sizes.pop_back();
        else if (tag.starts_with(U"color=")) {
          Color col;
          ok = ParseColor(tag.substr(6), col);
          if (ok) colors.push_back(col);
        } else if (tag.starts_with(U"size=")) {
          float sz;
          ok = ParseSize(tag.substr(5), sz);
          if (ok) sizes.push_back(sz);
        } else {
          ok = false;
        }
        if (ok) {
          i = close;
          continue;
        }
      }
    }
    out.push_back(current(c == '\t' ? U' ' : c));
  }
  return out;
}

// ---- character classes

// '\r' (of "\r\n" line ends) takes no room but still counts as a character,
// as the reveal tween counts it.
bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0xA0 || c == '\r'; }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) ||
         c == 0x2014 || c == 0x2026 || (c >= 0x2018 && c <= 0x201D);
}

bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"，。、！？；：」』）》〉】〕〗］｝’”…‥～・·—%,.!?;:)]}ぁぃぅぇぉっゃゅょァィゥェォッャュョ々ー";
  return kSet.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kSet = U"「『（《〈【〔〖［｛‘“([{";
  return kSet.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(const std::vector<StyledChar>& t, size_t i) {
  char32_t prev = t[i - 1].cp, cur = t[i].cp;
  if (IsSpace(cur)) return false;
  if (NoLineStart(cur)) return false;
  if (IsSpace(prev)) return true;
  if (NoLineEnd(prev)) return false;
  // "half-drowned" may break after its hyphen, but a dash standing alone
  // ("- no") or leading a word stays with what follows.
  if ((prev == '-' || prev == 0x2010) && i >= 2 && !IsSpace(t[i - 2].cp) && t[i - 2].cp != '-') return true;
  return IsCjk(prev) || IsCjk(cur);
}

struct Span {
  size_t first, end;  // [first, end) in characters
};

}  // namespace

int CountCharacters(std::string_view utf8, bool richText) {
  TextSettings st;
  st.richText = richText;
  return static_cast<int>(Parse(DecodeUtf8(utf8), st).size());
}

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& st, const FontMetrics& font) {
  TextLayoutResult result;
  std::vector<StyledChar> chars = Parse(DecodeUtf8(utf8), st);
  const size_t n = chars.size();
  result.characterCount = static_cast<int>(n);

  // Advance along the line: horizontal text uses the pen advance; vertical
  // text stacks characters one em apart.
  std::vector<float> prefix(n + 1, 0.f);
  for (size_t i = 0; i < n; ++i) {
    float adv = 0;
    if (chars[i].cp != '\n' && chars[i].cp != '\r')
      adv = st.vertical ? chars[i].size : font.Advance(chars[i].cp, chars[i].size, chars[i].style);
    prefix[i + 1] = prefix[i] + adv;
  }
  const float limit = st.vertical ? st.height : st.width;
  const bool wrap = limit > 0;
  constexpr float kEps = 0.01f;

  std::vector<Span> spans;
  size_t start = 0;
  size_t lastBreak = 0;
  size_t paragraphFirstLine = 0;
  // A paragraph that wraps must not end with a lone character or a
  // character and its mark ("条：" by itself): when its last line shows two
  // characters or fewer, the break between its last two lines moves back by
  // as little as gives the last line three, so the paragraph keeps its full
  // lines. Both still fit, so the number of lines stays.
  constexpr int kLastLineAtLeast = 3;
  auto shownIn = [&](size_t from, size_t to) {
    int k = 0;
    for (size_t i = from; i < to; ++i) k += IsSpace(chars[i].cp) ? 0 : 1;
    return k;
  };
  auto balanceParagraphEnd = [&] {
    if (!wrap || spans.size() < paragraphFirstLine + 2) return;
    Span& prev = spans[spans.size() - 2];
    Span& last = spans.back();
    size_t visEnd = last.end;
    while (visEnd > last.first && IsSpace(chars[visEnd - 1].cp)) --visEnd;
    const int shown = shownIn(last.first, visEnd);
    if (shown == 0 || shown >= kLastLineAtLeast) return;
    size_t best = 0;
    for (size_t b = prev.end - 1; b > prev.first; --b) {
      if (!CanBreakBefore(chars, b)) continue;
      size_t e1 = b;
      while (e1 > prev.first && IsSpace(chars[e1 - 1].cp)) --e1;
      size_t s2 = b;
      while (s2 < visEnd && IsSpace(chars[s2].cp)) ++s2;
      if (e1 == prev.first) continue;
      if (prefix[visEnd] - prefix[s2] > limit + kEps) break;  // further back only gets longer
      if (shownIn(s2, visEnd) >= kLastLineAtLeast) {
        best = b;
        break;
      }
    }
    if (best == 0) return;
    prev.end = best;
    last.first = best;
    while (last.first < last.end && IsSpace(chars[last.first].cp)) ++last.first;
  };
  for (size_t i = 0; i < n;) {
    if (chars[i].cp == '\n') {
      spans.push_back({start, i});
      balanceParagraphEnd();
      paragraphFirstLine = spans.size();
      start = ++i;
      lastBreak = 0;
      continue;
    }
    if (i > start && CanBreakBefore(chars, i)) lastBreak = i;
    if (wrap && i > start && !IsSpace(chars[i].cp) && prefix[i + 1] - prefix[start] > limit + kEps) {
      size_t b = lastBreak > start ? lastBreak : i;
      if (b == i && !CanBreakBefore(chars, i)) result.cutWord = true;
      spans.push_back({start, b});
      start = b;
      while (start < n && IsSpace(chars[start].cp)) ++start;  // a soft break eats the spaces
      lastBreak = 0;
      i = start;
      continue;
    }
    ++i;
  }
  spans.push_back({start, n});
  balanceParagraphEnd();

  // Line metrics. An empty line takes the size of the character that ended it.
  const int lineCount = static_cast<int>(spans.size());
  result.lines.resize(lineCount);
  float total = 0;
  float widest = 0;
  for (int k = 0; k < lineCount; ++k) {
    auto [first, end] = spans[k];
    float maxSize = 0;
    for (size_t i = first; i < end; ++i) maxSize = std::max(maxSize, chars[i].size);
    if (maxSize == 0) maxSize = end < n ? chars[end].size : (first > 0 ? chars[first - 1].size : st.fontSize);
    size_t visEnd = end;
    while (visEnd > first && IsSpace(chars[visEnd - 1].cp)) --visEnd;
    LaidLine& line = result.lines[k];
    line.firstChar = static_cast<int>(first);
    line.endChar = static_cast<int>(end);
    line.height = font.LineHeight(maxSize);
    line.baseline = font.Ascent(maxSize);  // relative for now
    for (size_t i = first; i < end; ++i) {
      line.height = std::max(line.height, font.LineHeight(chars[i].size));
      line.baseline = std::max(line.baseline, font.Ascent(chars[i].size));
    }
    line.width = prefix[visEnd] - prefix[first];
    widest = std::max(widest, line.width);
    total += k + 1 < lineCount ? line.height * st.lineSpacing : line.height;
  }

  const int a = static_cast<int>(st.alignment);
  const int hAlign = a % 3;  // 0 left, 1 centre, 2 right
  const int vAlign = a / 3;  // 0 upper, 1 middle, 2 lower
  auto place = [](int align, float box, float content) {
    return align == 0 ? 0.f : align == 1 ? (box - content) * 0.5f : box - content;
  };

  if (!st.vertical) {
    float top = place(vAlign, st.height, total);
    for (auto& line : result.lines) {
      line.top = top;
      line.baseline += top;
      line.left = place(hAlign, st.width, line.width);
      top += line.height * st.lineSpacing;
    }
    result.extent = {widest, total};
  } else {
    // Columns: "height" is the column pitch, "width" the column length.
    float blockWidth = total;
    float right = place(hAlign, st.width, blockWidth) + blockWidth;
    for (auto& col : result.lines) {
      float pitch = col.height * st.lineSpacing;
      col.top = right - col.height;  // the column's left edge
      col.baseline = right - col.height * 0.5f;  // its centre line
      col.left = place(vAlign, st.height, col.width);
      right -= pitch;
    }
    result.extent = {blockWidth, widest};
  }

  for (int k = 0; k < lineCount; ++k) {
    const LaidLine& line = result.lines[k];
    for (size_t i = spans[k].first; i < spans[k].end; ++i) {
      const StyledChar& c = chars[i];
      if (IsSpace(c.cp) || c.cp == '\n') continue;
      LaidGlyph g;
      g.codePoint = c.cp;
      g.advance = font.Advance(c.cp, c.size, c.style);
      g.size = c.size;
      g.style = c.style;
      g.color = c.color;
      g.tinted = c.tinted;
      g.index = static_cast<int>(i);
      g.line = k;
      g.visible = st.visibleCharacters < 0 || g.index < st.visibleCharacters;
      float along = prefix[i] - prefix[spans[k].first];
      if (!st.vertical) {
        g.pen = {line.left + along, line.baseline};
      } else {
        float cellTop = line.left + along;
        float lh = font.LineHeight(c.size);
        g.pen = {line.baseline - g.advance * 0.5f, cellTop + font.Ascent(c.size) - (lh - c.size) * 0.5f};
      }
      result.glyphs.push_back(g);
    }
  }
  return result;
}

bool FitsBox(const TextLayoutResult& layout, const TextSettings& st) {
  constexpr float kEps = 0.5f;
  const Vec2 e = layout.extent;
  // A line is taller than its letters: the leading below the last line's
  // glyphs may hang past the box without a stroke leaving it.
  const float leading = st.vertical ? 0.f : 0.3f * st.fontSize;
  // A word cut in two reads as two broken words: smaller is better.
  if (layout.cutWord) return false;
  // Vertical text: extent is (block width, column length).
  if (st.width > 0 && e.x > st.width + kEps) return false;
  if (st.height > 0 && e.y > st.height + leading + kEps) return false;
  return true;
}

TextLayoutResult LayoutTextToFit(std::string_view utf8, TextSettings st, const FontMetrics& font, bool shrink,
                                 float* usedSize) {
  const float full = st.fontSize;
  TextLayoutResult layout = LayoutText(utf8, st, font);
  if (shrink && !FitsBox(layout, st)) {
    // Down in steps of a twentieth; the first that fits is the largest.
    for (int k = 19; k >= static_cast<int>(kMinFitScale * 20); --k) {
      st.fontSize = full * static_cast<float>(k) / 20.f;
      layout = LayoutText(utf8, st, font);
      if (FitsBox(layout, st)) break;
    }
  }
  if (usedSize) *usedSize = st.fontSize;
  return layout;
}

}  // namespace yh
