/*
 * Renders small hand-built node trees through a headless video at half scale and checks the pixels
 * that come back. Each test builds a tree, calls Draw to render it and copy the picture into the
 * fixture, then probes that copy in design coordinates, whose origin is the canvas centre with y
 * upwards. One scene using many drawing features serves the colour probes, the text reveal test
 * and the comparison with a stored image. The remaining tests build their own trees for
 * self-referencing views, missing sprites and the lifetime of view targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlVideo.h"

namespace yh {
namespace {

const std::string kRefDir = std::string(YOUHE_SOURCE_DIR) + "/tests/fixtures/ref/";

struct Rgb { int r, g, b; };
// Same colour as the "bg" boxes, so a probe that finds it means nothing was drawn over the
// background there.
constexpr Rgb kBg{25, 25, 76};

// Position is relative to the parent's centre. With no sprite set, the Image fills its box with
// the plain colour; the node is returned so callers can rotate it, add children or reach its
// Image.
Node* Box(Node* parent, const char* name, Vec2 pos, Vec2 size, Color color) {
  Node* n = parent->CreateChild(name);
  n->localPosition = pos;
  n->size = size;
  n->AddComponent<Image>()->color = color;
  return n;
}

// A small scene using every drawing feature, with known colours at known
// places.
std::unique_ptr<Node> TestScene() {
  auto root = std::make_unique<Node>("Canvas");
  root->size = {720, 1600};
  // Added first so that the later siblings are drawn over it.
  Box(root.get(), "bg", {}, {720, 1600}, {25 / 255.f, 25 / 255.f, 76 / 255.f, 1});
  Box(root.get(), "diamond", {-200, 500}, {200, 200}, {1, 0, 0, 1})->rotation = 45;
  Image* radial = Box(root.get(), "radial", {200, 500}, {200, 200}, {0, 1, 0, 1})->Get<Image>();
  radial->fillMethod = FillMethod::Radial360;
  radial->fillAmount = 0.5f;  // from the bottom, clockwise: the left half
  Image* bar = Box(root.get(), "bar", {-200, 150}, {200, 100}, {1, 1, 1, 1})->Get<Image>();
  bar->fillMethod = FillMethod::Horizontal;
  // The bar spans x -300 to -100, so a quarter of it fills -300 to -250.
  bar->fillAmount = 0.25f;
  Node* mask = Box(root.get(), "mask", {200, 150}, {200, 100}, {0.5f, 0.5f, 0.5f, 1});
  mask->AddComponent<RectMask>();
  // Wider but lower than its mask: it would reach x 0 to 400 and is cut to 100 to 300, while the
  // mask's own grey stays visible above and below it.
  Box(mask, "wide", {}, {400, 50}, {1, 1, 0, 1});
  Node* faded = root->CreateChild("faded");
  faded->localPosition = {-200, -200};
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Box(faded, "white", {}, {100, 100}, {1, 1, 1, 1});
  Node* label = root->CreateChild("label");
  label->localPosition = {200, -200};
  label->size = {300, 200};
  Text* t = label->AddComponent<Text>();
  // Two characters, so that revealing one differs from revealing all.
  t->text = "幽河";
  t->fontSize = 120;
  t->alignment = TextAlign::MiddleCenter;
  // A stage seen only through its camera view.
  Node* stage = root->CreateChild("stage");
  stage->localPosition = {0, -600};
  stage->size = {200, 100};
  Box(stage, "left", {-50, 0}, {100, 100}, {1, 0, 0, 1});
  Box(stage, "right", {50, 0}, {100, 100}, {0, 0, 1, 1});
  // The view must still show the stage although the stage itself is inactive.
  stage->SetActive(false);
  Node* view = root->CreateChild("view");
  view->localPosition = {-200, -550};
  view->size = {200, 100};
  view->AddComponent<RawImage>()->source = NodeRef(stage);
  Node* sprite = root->CreateChild("sprite");
  sprite->localPosition = {200, -550};
  sprite->size = {100, 100};
  auto sp = std::make_shared<Sprite>();
  sp->atlas = "Test";
  sp->name = "circle";
  sp->path = kRefDir + "circle.svg";
  sp->width = sp->height = 100;
  sprite->AddComponent<Image>()->sprite = sp;
  return root;
}

// GoogleTest makes a new fixture for each test, so no test sees textures, view targets or reported
// warnings left by another. The pixel helpers read the picture of the latest Draw, so Draw has to
// come first.
class HeadlessRender : public ::testing::Test {
 protected:
  void SetUp() override {
    VideoOptions o;
    o.headless = true;
    o.scale = 0.5f;  // 360 x 800
    std::string err;
    video_ = SdlVideo::Create(o, err);
    ASSERT_TRUE(video_) << err;
  }
  // A failed assertion here leaves only this helper; the calling test goes on with whatever px_
  // holds.
  void Draw(Node& root) {
    video_->Render(root);
    ASSERT_TRUE(video_->ReadPixels(px_, w_, h_));
  }
  // Four bytes per pixel, rows from the top: design (0, 700) is pixel (180, 50), so byte (50 * 360
  // + 180) * 4 = 72720. There is no range check, so the point must lie inside the canvas.
  Rgb At(Vec2 design) const {
    Vec2 p = video_->CurrentViewport().DesignToPixel().Apply(design);
    size_t i = (static_cast<size_t>(p.y) * w_ + static_cast<size_t>(p.x)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  // Steps of 2 design units are one output pixel at scale 0.5, so a 300 x 200 area gives 150 x 100
  // samples. Only red is tested, which tells white text from the background's 25.
  int BrightPixelsIn(Vec2 centre, Vec2 size) const {
    int n = 0;
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 2)
      for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += 2) n += At({x, y}).r > 200;
    return n;
  }
  std::unique_ptr<SdlVideo> video_;
  std::vector<std::uint8_t> px_;
  int w_ = 0, h_ = 0;
};

// The margin of 6 absorbs rounding in blends: white at half alpha over the background's blue is
// (255 + 76) / 2 = 165.5.
void ExpectNear(Rgb got, Rgb want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 6) << what;
  EXPECT_NEAR(got.g, want.g, 6) << what;
  EXPECT_NEAR(got.b, want.b, 6) << what;
}

TEST_F(HeadlessRender, DrawsEachFeatureWhereItBelongs) {
  auto root = TestScene();
  Draw(*root);
  ASSERT_EQ(w_, 360);
  ASSERT_EQ(h_, 800);
  struct Probe { const char* what; Vec2 at; Rgb colour; };
  // Points keep clear of edges, where antialiasing mixes colours. The rotated square reaches 141
  // units from its centre along the axes, so 120 above it is red; (85, 85) from the centre would
  // be inside an unrotated square but is outside this one.
  const Probe probes[] = {
      {"background", {0, 700}, kBg},
      {"rotated square: its top corner", {-200, 620}, {255, 0, 0}},
      {"rotated square: the unrotated corner is empty", {-115, 585}, kBg},
      {"radial fill: left half", {150, 500}, {0, 255, 0}},
      {"radial fill: right half empty", {250, 500}, kBg},
      {"horizontal fill: first quarter", {-280, 150}, {255, 255, 255}},
      {"horizontal fill: the rest empty", {-180, 150}, kBg},
      {"masked child inside the mask", {280, 150}, {255, 255, 0}},
      {"masked child outside the mask is clipped", {350, 150}, kBg},
      {"mask's own image", {200, 185}, {128, 128, 128}},
      {"canvas group at half alpha", {-200, -200}, {140, 140, 166}},
      {"camera view: left of the stage", {-250, -550}, {255, 0, 0}},
      {"camera view: right of the stage", {-150, -550}, {0, 0, 255}},
      {"inactive stage itself not drawn", {-50, -600}, kBg},
      {"svg sprite centre", {200, -550}, {224, 32, 192}},
      {"svg sprite corner is transparent", {155, -505}, kBg},
  };
  for (const auto& p : probes) ExpectNear(At(p.at), p.colour, p.what);
  EXPECT_GT(BrightPixelsIn({200, -200}, {300, 200}), 150) << "the text is drawn";
}

TEST_F(HeadlessRender, RevealCountAndInactiveNodesHideDrawing) {
  auto root = TestScene();
  Text* t = root->Find("label")->Get<Text>();
  // A count of 1 shows the first character, 0 none and -1 the whole text.
  t->visibleCharacters = 1;
  Draw(*root);
  int oneChar = BrightPixelsIn({200, -200}, {300, 200});
  t->visibleCharacters = 0;
  Draw(*root);
  EXPECT_EQ(BrightPixelsIn({200, -200}, {300, 200}), 0);
  t->visibleCharacters = -1;
  Draw(*root);
  EXPECT_GT(BrightPixelsIn({200, -200}, {300, 200}), oneChar);
  // A colour change of a text already laid out shows at once.
  t->color = {1, 0, 0, 1};
  Draw(*root);
  int red = 0, white = 0;
  for (float y = -300; y < -100; y += 2)
    for (float x = 50; x < 350; x += 2) {
      Rgb c = At({x, y});
      // The green channel separates the colours, since white passes the red test too.
      red += c.r > 200 && c.g < 60;
      white += c.r > 200 && c.g > 200;
    }
  EXPECT_GT(red, 150);
  EXPECT_EQ(white, 0);
  root->Find("diamond")->SetActive(false);
  root->Find("faded")->Get<CanvasGroup>()->alpha = 0;
  Draw(*root);
  ExpectNear(At({-200, 620}), kBg, "inactive node");
  ExpectNear(At({-200, -200}), kBg, "transparent group");
}

TEST_F(HeadlessRender, ACameraViewInsideItsOwnSourceDoesNotRecurse) {
  auto root = std::make_unique<Node>("Canvas");
  root->size = {720, 1600};
  Node* stage = Box(root.get(), "stage", {}, {400, 400}, {0, 0, 1, 1});
  Node* view = stage->CreateChild("view");
  view->size = {200, 200};
  view->AddComponent<RawImage>()->source = NodeRef(stage);
  Draw(*root);
  // Stage and view share this centre, and it is blue whether or not the view draws its copy. Draw
  // returning at all is the other half of the test.
  ExpectNear(At({0, 0}), {0, 0, 255}, "the stage");
}

TEST_F(HeadlessRender, AMissingSpriteFileIsReportedOnceAndDrawsNothing) {
  ScopedLogCapture log;
  auto root = std::make_unique<Node>("Canvas");
  root->size = {720, 1600};
  Box(root.get(), "bg", {}, {720, 1600}, {25 / 255.f, 25 / 255.f, 76 / 255.f, 1});
  auto sp = std::make_shared<Sprite>();
  sp->atlas = "Test";
  sp->name = "gone";
  sp->path = kRefDir + "gone.png";
  sp->width = sp->height = 100;
  // White on purpose: falling back to a plain filled box would show at the probe.
  Box(root.get(), "ghost", {}, {200, 200}, {1, 1, 1, 1})->Get<Image>()->sprite = sp;
  Draw(*root);
  // The second frame meets the same missing file and must not add a warning.
  Draw(*root);
  ExpectNear(At({0, 0}), kBg, "nothing drawn for a missing sprite");
  EXPECT_EQ(log->Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log->Contains("Test/gone"));
}

// Compares the test scene with the committed reference image. Set
// YOUHE_UPDATE_REFS=1 to write a new reference after a deliberate change.
TEST_F(HeadlessRender, MatchesTheReferenceImage) {
  auto root = TestScene();
  Draw(*root);
  const std::string ref = kRefDir + "scene_software.png";
  // Any value counts, even an empty one. The test then skips, so the comparison needs another run
  // without the variable.
  if (std::getenv("YOUHE_UPDATE_REFS")) {
    ASSERT_TRUE(WritePng(ref, px_, w_, h_));
    GTEST_SKIP() << "wrote " << ref;
  }
  // The reference was drawn with the system's Noto Sans CJK; another font
  // draws other (correct) text pixels.
  if (!video_->Font() || video_->Font()->Path().find("NotoSansCJK-Regular") == std::string::npos)
    GTEST_SKIP() << "reference made with Noto Sans CJK";
  std::vector<std::uint8_t> want;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPng(ref, want, w, h)) << "missing " << ref << " (run with YOUHE_UPDATE_REFS=1)";
  // Sizes must match before the loop, which indexes px_ by the reference's length.
  ASSERT_EQ(w, w_);
  ASSERT_EQ(h, h_);
  // Tolerant of small rasteriser differences, not of a moved or missing shape.
  int off = 0;
  for (size_t i = 0; i < want.size(); i += 4) {
    // The largest difference of the three colour channels; alpha is ignored.
    int d = std::max({std::abs(want[i] - px_[i]), std::abs(want[i + 1] - px_[i + 1]), std::abs(want[i + 2] - px_[i + 2])});
    off += d > 24;
  }
  // Allows fewer than 360 * 800 / 500 = 576 pixels. Losing just the bar's filled quarter, 25 x 50
  // pixels, would already be 1250.
  EXPECT_LT(off, w * h / 500) << "pixels that differ from " << ref;
  // Rendering is deterministic run to run.
  auto first = px_;
  Draw(*root);
  EXPECT_EQ(first, px_);
}

// A live camera view's target is the view's only while it is drawn: once it
// is gone (its panel closed) or not drawn, the next frame frees the target;
// a still view keeps its picture while it is only hidden for a while.
TEST_F(HeadlessRender, ALiveViewsTargetIsFreedOnTheFirstFrameItIsNotDrawn) {
  auto root = std::make_unique<Node>("Canvas");
  root->size = {720, 1600};
  // Far above the canvas, whose top is y = 800, so the active stage is seen only through the
  // views.
  Node* stage = Box(root.get(), "stage", {0, 3000}, {200, 100}, {1, 0, 0, 1});
  auto view = [&](const char* name, bool live) {
    Node* n = root->CreateChild(name);
    n->size = {200, 100};
    RawImage* raw = n->AddComponent<RawImage>();
    raw->source = NodeRef(stage);
    raw->live = live;
    return n;
  };
  Node* live = view("live", true);
  Node* still = view("still", false);
  Draw(*root);
  // Both views show the same stage, yet each has a target of its own.
  EXPECT_EQ(video_->Renderer().Stats().views, 2);
  live->SetActive(false);
  still->SetActive(false);
  Draw(*root);
  EXPECT_EQ(video_->Renderer().Stats().views, 1) << "the still view keeps its picture";
  live->SetActive(true);
  Draw(*root);
  EXPECT_EQ(video_->Renderer().Stats().views, 2);
  // The panel lets its view go: the source cleared, then the node destroyed.
  live->Get<RawImage>()->source = NodeRef();
  Draw(*root);
  EXPECT_EQ(video_->Renderer().Stats().views, 1);
}

}  // namespace
}  // namespace yh
