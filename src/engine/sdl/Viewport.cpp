/*
 * Fits the design canvas into an output and converts points both ways, with y flipped between the
 * two spaces.
 */
#include "engine/sdl/Viewport.h"

#include <algorithm>

namespace yh {

Affine Viewport::DesignToPixel() const {
  return {scale, 0, 0, -scale, offsetX + design.x * 0.5f * scale, offsetY + design.y * 0.5f * scale};
}

Viewport FitViewport(Vec2 design, int w, int h, float maxScale) {
  Viewport vp;
  vp.design = design;
  vp.outputWidth = std::max(w, 1);
  vp.outputHeight = std::max(h, 1);
  if (design.x <= 0 || design.y <= 0) return vp;
  // The tighter side decides: 720 x 1600 in 1440 x 1600 gives min(2, 1) = 1, leaving bars of 360
  // pixels left and right.
  vp.scale = std::min(vp.outputWidth / design.x, vp.outputHeight / design.y);
  if (maxScale > 0) vp.scale = std::min(vp.scale, maxScale);
  vp.offsetX = (vp.outputWidth - design.x * vp.scale) * 0.5f;
  vp.offsetY = (vp.outputHeight - design.y * vp.scale) * 0.5f;
  return vp;
}

bool PixelToDesign(const Viewport& vp, Vec2 p, Vec2& out) {
  float x = (p.x - vp.offsetX) / vp.scale - vp.design.x * 0.5f;
  float y = vp.design.y * 0.5f - (p.y - vp.offsetY) / vp.scale;
  float hx = vp.design.x * 0.5f, hy = vp.design.y * 0.5f;
  bool inside = x >= -hx && x <= hx && y >= -hy && y <= hy;
  // Clamping happens after the inside test, which needs the unclamped point.
  out = {std::clamp(x, -hx, hx), std::clamp(y, -hy, hy)};
  return inside;
}

}  // namespace yh
