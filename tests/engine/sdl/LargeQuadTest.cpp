// Quads much larger than the screen, partly on it, and pictures turned a
// quarter: the visible part must show the right part of the picture, with no
// seam, whatever the offset, scale, rotation or mask. Every output pixel is
// checked against the colour the picture has there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlVideo.h"

namespace yh {
namespace {

struct Rgb {
  int r, g, b;
};

// 2800 x 200: fourteen bands across, each with a top and a bottom colour, so
// a probe names the band and the half it sees.
constexpr int kBands = 14, kBandW = 200, kStripW = kBands * kBandW, kStripH = 200;

Rgb StripColour(int band, bool bottom) { return {band * 18, 255 - band * 18, bottom ? 220 : 40}; }

std::shared_ptr<Sprite> StripSprite() {
  // A name of this process's own: other worktrees' tests draw theirs at the same time.
  auto path = (std::filesystem::temp_directory_path() /
               ("youhe_large_quad_strip_" + std::to_string(::getpid()) + ".svg"))
                  .string();
  std::ofstream f(path);
  f << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kStripW << "' height='" << kStripH << "' viewBox='0 0 "
    << kStripW << " " << kStripH << "'>";
  for (int i = 0; i < kBands; ++i)
    for (int half = 0; half < 2; ++half) {
      Rgb c = StripColour(i, half == 1);
      char rect[160];
      std::snprintf(rect, sizeof rect, "<rect x='%d' y='%d' width='%d' height='%d' fill='#%02x%02x%02x'/>",
                    i * kBandW, half * kStripH / 2, kBandW, kStripH / 2, c.r, c.g, c.b);
      f << rect;
    }
  f << "</svg>";
  auto s = std::make_shared<Sprite>();
  s->atlas = "Test";
  s->name = "strip";
  s->path = path;
  s->width = kStripW;
  s->height = kStripH;
  return s;
}

struct Frame {
  std::unique_ptr<SdlVideo> video;
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
};

Frame Draw(Node& root, float outputScale) {
  Frame f;
  VideoOptions o;
  o.headless = true;
  o.scale = outputScale;
  std::string err;
  f.video = SdlVideo::Create(o, err);
  EXPECT_TRUE(f.video) << err;
  if (!f.video) return f;
  f.video->Render(root);
  EXPECT_TRUE(f.video->ReadPixels(f.px, f.w, f.h));
  return f;
}

// What a pixel must show; Unsure near an edge, where filtering and rounding
// may mix colours.
enum class Want { Unsure, Outside, Inside };

struct Tally {
  int inside = 0, bad = 0;
  std::string first;
};

// Walks every output pixel: `classify` maps a design point to what it must
// show and, inside, the colour.
template <class F>
Tally Check(const Frame& f, F classify) {
  Tally t;
  Affine toDesign = f.video->CurrentViewport().DesignToPixel().Inverse();
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      Rgb want{0, 0, 0};
      Want w = classify(toDesign.Apply({x + 0.5f, y + 0.5f}), want);
      if (w == Want::Unsure) continue;
      const std::uint8_t* p = &f.px[(static_cast<size_t>(y) * f.w + x) * 4];
      t.inside += w == Want::Inside;
      if (std::abs(p[0] - want.r) <= 8 && std::abs(p[1] - want.g) <= 8 && std::abs(p[2] - want.b) <= 8) continue;
      if (t.bad++ < 3) {
        char line[160];
        std::snprintf(line, sizeof line, " pixel (%d, %d): want %d,%d,%d got %d,%d,%d;", x, y, want.r, want.g, want.b,
                      p[0], p[1], p[2]);
        t.first += line;
      }
    }
  return t;
}

struct StripCase {
  const char* what;
  float outputScale;  // output pixels per design pixel
  Vec2 position;
  float rotation;
  Vec2 scale;
  bool masked;
};

const StripCase kStripCases[] = {
    {"centred, full-size output", 1, {0, 0}, 0, {1, 1}, false},
    {"left end far off screen", 1, {-1000, 300}, 0, {1, 1}, false},
    {"right end far off screen", 1, {1100, -300}, 0, {1, 1}, false},
    {"half-size output", 0.5f, {-1000, 0}, 0, {1, 1}, false},
    {"enlarged", 1, {400, 0}, 0, {1.7f, 1.7f}, false},
    {"shrunk", 1, {-500, 100}, 0, {0.5f, 0.5f}, false},
    {"mirrored", 1, {700, 0}, 0, {-1, 1}, false},
    {"upright", 1, {100, 0}, 90, {1, 1}, false},
    {"small and upright, all on screen", 0.5f, {0, 0}, 90, {0.25f, 0.25f}, false},
    {"small and turned the other way", 1, {0, 0}, -90, {0.2f, 0.2f}, false},
    {"at a slant", 1, {-200, 0}, 30, {1, 1}, false},
    {"upside down", 0.5f, {-900, -400}, 180, {1, 1}, false},
    {"inside a mask", 1, {-1000, 0}, 0, {1, 1}, true},
    {"at a slant inside a mask", 1, {0, 200}, -20, {1.3f, 1.3f}, true},
};

TEST(LargeQuad, AWideSpritePartlyOnScreenShowsTheRightPartOfItsPicture) {
  auto sprite = StripSprite();
  const Rect maskRect{50 - 200, 100 - 300, 400, 600};
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.what);
    auto root = std::make_unique<Node>("Canvas");
    root->size = {720, 1600};
    Node* parent = root.get();
    if (c.masked) {
      parent = root->CreateChild("mask");
      parent->localPosition = {maskRect.x + maskRect.w / 2, maskRect.y + maskRect.h / 2};
      parent->size = {maskRect.w, maskRect.h};
      parent->AddComponent<RectMask>();
    }
    Node* strip = parent->CreateChild("strip");
    strip->localPosition = c.masked ? c.position - Vec2{maskRect.x + maskRect.w / 2, maskRect.y + maskRect.h / 2}
                                    : c.position;
    strip->size = {kStripW, kStripH};
    strip->rotation = c.rotation;
    strip->scale = c.scale;
    strip->AddComponent<Image>()->sprite = sprite;
    Frame f = Draw(*root, c.outputScale);
    if (!f.video) continue;

    Affine toLocal = strip->WorldTransform().Inverse();
    const float m = 2.5f / (std::fabs(c.scale.x) * c.outputScale);  // local units in 2.5 output pixels
    const float mm = 2.5f / c.outputScale;                            // design units in 2.5 output pixels
    Tally t = Check(f, [&](Vec2 design, Rgb& want) {
      if (c.masked) {
        bool in = design.x > maskRect.x + mm && design.x < maskRect.x + maskRect.w - mm &&
                  design.y > maskRect.y + mm && design.y < maskRect.y + maskRect.h - mm;
        bool out = design.x < maskRect.x - mm || design.x > maskRect.x + maskRect.w + mm ||
                   design.y < maskRect.y - mm || design.y > maskRect.y + maskRect.h + mm;
        if (out) return Want::Outside;
        if (!in) return Want::Unsure;
      }
      Vec2 local = toLocal.Apply(design);
      float fromLeft = local.x + kStripW / 2.f, fromTop = kStripH / 2.f - local.y;
      if (fromLeft < -m || fromLeft > kStripW + m || fromTop < -m || fromTop > kStripH + m) return Want::Outside;
      float inBand = std::fmod(fromLeft, static_cast<float>(kBandW));
      if (fromLeft < m || fromLeft > kStripW - m || fromTop < m || fromTop > kStripH - m || inBand < m ||
          inBand > kBandW - m || std::fabs(fromTop - kStripH / 2.f) < m)
        return Want::Unsure;
      want = StripColour(static_cast<int>(fromLeft / kBandW), fromTop > kStripH / 2.f);
      return Want::Inside;
    });
    EXPECT_GT(t.inside, 2000) << "the strip should be partly on screen";
    EXPECT_EQ(t.bad, 0) << t.first;
  }
}

// Plain fills too: one many times the screen, partly on it, covers exactly
// its share and nothing else.
TEST(LargeQuad, AFillFarLargerThanTheScreenCoversJustItsShare) {
  struct FillCase {
    const char* what;
    Vec2 size;
    float rotation;
  };
  const FillCase cases[] = {
      {"wide", {400000, 3000}, 0},
      {"huge", {400000, 400000}, 0},
      {"huge at a slant", {400000, 400000}, 25},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = std::make_unique<Node>("Canvas");
    root->size = {720, 1600};
    // Its left edge runs through the design point (100, 0).
    Node* fill = root->CreateChild("fill");
    float r = c.rotation * 3.14159265f / 180.f;
    fill->localPosition = Vec2{100, 0} + Vec2{std::cos(r), std::sin(r)} * (c.size.x / 2);
    fill->size = c.size;
    fill->rotation = c.rotation;
    fill->AddComponent<Image>()->color = {0.2f, 0.6f, 1, 1};
    Frame f = Draw(*root, 1);
    if (!f.video) continue;
    Affine toLocal = fill->WorldTransform().Inverse();
    Tally t = Check(f, [&](Vec2 design, Rgb& want) {
      Vec2 local = toLocal.Apply(design);
      float fromLeft = local.x + c.size.x / 2, fromBottom = local.y + c.size.y / 2;
      if (fromLeft < -2 || fromBottom < -2 || fromBottom > c.size.y + 2) return Want::Outside;
      if (fromLeft < 2 || fromBottom < 2 || fromBottom > c.size.y - 2) return Want::Unsure;
      want = {51, 153, 255};
      return Want::Inside;
    });
    EXPECT_GT(t.inside, 100000);
    EXPECT_EQ(t.bad, 0) << t.first;
  }
}


// What keeps a software-rendered frame cheap: a picture or fill covering
// the screen upright goes to SDL whole (it copies it as one rectangle);
// only a slanted one is cut up for the triangle filler. The pixels are held
// by the strip cases above.
TEST(LargeQuad, UprightScreensAreDrawnWholeAndOnlySlantedOnesAreCut) {
  auto strip = StripSprite();
  struct Case {
    const char* what;
    float rotation;
    Vec2 scale;
    bool sprite;
    int cut;
  };
  const Case cases[] = {
      {"upright picture", 0, {1, 1}, true, 0},
      {"upside-down picture", 180, {1, 1}, true, 0},
      {"mirrored picture", 0, {-1, 1}, true, 0},
      {"enlarged picture", 0, {1.3f, 1.3f}, true, 0},
      {"upright fill", 0, {1, 1}, false, 0},
      {"slanted picture", 15, {1, 1}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Node root("Canvas");
    root.size = {720, 1600};
    Node* n = root.CreateChild("Layer");
    n->size = {720, 1600};
    n->rotation = c.rotation;
    n->scale = c.scale;
    Image* im = n->AddComponent<Image>();
    if (c.sprite) im->sprite = strip;
    Frame f = Draw(root, 1);
    ASSERT_TRUE(f.video);
    EXPECT_EQ(f.video->Renderer().Stats().splitDraws, c.cut);
  }
}

}  // namespace
}  // namespace yh
