#pragma once
// The game's font over SDL_ttf: the FontMetrics the layout uses, and single
// glyphs rendered for the renderer's glyph atlas.
//
// Which font: $YOUHE_FONT, else the first font file in <assets>/fonts, else
// the system's Noto Sans CJK (face 2: Simplified Chinese shapes), else a
// WenQuanYi or Noto Serif CJK font. Without any font, text is measured with
// fixed estimates and drawn as nothing, after one error in the log.
//
// A second, Latin book face serves the languages written in Latin letters
// (UseLatin): $YOUHE_LATIN_FONT, else the first font file in
// <assets>/fonts/latin, else the system's EB Garamond. A character it lacks
// (a Chinese name left untranslated) still comes from the Chinese face.
//
// Metrics are measured once per character at a reference size and scaled,
// so the layout of a text does not depend on the size it is drawn at.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontMetrics.h"

struct SDL_Surface;

namespace yh {

class SdlFont : public FontMetrics {
 public:
  // Looks for a font as described above (assetRoot may be empty).
  static std::unique_ptr<SdlFont> Open(const std::string& assetRoot);
  // The same, with the Latin face beside it when there is one.
  static std::unique_ptr<SdlFont> OpenWithLatin(const std::string& assetRoot);
  // A specific file and face.
  SdlFont(const std::string& path, int faceIndex);
  ~SdlFont() override;

  bool IsOpen() const;
  const std::string& Path() const;

  // Draws and measures Latin text with the Latin face (when one was found).
  void UseLatin(bool on);
  bool UsesLatin() const;
  bool HasLatinFace() const;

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
  std::unique_ptr<SdlFont> latin_;
  bool useLatin_ = false;
  mutable std::unordered_map<char32_t, bool> latinHas_;
  // The Latin face for this code point, or nullptr for the Chinese one.
  const SdlFont* FaceFor(char32_t codePoint) const;
  bool Provides(char32_t codePoint) const;
};

}  // namespace yh
