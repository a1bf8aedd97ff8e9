/*
 * Finds font files, measures characters and renders single glyphs with SDL_ttf. An SdlFont can
 * hold a second SdlFont for Latin text; Advance and RenderGlyph ask FaceFor about each character
 * and pass it on at an enlarged size when that face has it. Advances and line metrics are taken at
 * one reference size, kept, and scaled to the size asked for, while glyphs are rendered at their
 * real pixel size. With no font open, measuring falls back to estimates and rendering returns
 * nullptr.
 */
#include "engine/sdl/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"

namespace yh {

namespace {
// Stored metrics are in pixels at this size and are scaled by size / 64, so at size 16 an advance
// of 32 becomes 8.
constexpr int kReferenceSize = 64;
// The book face's letters are small beside the Chinese face's at one size:
// drawn this much larger, a line of English reads at the size a line of
// Chinese does.
constexpr float kLatinScale = 1.14f;

// Gives 0 plain, 1 bold, 2 italic, 3 both. Indexes the font arrays and fills the low two bits of
// the advance key.
int StyleIndex(FontStyle s) { return (s.bold ? 1 : 0) | (s.italic ? 2 : 0); }

// The error_code overload makes an unreadable path count as missing instead of throwing.
bool Exists(const std::string& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

struct SdlFont::Impl {
  std::string path, boldPath;
  int face = 0;
  // Set only when TTF_Init succeeded, so that the destructor calls TTF_Quit exactly as often.
  bool ttfStarted = false;
  // One font per style, opened on first use; its size changes as needed.
  mutable TTF_Font* fonts[4] = {nullptr, nullptr, nullptr, nullptr};
  // The size each open font is set to now, so Font resizes only when it differs.
  mutable int fontSize[4] = {0, 0, 0, 0};
  mutable std::unordered_map<std::uint64_t, float> advances;  // at the reference size
  float lineHeight = 0, ascent = 0;                           // at the reference size

  // Returns the font for a style, set to `size`. The pointer stays owned here and is shared: the
  // next call for the same style may resize it, so fetch it again before each use.
  TTF_Font* Font(FontStyle style, int size) const {
    int k = StyleIndex(style);
    if (!fonts[k]) {
      // A real bold face where there is one; synthetic styles otherwise.
      bool realBold = style.bold && !boldPath.empty();
      fonts[k] = TTF_OpenFontIndex(realBold ? boldPath.c_str() : path.c_str(), size, face);
      // A styled font that will not open falls back to the plain one. Plain is style 0, so this
      // recurses once at most.
      if (!fonts[k] && k != 0) return Font({}, size);
      if (!fonts[k]) return nullptr;
      // Bold is synthesised only without a real bold file; italic is synthesised in either case.
      int st = (style.bold && !realBold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
      TTF_SetFontStyle(fonts[k], st);
      TTF_SetFontHinting(fonts[k], TTF_HINTING_LIGHT);
      fontSize[k] = size;
    }
    if (fontSize[k] != size) {
      TTF_SetFontSize(fonts[k], size);
      fontSize[k] = size;
    }
    return fonts[k];
  }
};

// Tries the candidates in order and keeps the first that opens, so a file that exists but is
// broken only moves the search on. The result is never null; callers check IsOpen.
std::unique_ptr<SdlFont> SdlFont::Open(const std::string& assetRoot) {
  std::vector<std::pair<std::string, int>> candidates;
  if (const char* env = std::getenv("YOUHE_FONT"); env && *env) candidates.emplace_back(env, 0);
  if (!assetRoot.empty()) {
    std::error_code ec;
    std::vector<std::string> bundled;
    // With the error_code, a missing fonts folder yields no entries instead of an exception.
    for (auto& e : std::filesystem::directory_iterator(assetRoot + "/fonts", ec)) {
      auto ext = e.path().extension().string();
      if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") bundled.push_back(e.path().string());
    }
    // Directory order is unspecified; sorting makes the same file win on each run.
    std::sort(bundled.begin(), bundled.end());
    for (auto& b : bundled) candidates.emplace_back(b, 0);
  }
  candidates.emplace_back("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2);
  candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0);
  candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0);
  candidates.emplace_back("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2);
  for (auto& [path, face] : candidates) {
    if (!Exists(path)) continue;
    auto font = std::make_unique<SdlFont>(path, face);
    if (font->IsOpen()) return font;
  }
  Log::Error("text: no usable font found (install fonts-noto-cjk or put a font in assets/fonts); text is not drawn");
  return std::make_unique<SdlFont>("", 0);
}

namespace {
// Returns the first candidate that exists. Whether it can be opened is left to OpenWithLatin.
std::string FindLatinFace(const std::string& assetRoot) {
  std::vector<std::string> candidates;
  if (const char* env = std::getenv("YOUHE_LATIN_FONT"); env && *env) candidates.emplace_back(env);
  if (!assetRoot.empty()) {
    std::error_code ec;
    std::vector<std::string> bundled;
    for (auto& e : std::filesystem::directory_iterator(assetRoot + "/fonts/latin", ec)) {
      auto ext = e.path().extension().string();
      if (ext == ".ttf" || ext == ".otf") bundled.push_back(e.path().string());
    }
    std::sort(bundled.begin(), bundled.end());
    candidates.insert(candidates.end(), bundled.begin(), bundled.end());
  }
  candidates.emplace_back("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf");
  for (auto& c : candidates)
    if (Exists(c)) return c;
  return "";
}
}  // namespace

std::unique_ptr<SdlFont> SdlFont::OpenWithLatin(const std::string& assetRoot) {
  auto font = Open(assetRoot);
  // Without a main font the Latin face is not looked for at all.
  if (!font->IsOpen()) return font;
  std::string latin = FindLatinFace(assetRoot);
  if (latin.empty()) {
    Log::Warning("text: no Latin book face found (install fonts-ebgaramond); English is drawn in the Chinese face");
    return font;
  }
  auto face = std::make_unique<SdlFont>(latin, 0);
  // A Latin file that will not open is dropped, leaving `latin_` null, and all text stays in the
  // main face. The Latin face starts unused until UseLatin turns it on.
  if (face->IsOpen()) font->latin_ = std::move(face);
  return font;
}

void SdlFont::UseLatin(bool on) { useLatin_ = on; }
bool SdlFont::UsesLatin() const { return useLatin_ && latin_; }
bool SdlFont::HasLatinFace() const { return latin_ != nullptr; }

// Asks the plain style only; the answer is used for bold and italic as well.
bool SdlFont::Provides(char32_t cp) const {
  if (!IsOpen()) return false;
  TTF_Font* f = impl_->Font({}, kReferenceSize);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

// Remembers the answer per character, as asking the font may resize it and this runs for each
// character measured or rendered. The Latin font has no `latin_` of its own, so passing on goes
// one level deep.
const SdlFont* SdlFont::FaceFor(char32_t cp) const {
  if (!useLatin_ || !latin_) return nullptr;
  auto it = latinHas_.find(cp);
  if (it == latinHas_.end()) it = latinHas_.emplace(cp, latin_->Provides(cp)).first;
  return it->second ? latin_.get() : nullptr;
}

SdlFont::SdlFont(const std::string& path, int faceIndex) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->face = faceIndex;
  if (path.empty()) return;
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  impl_->ttfStarted = true;
  // Looks for a bold file beside a regular one: "NotoSansCJK-Regular.ttc" leads to
  // "NotoSansCJK-Bold.ttc". The 9 is the length of "-Regular.".
  if (auto pos = path.find("-Regular."); pos != std::string::npos) {
    std::string bold = path.substr(0, pos) + "-Bold." + path.substr(pos + 9);
    if (Exists(bold)) impl_->boldPath = bold;
  }
  // Opening the plain style now is what makes IsOpen true, since that tests this slot.
  TTF_Font* f = impl_->Font({}, kReferenceSize);
  if (!f) {
    Log::Warning("text: cannot open font " + path + ": " + TTF_GetError());
    return;
  }
  impl_->lineHeight = static_cast<float>(TTF_FontHeight(f));
  impl_->ascent = static_cast<float>(TTF_FontAscent(f));
}

// Fonts must be closed before TTF_Quit. SDL_ttf counts its starts, so another SdlFont still alive
// keeps it running.
SdlFont::~SdlFont() {
  for (TTF_Font*& f : impl_->fonts)
    if (f) TTF_CloseFont(f);
  if (impl_->ttfStarted) TTF_Quit();
}

bool SdlFont::IsOpen() const { return impl_->fonts[0] != nullptr; }
const std::string& SdlFont::Path() const { return impl_->path; }

float SdlFont::Advance(char32_t cp, float size, FontStyle style) const {
  // The enlargement is applied here as well as in RenderGlyph, so measured and drawn widths agree.
  if (const SdlFont* latin = FaceFor(cp)) return latin->Advance(cp, size * kLatinScale, style);
  const float k = size / kReferenceSize;
  // Estimate without a font: a full square from U+2E80 up, where the CJK blocks begin, and half of
  // one below. At size 20 that is 20 or 10.
  if (!IsOpen()) return (cp >= 0x2E80 ? kReferenceSize : kReferenceSize * 0.5f) * k;
  // The shift leaves two bits for the style: 'A' (65) in bold gives 65 * 4 + 1 = 261.
  std::uint64_t key = (static_cast<std::uint64_t>(cp) << 2) | static_cast<std::uint64_t>(StyleIndex(style));
  auto it = impl_->advances.find(key);
  if (it == impl_->advances.end()) {
    int minx, maxx, miny, maxy, adv = 0;
    TTF_Font* f = impl_->Font(style, kReferenceSize);
    // A character that cannot be measured is stored with advance 0 and not tried again.
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    it = impl_->advances.emplace(key, static_cast<float>(adv)).first;
  }
  return it->second * k;
}

// While the Latin face is in use it sets the line height for the whole text, including characters
// drawn from the main face. Without a font the estimate is 1.3 times the size, so 26 at size 20.
float SdlFont::LineHeight(float size) const {
  if (UsesLatin()) return latin_->LineHeight(size * kLatinScale);
  return (IsOpen() ? impl_->lineHeight : kReferenceSize * 1.3f) * size / kReferenceSize;
}

// Chooses its face the same way as LineHeight, so baseline and line height come from one font.
float SdlFont::Ascent(float size) const {
  if (UsesLatin()) return latin_->Ascent(size * kLatinScale);
  return (IsOpen() ? impl_->ascent : kReferenceSize * 1.05f) * size / kReferenceSize;
}

SDL_Surface* SdlFont::RenderGlyph(char32_t cp, int pixelSize, FontStyle style, int& ascentPixels) const {
  if (!IsOpen() || pixelSize <= 0) return nullptr;
  // Glyph sizes are whole pixels, so the enlarged size is rounded: 20 becomes 22.8, then 23. The
  // ascent returned is then the Latin face's own at that size.
  if (const SdlFont* latin = FaceFor(cp))
    return latin->RenderGlyph(cp, static_cast<int>(std::lround(pixelSize * kLatinScale)), style, ascentPixels);
  TTF_Font* f = impl_->Font(style, pixelSize);
  if (!f) return nullptr;
  // Read after Font has set the size, because the ascent depends on it. Use it only when a surface
  // is returned, as early exits leave it untouched.
  ascentPixels = TTF_FontAscent(f);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  return s;
}

}  // namespace yh
