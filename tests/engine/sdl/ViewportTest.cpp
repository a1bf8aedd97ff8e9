#include <gtest/gtest.h>

#include "engine/sdl/Viewport.h"

namespace yh {
namespace {

TEST(Viewport, LetterboxesThePortraitCanvasInAnyOutput) {
  struct Case { int w, h; float scale, offX, offY; };
  const Case cases[] = {
      {720, 1600, 1, 0, 0},       // exact
      {360, 800, 0.5f, 0, 0},     // same aspect, smaller
      {1080, 1600, 1, 180, 0},    // wider: bars left and right
      {720, 3200, 1, 0, 800},     // taller: bars top and bottom
      {1920, 1080, 0.675f, 717, 0},  // a landscape desktop
      {1440, 3200, 2, 0, 0},      // high-DPI output of a 720 x 1600 window
  };
  for (const auto& c : cases) {
    Viewport vp = FitViewport({720, 1600}, c.w, c.h);
    EXPECT_FLOAT_EQ(vp.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(vp.offsetX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(vp.offsetY, c.offY) << c.w << "x" << c.h;
  }
}

TEST(Viewport, ACappedCanvasStaysAtItsLargestScaleAndTheRestIsLetterboxed) {
  struct Case { int w, h; float cap, scale, offX, offY; };
  const Case cases[] = {
      {360, 800, 1, 0.5f, 0, 0},          // smaller than the cap: fitted as before
      {1440, 3200, 1, 1, 360, 800},       // twice the design: drawn at 1, bars on all sides
      {1440, 3200, 2, 2, 0, 0},           // a density of 2 allows it
      {8192, 8192, 1, 1, 3736, 3296},     // a huge window: the canvas stays 720 x 1600
      {1600, 1800, 1, 1, 440, 100},
  };
  for (const auto& c : cases) {
    Viewport vp = FitViewport({720, 1600}, c.w, c.h, c.cap);
    EXPECT_FLOAT_EQ(vp.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(vp.offsetX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(vp.offsetY, c.offY) << c.w << "x" << c.h;
    Vec2 d;
    EXPECT_FALSE(PixelToDesign(vp, {vp.offsetX - 1, vp.offsetY - 1}, d) && vp.offsetX > 0);  // a bar
    EXPECT_TRUE(PixelToDesign(vp, {c.w * 0.5f, c.h * 0.5f}, d));
    EXPECT_NEAR(d.x, 0, 1e-3);
    EXPECT_NEAR(d.y, 0, 1e-3);
  }
}

TEST(Viewport, MapsPixelsToDesignCoordinatesAndBack) {
  // 1080 x 1600: canvas from x = 180 to 900, scale 1.
  Viewport vp = FitViewport({720, 1600}, 1080, 1600);
  struct Case { Vec2 pixel; bool inside; Vec2 design; };
  const Case cases[] = {
      {{540, 800}, true, {0, 0}},        // centre
      {{180, 0}, true, {-360, 800}},     // canvas top-left
      {{900, 1600}, true, {360, -800}},  // canvas bottom-right
      {{640, 700}, true, {100, 100}},    // y grows upwards
      {{100, 800}, false, {-360, 0}},    // left bar: clamped to the edge
      {{1000, 1700}, false, {360, -800}},
  };
  for (const auto& c : cases) {
    Vec2 d;
    EXPECT_EQ(PixelToDesign(vp, c.pixel, d), c.inside) << c.pixel.x << "," << c.pixel.y;
    EXPECT_FLOAT_EQ(d.x, c.design.x);
    EXPECT_FLOAT_EQ(d.y, c.design.y);
    if (c.inside) {
      Vec2 back = vp.DesignToPixel().Apply(d);
      EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
      EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
  }
  // A half-size window with bars on top and bottom.
  vp = FitViewport({720, 1600}, 360, 1000);
  Vec2 d;
  EXPECT_TRUE(PixelToDesign(vp, {180, 500}, d));
  EXPECT_EQ(d, (Vec2{0, 0}));
  EXPECT_FALSE(PixelToDesign(vp, {180, 50}, d));  // in the top bar (canvas starts at 100)
  EXPECT_TRUE(PixelToDesign(vp, {0, 100}, d));
  EXPECT_EQ(d, (Vec2{-360, 800}));
}

}  // namespace
}  // namespace yh
