#pragma once
// Where the portrait design canvas sits in an output of any size: scaled to
// fit (aspect kept) and centred, with bars on the two free sides. Pure math,
// shared by the renderer (design -> pixels) and the input (pixels -> design).
//
// Design space: origin at the canvas centre, y up. Pixel space: origin at the
// output's top-left corner, y down.
#include "engine/core/Math.h"

namespace yh {

struct Viewport {
  Vec2 design{720, 1600};
  int outputWidth = 720, outputHeight = 1600;
  float scale = 1;                 // output pixels per design pixel
  float offsetX = 0, offsetY = 0;  // top-left of the canvas in the output

  Affine DesignToPixel() const;
  // The canvas area in pixels (x, y = top-left here).
  Rect CanvasPixels() const { return {offsetX, offsetY, design.x * scale, design.y * scale}; }
};

// maxScale > 0 caps the canvas at that many output pixels per design pixel;
// the rest of the output is letterboxed.
Viewport FitViewport(Vec2 design, int outputWidth, int outputHeight, float maxScale = 0);

// Maps an output pixel to design space. Returns false when the pixel lies in
// a letterbox bar; `out` then holds the nearest point on the canvas edge
// (what a drag that left the canvas should see).
bool PixelToDesign(const Viewport& vp, Vec2 pixel, Vec2& out);

}  // namespace yh
