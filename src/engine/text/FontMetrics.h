#pragma once
// What text layout needs to know about a font, in design pixels at a given
// font size. Implemented over SDL_ttf (engine/sdl/SdlFont) and by fakes in
// tests. Sizes are design pixels; results must scale with the size.
namespace yh {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  constexpr bool operator==(const FontStyle&) const = default;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Horizontal pen advance of one code point.
  virtual float Advance(char32_t codePoint, float size, FontStyle style) const = 0;
  // Distance between two baselines at line spacing 1.
  virtual float LineHeight(float size) const = 0;
  // Distance from the top of a line to its baseline.
  virtual float Ascent(float size) const = 0;
};

}  // namespace yh
