#pragma once
// Draws the node tree with an SDL_Renderer: tree order, nested transforms
// (every quad goes through SDL_RenderGeometry, so rotation, pivot, scale and
// mirroring all hold), images with sprites or flat colour, fills, canvas-group
// alpha, text through the glyph atlas, RectMask clipping (by the mask's
// bounding box in pixels when rotated) and RawImage camera views.
//
// A RawImage renders its source subtree into a texture of the source's size
// and shows it. The source's own active flag is ignored for that pass (its
// descendants' flags are not), so an inactive source is a stage seen only
// through its camera. A view that would contain itself is drawn empty. A
// live view's target is freed at the end of the first frame that does not
// draw it (its panel closed, its source let go); a still one keeps its
// picture until it has gone undrawn for a while.
//
// On SDL's software renderer, upright rectangles (most of what a screen is)
// reach SDL in the shape it copies as a plain, fast rectangle blit: top-left
// corner first, picture edges exactly at 0 and 1, pictures in the screen's
// own pixel format. Other draws past its integer limits (big quads far into
// big textures, quads reaching far off screen) and pictures turned a quarter
// are cut or split first, so that they show the right texels.
//
// Sprites: PNG as they are; SVG rasterised at the scale they are drawn at
// (with some headroom once a picture grows past its raster, so zooming
// re-rasterises rarely; never larger than the renderer's largest texture),
// and kept on disk between launches when a raster cache folder is set.
// Textures, glyphs and layouts are cached; caches for widgets that are gone
// are dropped after a few frames, and sprite textures past a budget (about
// 64 MB) go, the ones drawn longest ago first.
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Viewport.h"

struct SDL_Renderer;

namespace yh {

class Node;
class SdlFont;
struct RenderCommand;  // engine/sdl/RenderRecord.h

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int textures = 0;        // sprite textures in the cache
  long long rasterPixels = 0;  // their pixels, all together
  int rasterised = 0;      // vector pictures rasterised in this frame
  int rasterCacheHits = 0; // rasters read from the raster cache in this frame
  int splitDraws = 0;      // draws cut up for SDL's software triangle filler
  int views = 0;           // camera-view targets held after the frame
};

class SceneRenderer {
 public:
  // font may be null (text is then not drawn). Neither is owned.
  SceneRenderer(SDL_Renderer* renderer, SdlFont* font);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Relative sprite paths are looked up under this folder.
  void SetAssetRoot(std::string root);
  // Where rasterised vector pictures are kept between launches ("" = not).
  void SetRasterCacheFolder(const std::string& folder);

  // Clears the whole output to black and draws the tree under `root` into
  // the viewport's canvas; nothing is drawn over the bars.
  void Render(Node& root, const Viewport& viewport);

  // The next Render also appends its SDL calls to `out` (benchmarks).
  void RecordNextFrame(std::vector<RenderCommand>* out);

  void ClearCaches();
  // Sprite textures kept at most, in texels (tests).
  void SetSpriteBudget(long long texels);
  const RenderStats& Stats() const;  // of the last Render

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace yh
