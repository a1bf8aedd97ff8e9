#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/lang/Strings.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextFit.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/RenderRecord.h"
#include "engine/sdl/SdlFont.h"
#include "engine/text/TextLayout.h"

namespace yh {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMaxAtlasPages = 8;
constexpr int kMaxTextureSide = 4096;
constexpr int kMaxViewDepth = 2;
constexpr unsigned kForgetAfterFrames = 120;
constexpr float kMinRasterScale = 1.f / 16;
constexpr float kMaxRasterScale = 4;
constexpr float kZoomHeadroom = 1.25f;
// Sprite textures kept at most (in texels, four bytes each): about four
// full screens of pictures.
constexpr long long kSpriteTexelBudget = 16LL << 20;
// The software rasteriser's products must stay below 2^31; a quarter of that
// leaves room for its rounding and for the sums it forms from them.
constexpr double kRasterBudget = 536870912.0;
constexpr float kClipSlack = 1024;  // px past the clip a triangle may reach untouched
constexpr float kFarAway = 1 << 20;
constexpr int kMaxPolygon = 12;  // a triangle cut by a rectangle has at most 7 corners

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A picture's edge is exactly 0 or 1, not a rounding away from it: SDL's
// software renderer copies a rectangle of texels it truncates from these,
// and 0.99999994 of a 720-wide picture is 719 texels, a scaled blit several
// times slower than a plain one.
float Snap(float t) {
  if (std::fabs(t) < 1e-5f) return 0;
  if (std::fabs(t - 1) < 1e-5f) return 1;
  return t;
}

float AxisScale(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// The point where a ray from the centre of the square [-1,1]^2 at `deg`
// leaves it.
Vec2 SquareEdge(float deg) {
  float r = deg * 3.14159265358979f / 180.f;
  float x = std::cos(r), y = std::sin(r);
  float m = std::max(std::fabs(x), std::fabs(y));
  return {x / m, y / m};
}

struct GlyphKey {
  char32_t cp;
  int px;
  int style;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(k.cp) << 20) ^ (static_cast<std::uint64_t>(k.px) << 2) ^
                                      static_cast<std::uint64_t>(k.style));
  }
};
struct GlyphEntry {
  int page = -1;  // -1: blank or failed (nothing to draw)
  SDL_Rect rect{};
  int ascent = 0;
};

struct TextKey {
  std::string text;
  float width, height, fontSize, lineSpacing;
  int alignment;
  bool richText, bold, vertical, shrink;
  std::uint64_t language;
  bool operator==(const TextKey&) const = default;
};
struct TextEntry {
  TextKey key;
  TextLayoutResult layout;
  unsigned usedFrame = 0;
};

struct Raster {
  SDL_Texture* texture = nullptr;
  float scale = 0;  // 0: a bitmap, drawn as it is
  unsigned usedFrame = 0;
  long long texels = 0;
};

long long Texels(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return static_cast<long long>(w) * h;
}

struct ViewEntry {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  bool drawn = false;
  bool live = false;
  unsigned usedFrame = 0;
};

}  // namespace

struct SceneRenderer::Impl {
  SDL_Renderer* r = nullptr;
  SdlFont* font = nullptr;
  std::uint64_t language = 0;  // the string tables' revision the glyphs were made for
  std::string assetRoot;
  RenderStats stats;
  unsigned frame = 0;
  float deviceScale = 1;
  int viewDepth = 0;
  std::vector<RenderCommand>* record = nullptr;

  std::unordered_map<std::string, std::vector<Raster>> textures;  // by file
  long long spriteTexels = 0;  // held by `textures`
  long long spriteBudget = kSpriteTexelBudget;
  std::set<std::string> failed;
  RasterCache rasterCache;

  std::vector<SDL_Texture*> pages;
  int shelfX = 0, shelfY = 0, shelfH = 0;
  bool atlasFull = false;
  std::unordered_map<GlyphKey, GlyphEntry, GlyphKeyHash> glyphs;

  std::unordered_map<const Text*, TextEntry> texts;
  std::unordered_map<const RawImage*, ViewEntry> views;

  std::vector<SDL_Rect> clips;
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  std::vector<std::vector<SDL_Vertex>> pageVerts;
  std::vector<std::vector<int>> pageIndices;

  bool software = false;  // SDL's software renderer: see SplitForSoftwareRaster
  int maxTextureSide = kMaxTextureSide;  // the renderer's, at most ours
  int texW = 0, texH = 0;  // of the texture being checked
  std::vector<SDL_Vertex> safeVerts;
  std::vector<SDL_Vertex> upright;  // a draw's corners made exactly upright
  std::vector<int> safeIndices;

  ~Impl() { Clear(); }

  void Clear() {
    for (auto& [k, list] : textures)
      for (auto& t : list) SDL_DestroyTexture(t.texture);
    textures.clear();
    spriteTexels = 0;
    failed.clear();
    for (auto* p : pages) SDL_DestroyTexture(p);
    pages.clear();
    glyphs.clear();
    shelfX = shelfY = shelfH = 0;
    atlasFull = false;
    texts.clear();
    for (auto& [k, v] : views)
      if (v.texture) SDL_DestroyTexture(v.texture);
    views.clear();
  }

  // ---- clipping

  void ApplyClip() {
    if (clips.empty()) SDL_RenderSetClipRect(r, nullptr);
    else SDL_RenderSetClipRect(r, &clips.back());
    if (record) {
      RenderCommand c;
      c.kind = RenderCommand::Kind::Clip;
      c.clipOn = !clips.empty();
      if (c.clipOn) c.clip = clips.back();
      record->push_back(std::move(c));
    }
  }

  void Geometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& vs, const std::vector<int>& is) {
    const std::vector<SDL_Vertex>* v = &vs;
    const std::vector<int>* ix = &is;
    if (software) {
      upright.assign(vs.begin(), vs.end());
      if (AllUprightQuads(upright, is, CurrentClip())) v = &upright;
    }
    if (software && v != &upright && !FitsSoftwareRaster(tex, vs, is)) {
      stats.splitDraws++;
      SplitForSoftwareRaster(vs, is);
      v = &safeVerts;
      ix = &safeIndices;
      if (ix->empty()) return;
    }
    SDL_RenderGeometry(r, tex, v->data(), static_cast<int>(v->size()), ix->data(), static_cast<int>(ix->size()));
    stats.drawCalls++;
    stats.triangles += static_cast<int>(ix->size() / 3);
    if (record) {
      RenderCommand c;
      c.texture = tex;
      c.vertices = *v;
      c.indices = *ix;
      record->push_back(std::move(c));
    }
  }

  // ---- software rasteriser limits
  //
  // SDL's software triangle filler works in 32-bit integers: it multiplies a
  // corner's texel coordinate by eight times the triangle's area in pixels,
  // so a big triangle far into a big texture wraps around and samples the
  // wrong part of the picture (or memory outside it). A 2800 px strip or a
  // full 720 x 1600 background at full size is already past that limit.
  //
  // When a draw has a triangle over it, every triangle of that draw is cut
  // to the clip rectangle (what is never seen costs nothing) and into the
  // cells of a square grid small enough for the texture. The grid is fixed
  // in pixels and each cut point is computed once from the edge it lies on,
  // so neighbouring pieces meet exactly and no seam opens.
  //
  // SDL also draws two triangles that share a diagonal of an upright
  // rectangle as a plain (possibly flipped) texture copy, which is wrong
  // when the picture is turned a quarter: such draws, and all the cut
  // pieces, get vertices of their own per triangle, which SDL never joins.
  // Other draws go through untouched, keeping that fast path and their
  // exact pixels.

  struct Poly {
    SDL_Vertex v[kMaxPolygon];
    int n = 0;
    void Push(const SDL_Vertex& x) {
      if (n < kMaxPolygon) v[n++] = x;
    }
  };

  SDL_FRect CurrentClip() const {
    if (clips.empty()) return {-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway};
    const SDL_Rect& c = clips.back();
    return {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
  }

  enum class Fit { Unseen, Fits, Turned, TooBig };

  Fit CheckTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& clip) const {
    float x0 = std::min({a.position.x, b.position.x, c.position.x});
    float x1 = std::max({a.position.x, b.position.x, c.position.x});
    float y0 = std::min({a.position.y, b.position.y, c.position.y});
    float y1 = std::max({a.position.y, b.position.y, c.position.y});
    // NaN corners fail every comparison and are dropped with the unseen.
    if (!(x1 >= clip.x && x0 <= clip.x + clip.w && y1 >= clip.y && y0 <= clip.y + clip.h)) return Fit::Unseen;
    if (x0 < clip.x - kClipSlack || y0 < clip.y - kClipSlack || x1 > clip.x + clip.w + kClipSlack ||
        y1 > clip.y + clip.h + kClipSlack)
      return Fit::TooBig;
    double cross = std::fabs((static_cast<double>(b.position.x) - a.position.x) * (c.position.y - a.position.y) -
                             (static_cast<double>(b.position.y) - a.position.y) * (c.position.x - a.position.x));
    float texel = 0;
    for (const SDL_Vertex* p : {&a, &b, &c}) texel = std::max({texel, p->tex_coord.x * texW, p->tex_coord.y * texH});
    // SDL's area is in half pixels: four times this cross product.
    if (4.0 * cross * (texel + 2.f) >= kRasterBudget) return Fit::TooBig;
    return texW > 0 && Turned(a, b, c) ? Fit::Turned : Fit::Fits;
  }

  // Whether an upright right triangle (what SDL may join) has the texture's
  // u running along the screen's y or v along its x.
  bool Turned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position;
    if (!((pa.x == pb.x || pb.x == pc.x || pc.x == pa.x) && (pa.y == pb.y || pb.y == pc.y || pc.y == pa.y)))
      return false;
    float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    float det = e1x * e2y - e2x * e1y;
    if (det == 0) return false;
    float du1 = (b.tex_coord.x - a.tex_coord.x) * texW, du2 = (c.tex_coord.x - a.tex_coord.x) * texW;
    float dv1 = (b.tex_coord.y - a.tex_coord.y) * texH, dv2 = (c.tex_coord.y - a.tex_coord.y) * texH;
    float dudy = (du2 * e1x - du1 * e2x) / det, dvdx = (dv1 * e2y - dv2 * e1y) / det;
    return std::fabs(dudy) > 1e-3f || std::fabs(dvdx) > 1e-3f;
  }

  // Whether every pair of triangles of the draw is an upright rectangle of
  // one colour whose picture is neither turned nor skewed, close enough to
  // the clip: SDL draws such pairs as rectangle copies (or fills), which
  // have no size limit and cost a fraction of its triangle filler.
  // Corners within a thousandth of a pixel of upright (a half turn's sine
  // is not quite 0) are made exactly upright in `vs`.
  bool AllUprightQuads(std::vector<SDL_Vertex>& vs, const std::vector<int>& is, const SDL_FRect& clip) const {
    if (is.empty() || is.size() % 6 != 0) return false;
    auto same = [](float& x, float& y) {
      if (x == y) return true;
      if (std::fabs(x - y) > 1e-3f) return false;
      y = x;
      return true;
    };
    for (size_t i = 0; i < is.size(); i += 6) {
      // Fan order: (0, 1, 2) and (0, 2, 3) of four corners.
      if (is[i] != is[i + 3] || is[i + 2] != is[i + 4]) return false;
      SDL_Vertex* q[4] = {&vs[is[i]], &vs[is[i + 1]], &vs[is[i + 2]], &vs[is[i + 5]]};
      SDL_FPoint &a = q[0]->position, &b = q[1]->position, &c = q[2]->position, &d = q[3]->position;
      bool rows = std::fabs(a.y - b.y) <= 1e-3f && std::fabs(a.x - d.x) <= 1e-3f;  // a-b along x
      bool cols = std::fabs(a.x - b.x) <= 1e-3f && std::fabs(a.y - d.y) <= 1e-3f;  // a-b along y
      if (rows) rows = same(a.y, b.y) && same(c.y, d.y) && same(a.x, d.x) && same(b.x, c.x);
      else if (cols) cols = same(a.x, b.x) && same(c.x, d.x) && same(a.y, d.y) && same(b.y, c.y);
      if (!rows && !cols) return false;
      if (a.x == c.x || a.y == c.y) return false;  // no area
      for (int k = 1; k < 4; ++k) {
        const SDL_Color &c0 = q[0]->color, &ck = q[k]->color;
        if (c0.r != ck.r || c0.g != ck.g || c0.b != ck.b || c0.a != ck.a) return false;
      }
      // The picture's u follows the screen's x and v its y, corner by corner.
      for (int k = 0; k < 4; ++k)
        for (int j = k + 1; j < 4; ++j) {
          if (q[k]->position.x == q[j]->position.x && q[k]->tex_coord.x != q[j]->tex_coord.x) return false;
          if (q[k]->position.y == q[j]->position.y && q[k]->tex_coord.y != q[j]->tex_coord.y) return false;
        }
      float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
      if (!(x0 >= clip.x - kClipSlack && y0 >= clip.y - kClipSlack && x1 <= clip.x + clip.w + kClipSlack &&
            y1 <= clip.y + clip.h + kClipSlack))
        return false;
    }
    return true;
  }

  // False when the draw must go through SplitForSoftwareRaster.
  bool FitsSoftwareRaster(SDL_Texture* tex, const std::vector<SDL_Vertex>& vs, const std::vector<int>& is) {
    texW = texH = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    SDL_FRect clip = CurrentClip();
    for (size_t i = 0; i + 2 < is.size(); i += 3)
      if (CheckTriangle(vs[is[i]], vs[is[i + 1]], vs[is[i + 2]], clip) != Fit::Fits) return false;
    return true;
  }

  // Fills safeVerts/safeIndices: the unseen triangles dropped; if one that
  // is seen is too big, all seen ones cut into grid cells (triangles that
  // share an edge must be cut alike); if one is turned, all seen ones apart;
  // otherwise kept as they are.
  void SplitForSoftwareRaster(const std::vector<SDL_Vertex>& vs, const std::vector<int>& is) {
    safeVerts.assign(vs.begin(), vs.end());
    safeIndices.clear();
    SDL_FRect clip = CurrentClip();
    Fit worst = Fit::Unseen;
    for (size_t i = 0; i + 2 < is.size(); i += 3)
      worst = std::max(worst, CheckTriangle(vs[is[i]], vs[is[i + 1]], vs[is[i + 2]], clip));
    const bool cut = worst == Fit::TooBig;
    // A cell's pieces have at most its area; 2 * cell^2 * 4 * (side + 2)
    // must stay under the budget.
    double side = std::max(texW, texH) + 2.0;
    float cell = static_cast<float>(std::floor(std::sqrt(kRasterBudget / (8.0 * side))));
    cell = std::clamp(cell, 16.f, 1024.f);
    for (size_t i = 0; i + 2 < is.size(); i += 3) {
      const SDL_Vertex &a = vs[is[i]], &b = vs[is[i + 1]], &c = vs[is[i + 2]];
      Fit fit = CheckTriangle(a, b, c, clip);
      if (fit == Fit::Unseen) continue;
      if (worst == Fit::Fits) {
        safeIndices.insert(safeIndices.end(), {is[i], is[i + 1], is[i + 2]});
        continue;
      }
      if (!cut) {
        EmitApart(a, b, c);
        continue;
      }
      Poly p;
      p.Push(a);
      p.Push(b);
      p.Push(c);
      // A pixel of margin keeps the cut edges outside the SDL clip, which
      // still decides the exact border.
      Poly keep, rest;
      Slice(p, 0, clip.x - 1, rest, keep);
      Slice(keep, 0, clip.x + clip.w + 1, p, rest);
      Slice(p, 1, clip.y - 1, rest, keep);
      Slice(keep, 1, clip.y + clip.h + 1, p, rest);
      CutIntoCells(p, 0, cell);
    }
  }

  // Slices `p` along the grid lines of `axis` (0: x, 1: y); column pieces
  // are then sliced into rows, row pieces are emitted.
  void CutIntoCells(Poly p, int axis, float cell) {
    if (p.n < 3) return;
    float lo = p.v[0].position.x, hi = lo;
    for (int i = 0; i < p.n; ++i) {
      float c = axis == 0 ? p.v[i].position.x : p.v[i].position.y;
      lo = std::min(lo, c);
      hi = std::max(hi, c);
    }
    for (float line = (std::floor(lo / cell) + 1) * cell; line < hi; line += cell) {
      Poly before, after;
      Slice(p, axis, line, before, after);
      Emit(before, axis, cell);
      p = after;
      if (p.n < 3) return;
    }
    Emit(p, axis, cell);
  }

  void Emit(const Poly& p, int axis, float cell) {
    if (p.n < 3) return;
    if (axis == 0) return CutIntoCells(p, 1, cell);
    for (int k = 1; k + 1 < p.n; ++k) EmitApart(p.v[0], p.v[k], p.v[k + 1]);
  }

  void EmitApart(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    int base = static_cast<int>(safeVerts.size());
    safeVerts.insert(safeVerts.end(), {a, b, c});
    safeIndices.insert(safeIndices.end(), {base, base + 1, base + 2});
  }

  // Splits convex `p` at coordinate `at` of `axis`: `below` gets the part
  // with smaller coordinates, `above` the rest. A crossing point depends
  // only on its edge's two ends (taken in a fixed order), so the pieces on
  // either side of a line, and of an edge two triangles share, agree.
  static void Slice(const Poly& p, int axis, float at, Poly& below, Poly& above) {
    below.n = above.n = 0;
    auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    for (int i = 0; i < p.n; ++i) {
      const SDL_Vertex& a = p.v[i];
      const SDL_Vertex& b = p.v[(i + 1) % p.n];
      float da = coord(a) - at, db = coord(b) - at;
      if (da <= 0) below.Push(a);
      if (da >= 0) above.Push(a);
      if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
        bool swap = std::make_pair(a.position.x, a.position.y) > std::make_pair(b.position.x, b.position.y);
        const SDL_Vertex& s = swap ? b : a;
        const SDL_Vertex& e = swap ? a : b;
        SDL_Vertex x = Lerp(s, e, (at - coord(s)) / (coord(e) - coord(s)));
        (axis == 0 ? x.position.x : x.position.y) = at;
        below.Push(x);
        above.Push(x);
      }
    }
  }

  static SDL_Vertex Lerp(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(mix(x, y))); };
    // SDL refuses a whole draw for one coordinate a rounding put past 1.
    return {{mix(p.position.x, q.position.x), mix(p.position.y, q.position.y)},
            {mixByte(p.color.r, q.color.r), mixByte(p.color.g, q.color.g), mixByte(p.color.b, q.color.b),
             mixByte(p.color.a, q.color.a)},
            {std::clamp(mix(p.tex_coord.x, q.tex_coord.x), 0.f, 1.f),
             std::clamp(mix(p.tex_coord.y, q.tex_coord.y), 0.f, 1.f)}};
  }

  // Pushes the intersection with the current clip; false when nothing is left.
  bool PushClip(const SDL_Rect& rect) {
    SDL_Rect c = rect;
    if (!clips.empty() && !SDL_IntersectRect(&clips.back(), &rect, &c)) return false;
    if (c.w <= 0 || c.h <= 0) return false;
    clips.push_back(c);
    ApplyClip();
    return true;
  }
  void PopClip() {
    clips.pop_back();
    ApplyClip();
  }

  // ---- geometry

  void Flush(SDL_Texture* tex) {
    if (verts.empty()) return;
    Geometry(tex, verts, indices);
    verts.clear();
    indices.clear();
  }

  // A fan around points[0] (a quad, or a radial fill around its centre).
  // UVs come from where each point lies in `full` (the widget's rectangle).
  void Fan(const Vec2* pts, int count, const Rect& full, const Affine& pix, SDL_Color color, float u0, float v0,
           float u1, float v1) {
    int base = static_cast<int>(verts.size());
    // A quad starts at its top-left corner on screen: SDL's software
    // renderer copies an upright rectangle that starts anywhere else through
    // its flipping copy, five times slower.
    int first = 0;
    if (count == 4) {
      Vec2 best = pix.Apply(pts[0]);
      for (int i = 1; i < 4; ++i) {
        Vec2 p = pix.Apply(pts[i]);
        if (p.y < best.y - 1e-3f || (std::fabs(p.y - best.y) <= 1e-3f && p.x < best.x)) {
          best = p;
          first = i;
        }
      }
    }
    for (int k = 0; k < count; ++k) {
      const int i = (first + k) % count;
      Vec2 p = pix.Apply(pts[i]);
      float u = full.w != 0 ? Snap((pts[i].x - full.x) / full.w) : 0;
      float v = full.h != 0 ? Snap((full.y + full.h - pts[i].y) / full.h) : 0;
      verts.push_back({{p.x, p.y}, color, {u0 + u * (u1 - u0), v0 + v * (v1 - v0)}});
    }
    for (int i = 1; i + 1 < count; ++i) {
      indices.push_back(base);
      indices.push_back(base + i);
      indices.push_back(base + i + 1);
    }
  }

  SDL_Rect PixelBounds(const Affine& pix, const Rect& rc) const {
    Vec2 c[4] = {pix.Apply({rc.x, rc.y}), pix.Apply({rc.x + rc.w, rc.y}), pix.Apply({rc.x + rc.w, rc.y + rc.h}),
                 pix.Apply({rc.x, rc.y + rc.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    int ix = static_cast<int>(std::floor(x0 + 0.5f)), iy = static_cast<int>(std::floor(y0 + 0.5f));
    return {ix, iy, static_cast<int>(std::floor(x1 + 0.5f)) - ix, static_cast<int>(std::floor(y1 + 0.5f)) - iy};
  }

  // ---- sprites

  std::string Resolve(const std::string& path) const {
    if (path.empty() || path[0] == '/' || assetRoot.empty()) return path;
    return assetRoot + "/" + path;
  }

  // A vector picture is rasterised at the scale it is drawn at. A picture
  // seen at one size (nearly everything) gets exactly that; one that grows
  // past its raster (a zoom) gets some headroom, so a scale tween makes a
  // few rasters rather than one a frame; a raster up to twice the size
  // needed serves a picture that shrinks. Rasters are read from and kept in
  // the raster cache on disk, when there is one.
  SDL_Texture* SpriteTexture(const Sprite& s, float onScreenScale) {
    std::string path = Resolve(s.path);
    bool svg = EndsWith(path, ".svg") && s.width > 0 && s.height > 0;
    std::vector<Raster>& list = textures[path];
    if (!svg) {
      if (!list.empty()) {
        list.front().usedFrame = frame;
        return list.front().texture;
      }
      if (failed.count(path)) return nullptr;
      SDL_Texture* tex = Upload(s, path, IMG_Load(path.c_str()));
      if (tex) Keep(list, {tex, 0, frame, Texels(tex)});
      return tex;
    }
    const float side = static_cast<float>(std::max(s.width, s.height));
    const float largest = maxTextureSide / side;
    float want = std::clamp(std::isfinite(onScreenScale) ? onScreenScale : 1.f, kMinRasterScale, kMaxRasterScale);
    want = std::min(want, largest);
    Raster* best = nullptr;
    for (Raster& r : list)
      if (r.scale >= want * 0.999f && r.scale <= want * 2.001f && (!best || r.scale < best->scale)) best = &r;
    if (best) {
      best->usedFrame = frame;
      return best->texture;
    }
    if (failed.count(path)) return nullptr;
    float scale = list.empty() ? want : std::min(want * kZoomHeadroom, largest);
    int w = std::max(1, static_cast<int>(std::lround(s.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(s.height * scale)));
    SDL_Surface* surf = nullptr;
    RasterCache::Pixels cached;
    if (rasterCache.Load(path, w, h, cached)) {
      // The surface borrows the cached bytes, which outlive the upload.
      surf = SDL_CreateRGBSurfaceWithFormatFrom(cached.bytes.data(), w, h, 32, w * 4, cached.format);
      if (surf) stats.rasterCacheHits++;
    }
    if (!surf) {
      if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        surf = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
      }
      if (surf) {
        stats.rasterised++;
        if (rasterCache.Enabled() && surf->format->BytesPerPixel == 4 && SDL_LockSurface(surf) == 0) {
          rasterCache.Store(path, surf->w, surf->h, surf->format->format, surf->pixels, surf->pitch);
          SDL_UnlockSurface(surf);
        }
      }
    }
    SDL_Texture* tex = Upload(s, path, surf);
    if (!tex) return nullptr;
    // Rasters of this picture that have not been drawn for a while go now.
    std::erase_if(list, [&](const Raster& r) {
      if (frame - r.usedFrame <= kForgetAfterFrames) return false;
      SDL_DestroyTexture(r.texture);
      spriteTexels -= r.texels;
      return true;
    });
    Keep(list, {tex, scale, frame, Texels(tex)});
    return tex;
  }

  void Keep(std::vector<Raster>& list, Raster raster) {
    spriteTexels += raster.texels;
    list.push_back(raster);
  }

  // Past the budget, the pictures drawn longest ago go (never one drawn in
  // this frame): a chapter's every picture would not fit in a phone's
  // memory, the screens around the current one do.
  void TrimSprites() {
    if (spriteTexels <= spriteBudget) return;
    std::vector<std::pair<unsigned, std::pair<std::string, SDL_Texture*>>> byAge;
    for (const auto& [path, list] : textures)
      for (const Raster& r : list)
        if (r.usedFrame != frame) byAge.push_back({r.usedFrame, {path, r.texture}});
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : byAge) {
      if (spriteTexels <= spriteBudget * 3 / 4) break;
      // Not a structured binding: clang cannot capture one in the lambda.
      const std::string& path = entry.second.first;
      SDL_Texture* const gone = entry.second.second;
      auto it = textures.find(path);
      std::erase_if(it->second, [&](const Raster& r) {
        if (r.texture != gone) return false;
        SDL_DestroyTexture(r.texture);
        spriteTexels -= r.texels;
        return true;
      });
      if (it->second.empty()) textures.erase(it);
    }
  }

  // Makes a texture of a decoded picture (and frees the surface).
  SDL_Texture* Upload(const Sprite& s, const std::string& path, SDL_Surface* surf) {
    // Pictures decode as RGBA bytes; the screen is ARGB. Converted once
    // here, SDL's software renderer blends them with its fast same-format
    // blitter instead of a generic one that is seven times slower.
    if (surf && surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
      if (argb) {
        SDL_FreeSurface(surf);
        surf = argb;
      }
    }
    SDL_Texture* tex = surf ? SDL_CreateTextureFromSurface(r, surf) : nullptr;
    if (surf) SDL_FreeSurface(surf);
    if (!tex) {
      failed.insert(path);
      Log::Warning("render: cannot load sprite " + s.atlas + "/" + s.name + " (" + path + "): " + IMG_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
  }

  // ---- widgets

  void DrawImage(const Image& img, const Node& n, const Affine& pix, float alpha) {
    Color col = img.color;
    col.a *= alpha;
    if (col.a <= 0.f) return;
    Rect rc = n.LocalRect();
    if (rc.w == 0 || rc.h == 0) return;
    SDL_Texture* tex = nullptr;
    if (img.sprite) {
      if (img.preserveAspect && img.sprite->width > 0 && img.sprite->height > 0) {
        float aspect = static_cast<float>(img.sprite->width) / img.sprite->height;
        if (rc.w / rc.h > aspect) {
          float w = rc.h * aspect;
          rc.x += (rc.w - w) * 0.5f;
          rc.w = w;
        } else {
          float h = rc.w / aspect;
          rc.y += (rc.h - h) * 0.5f;
          rc.h = h;
        }
      }
      // Pixels per picture pixel along the sharper axis.
      float onScreen = 1;
      if (img.sprite->width > 0 && img.sprite->height > 0)
        onScreen = std::max(std::hypot(pix.a, pix.b) * std::fabs(rc.w) / img.sprite->width,
                            std::hypot(pix.c, pix.d) * std::fabs(rc.h) / img.sprite->height);
      tex = SpriteTexture(*img.sprite, onScreen);
      if (!tex) return;
    }
    SDL_Color c = ToSdl(col);
    float f = std::clamp(img.fillAmount, 0.f, 1.f);
    FillMethod method = img.fillMethod;
    if (method != FillMethod::None && f <= 0.f) return;
    if (method == FillMethod::None || f >= 1.f) {
      Vec2 q[4] = {{rc.x, rc.y}, {rc.x + rc.w, rc.y}, {rc.x + rc.w, rc.y + rc.h}, {rc.x, rc.y + rc.h}};
      Fan(q, 4, rc, pix, c, 0, 0, 1, 1);
    } else if (method == FillMethod::Horizontal) {
      float w = rc.w * f;
      float x0 = img.fillOrigin == 1 ? rc.x + rc.w - w : rc.x;
      Vec2 q[4] = {{x0, rc.y}, {x0 + w, rc.y}, {x0 + w, rc.y + rc.h}, {x0, rc.y + rc.h}};
      Fan(q, 4, rc, pix, c, 0, 0, 1, 1);
    } else if (method == FillMethod::Vertical) {
      float h = rc.h * f;
      float y0 = img.fillOrigin == 1 ? rc.y + rc.h - h : rc.y;
      Vec2 q[4] = {{rc.x, y0}, {rc.x + rc.w, y0}, {rc.x + rc.w, y0 + h}, {rc.x, y0 + h}};
      Fan(q, 4, rc, pix, c, 0, 0, 1, 1);
    } else {
      // Radial: sweep from the origin side, clockwise on screen by default.
      static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      float a0 = kStart[std::clamp(img.fillOrigin, 0, 3)];
      float dir = img.fillClockwise ? -1.f : 1.f;
      float sweep = f * 360.f;
      std::vector<float> angles{a0};
      for (float corner = 45; corner < 360 * 2 + 45; corner += 90) {
        float d = dir > 0 ? corner - a0 : a0 - corner;  // distance along the sweep
        d = std::fmod(d + 720.f, 360.f);
        if (d > 0 && d < sweep) angles.push_back(a0 + dir * d);
        if (corner >= 315) break;
      }
      std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return (x - a0) * dir < (y - a0) * dir; });
      angles.push_back(a0 + dir * sweep);
      Vec2 centre{rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f};
      std::vector<Vec2> pts{centre};
      for (float a : angles) {
        Vec2 e = SquareEdge(a);
        pts.push_back({centre.x + e.x * rc.w * 0.5f, centre.y + e.y * rc.h * 0.5f});
      }
      Fan(pts.data(), static_cast<int>(pts.size()), rc, pix, c, 0, 0, 1, 1);
    }
    Flush(tex);
  }

  const GlyphEntry* Glyph(char32_t cp, int px, FontStyle style) {
    GlyphKey key{cp, px, (style.bold ? 1 : 0) | (style.italic ? 2 : 0)};
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    if (atlasFull) return nullptr;
    GlyphEntry e;
    int ascent = 0;
    SDL_Surface* s = font->RenderGlyph(cp, px, style, ascent);
    if (s && s->w > 0 && s->h > 0 && s->w + 2 <= kAtlasSize && s->h + 2 <= kAtlasSize) {
      if (shelfX + s->w + 1 > kAtlasSize) {
        shelfX = 0;
        shelfY += shelfH + 1;
        shelfH = 0;
      }
      if (pages.empty() || shelfY + s->h + 1 > kAtlasSize) {
        if (static_cast<int>(pages.size()) >= kMaxAtlasPages) {
          atlasFull = true;  // start afresh next frame
          SDL_FreeSurface(s);
          return nullptr;
        }
        pages.push_back(NewPage());
        shelfX = shelfY = shelfH = 0;
      }
      SDL_Surface* conv = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      if (conv) {
        e.page = static_cast<int>(pages.size()) - 1;
        e.rect = {shelfX + 1, shelfY + 1, conv->w, conv->h};
        e.ascent = ascent;
        SDL_UpdateTexture(pages.back(), &e.rect, conv->pixels, conv->pitch);
        shelfX += conv->w + 1;
        shelfH = std::max(shelfH, conv->h + 1);
        if (conv != s) SDL_FreeSurface(conv);
      }
    }
    if (s) SDL_FreeSurface(s);
    return &glyphs.emplace(key, e).first->second;
  }

  SDL_Texture* NewPage() {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
    std::vector<Uint32> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    SDL_UpdateTexture(t, nullptr, zero.data(), kAtlasSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }

  void DrawText(const Text& text, const Node& n, const Affine& pix, float alpha) {
    if (!font || text.text.empty() || text.color.a * alpha <= 0.f) return;
    Rect rc = n.LocalRect();
    const TextSettings st = LayoutSettings(text, {rc.w, rc.h});
    TextKey key{text.text,       rc.w,      rc.h,          st.fontSize,  text.lineSpacing, static_cast<int>(text.alignment),
                text.richText,   text.bold, text.vertical, ShrinksToFit(text), language};
    TextEntry& entry = texts[&text];
    if (entry.usedFrame == 0 || !(entry.key == key)) {
      entry.layout = LayoutForDrawing(text, {rc.w, rc.h}, *font);
      entry.key = std::move(key);
    }
    entry.usedFrame = frame;
    const float pixelScale = AxisScale(pix);
    if (pixelScale <= 0) return;
    pageVerts.resize(pages.size() + kMaxAtlasPages);
    pageIndices.resize(pages.size() + kMaxAtlasPages);
    const float top = rc.y + rc.h;
    for (const LaidGlyph& g : entry.layout.glyphs) {
      if (text.visibleCharacters >= 0 && g.index >= text.visibleCharacters) continue;
      int px = std::clamp(static_cast<int>(std::lround(g.size * pixelScale)), 1, 400);
      const GlyphEntry* ge = Glyph(g.codePoint, px, g.style);
      if (!ge || ge->page < 0) continue;
      float k = g.size / static_cast<float>(px);  // design pixels per texel
      float x0 = rc.x + g.pen.x, y0 = top - (g.pen.y - ge->ascent * k);
      float x1 = x0 + ge->rect.w * k, y1 = y0 - ge->rect.h * k;
      // Laid out in white so that a colour or fade tween needs no new layout.
      Color col = g.tinted ? Color{g.color.r, g.color.g, g.color.b, g.color.a * text.color.a} : text.color;
      col.a *= alpha;
      SDL_Color c = ToSdl(col);
      float u0 = static_cast<float>(ge->rect.x) / kAtlasSize, v0 = static_cast<float>(ge->rect.y) / kAtlasSize;
      float u1 = static_cast<float>(ge->rect.x + ge->rect.w) / kAtlasSize;
      float v1 = static_cast<float>(ge->rect.y + ge->rect.h) / kAtlasSize;
      auto& vs = pageVerts[ge->page];
      auto& is = pageIndices[ge->page];
      int base = static_cast<int>(vs.size());
      Vec2 p0 = pix.Apply({x0, y0}), p1 = pix.Apply({x1, y0}), p2 = pix.Apply({x1, y1}), p3 = pix.Apply({x0, y1});
      vs.push_back({{p0.x, p0.y}, c, {u0, v0}});
      vs.push_back({{p1.x, p1.y}, c, {u1, v0}});
      vs.push_back({{p2.x, p2.y}, c, {u1, v1}});
      vs.push_back({{p3.x, p3.y}, c, {u0, v1}});
      for (int i : {0, 1, 2, 0, 2, 3}) is.push_back(base + i);
    }
    for (size_t p = 0; p < pages.size(); ++p) {
      if (pageVerts[p].empty()) continue;
      Geometry(pages[p], pageVerts[p], pageIndices[p]);
      pageVerts[p].clear();
      pageIndices[p].clear();
    }
  }

  void DrawRawImage(const RawImage& raw, const Node& n, const Affine& pix, float alpha) {
    Color col = raw.color;
    col.a *= alpha;
    Node* src = raw.source.Get();
    if (col.a <= 0.f || !src || viewDepth >= kMaxViewDepth || src == &n || n.IsDescendantOf(src)) return;
    Rect srcRect = src->LocalRect();
    float s = deviceScale;
    int w = std::clamp(static_cast<int>(std::ceil(srcRect.w * s)), 1, 2048);
    int h = std::clamp(static_cast<int>(std::ceil(srcRect.h * s)), 1, 2048);
    ViewEntry& v = views[&raw];
    v.usedFrame = frame;
    v.live = raw.live;
    if (v.texture && (v.w != w || v.h != h)) {
      SDL_DestroyTexture(v.texture);
      v.texture = nullptr;
    }
    if (!v.texture) {
      v.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!v.texture) return;
      SDL_SetTextureBlendMode(v.texture, SDL_BLENDMODE_BLEND);
      v.w = w;
      v.h = h;
      v.drawn = false;
    }
    if (raw.live || !v.drawn) {
      SDL_Texture* previous = SDL_GetRenderTarget(r);
      std::vector<SDL_Rect> savedClips;
      savedClips.swap(clips);
      SDL_SetRenderTarget(r, v.texture);
      SDL_RenderSetClipRect(r, nullptr);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
      SDL_RenderClear(r);
      clips.push_back({0, 0, w, h});
      ApplyClip();
      float sx = w / std::max(srcRect.w, 1e-3f), sy = h / std::max(srcRect.h, 1e-3f);
      Affine toTexture{sx, 0, 0, -sy, -srcRect.x * sx, (srcRect.y + srcRect.h) * sy};
      ++viewDepth;
      DrawContent(*src, toTexture, 1.f);
      --viewDepth;
      SDL_SetRenderTarget(r, previous);
      clips.swap(savedClips);
      ApplyClip();
      v.drawn = true;
    }
    Rect rc = n.LocalRect();
    Vec2 q[4] = {{rc.x, rc.y}, {rc.x + rc.w, rc.y}, {rc.x + rc.w, rc.y + rc.h}, {rc.x, rc.y + rc.h}};
    Fan(q, 4, rc, pix, ToSdl(col), 0, 0, 1, 1);
    Flush(v.texture);
  }

  // ---- traversal

  void DrawNode(const Node& n, const Affine& parentPix, float parentAlpha) {
    if (!n.ActiveSelf()) return;
    DrawContent(n, parentPix * n.LocalTransform(), parentAlpha);
  }

  // Draws a node's widgets and children with the node's transform already
  // applied (a camera pass starts here, ignoring the source's own flag).
  void DrawContent(const Node& n, const Affine& pix, float parentAlpha) {
    float alpha = parentAlpha;
    if (const CanvasGroup* g = n.Group(); g && g->enabled) alpha *= std::clamp(g->alpha, 0.f, 1.f);
    if (alpha <= 0.f) return;
    bool masked = false;
    for (const auto& comp : n.Components()) {
      const Component* c = comp.get();
      if (!c->enabled) continue;
      if (auto* img = dynamic_cast<const Image*>(c)) DrawImage(*img, n, pix, alpha);
      else if (auto* txt = dynamic_cast<const Text*>(c)) DrawText(*txt, n, pix, alpha);
      else if (auto* raw = dynamic_cast<const RawImage*>(c)) DrawRawImage(*raw, n, pix, alpha);
      else if (dynamic_cast<const RectMask*>(c)) masked = true;
    }
    if (n.Children().empty()) return;
    if (masked && !PushClip(PixelBounds(pix, n.LocalRect()))) return;
    for (const auto& child : n.Children()) DrawNode(*child, pix, alpha);
    if (masked) PopClip();
  }

  // A live view redraws its target every frame anyway: one it did not draw
  // is let go at once, so a closed panel's camera leaves nothing behind.
  void ReleaseUndrawnLiveViews() {
    for (auto it = views.begin(); it != views.end();) {
      if (it->second.live && it->second.usedFrame != frame) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = views.erase(it);
      } else {
        ++it;
      }
    }
  }

  void Sweep() {
    for (auto it = texts.begin(); it != texts.end();)
      it = frame - it->second.usedFrame > kForgetAfterFrames ? texts.erase(it) : std::next(it);
    for (auto it = views.begin(); it != views.end();) {
      if (frame - it->second.usedFrame > kForgetAfterFrames) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = views.erase(it);
      } else {
        ++it;
      }
    }
  }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SdlFont* font) : impl_(std::make_unique<Impl>()) {
  impl_->r = renderer;
  impl_->font = font && font->IsOpen() ? font : nullptr;
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : kMaxTextureSide,
                        info.max_texture_height > 0 ? info.max_texture_height : kMaxTextureSide);
    impl_->maxTextureSide = std::clamp(side, 64, kMaxTextureSide);
  }
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::SetAssetRoot(std::string root) { impl_->assetRoot = std::move(root); }

void SceneRenderer::SetRasterCacheFolder(const std::string& folder) { impl_->rasterCache = RasterCache(folder); }

void SceneRenderer::ClearCaches() { impl_->Clear(); }

void SceneRenderer::SetSpriteBudget(long long texels) { impl_->spriteBudget = std::max(texels, 1LL); }

void SceneRenderer::RecordNextFrame(std::vector<RenderCommand>* out) { impl_->record = out; }

const RenderStats& SceneRenderer::Stats() const { return impl_->stats; }

void SceneRenderer::Render(Node& root, const Viewport& vp) {
  Impl& m = *impl_;
  ++m.frame;
  if (const Strings& strings = Strings::Instance(); m.font && strings.Revision() != m.language) {
    // Another language may draw in another face: its glyphs and layouts start again.
    m.font->UseLatin(!strings.IsSource());
    m.language = strings.Revision();
    m.texts.clear();
    m.atlasFull = true;
  }
  if (m.atlasFull) {
    // Glyphs of many sizes filled every page: start the atlas again.
    for (auto* p : m.pages) SDL_DestroyTexture(p);
    m.pages.clear();
    m.glyphs.clear();
    m.shelfX = m.shelfY = m.shelfH = 0;
    m.atlasFull = false;
  }
  m.stats = {};
  m.deviceScale = vp.scale;
  m.clips.clear();
  SDL_RenderSetClipRect(m.r, nullptr);
  SDL_SetRenderDrawBlendMode(m.r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
  SDL_RenderClear(m.r);
  if (m.record) m.record->push_back({RenderCommand::Kind::Clear, {}, false, nullptr, {}, {}});
  Rect canvas = vp.CanvasPixels();
  SDL_Rect base{static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
  if (m.PushClip(base)) {
    m.DrawNode(root, vp.DesignToPixel(), 1.f);
    m.PopClip();
  }
  SDL_RenderSetClipRect(m.r, nullptr);
  m.record = nullptr;
  if (m.frame % 30 == 0) m.Sweep();
  m.ReleaseUndrawnLiveViews();
  m.stats.views = static_cast<int>(m.views.size());
  m.TrimSprites();
  m.stats.textures = 0;
  for (const auto& [path, list] : m.textures) m.stats.textures += static_cast<int>(list.size());
  m.stats.rasterPixels = m.spriteTexels;
}

}  // namespace yh
