#pragma once
// The game's font over SDL_ttf: the FontMetrics the layout uses, and single
// glyphs rendered for the renderer's glyph atlas.
//
// Which font: $YOUHE_FONT, else the first font file in <assets>/fonts, else
// the system's Noto Sans CJK (face 2: Simplified Chinese shapes), else a
// WenQuanYi or Noto Serif CJK font. Without any font, text is measured with
// fixed estimates and drawn as nothing, after one error in the log.
//
// Metrics are measured once per character at a reference size and scaled,
// so the layout of a text does not depend on the size it is drawn at.
#include <memory>
#include <string>

#include "engine/text/FontMetrics.h"

struct SDL_Surface;

namespace yh {

class SdlFont : public FontMetrics {
 public:
  // Looks for a font as described above (assetRoot may be empty).
  static std::unique_ptr<SdlFont> Open(const std::string& assetRoot);
  // A specific file and face.
  SdlFont(const std::string& path, int faceIndex);
  ~SdlFont() override;

  bool IsOpen() const;
  const std::string& Path() const;

  float Advance(char32_t codePoint, float size, FontStyle style) const override;
  float LineHeight(float size) const override;
  float Ascent(float size) const override;

  // One glyph, white on transparent, at an integer pixel size: the surface is
  // as tall as a line at that size with the baseline `ascentPixels` below its
  // top, and its left edge at the pen. The caller frees it. nullptr when the
  // glyph cannot be drawn (no font, a blank glyph).
  SDL_Surface* RenderGlyph(char32_t codePoint, int pixelSize, FontStyle style, int& ascentPixels) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace yh
