#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlVideo.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

// A 640 x 800 panel picture drawn on a 660 x 1000 node (what the agreement
// and dialogue panels do), on a full-size software screen.
struct RasterFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("youhe_raster_" + std::to_string(::getpid()));
  std::string svg = (dir / "panel.svg").string();
  Node root{"Canvas"};
  Node* panel = nullptr;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteSvg("#6a4a30");
    root.size = {720, 1600};
    panel = root.CreateChild("Panel");
    panel->size = {660, 1000};
    auto sprite = std::make_shared<Sprite>();
    sprite->atlas = "Test";
    sprite->name = "panel";
    sprite->path = svg;
    sprite->width = 640;
    sprite->height = 800;
    panel->AddComponent<Image>()->sprite = sprite;
  }
  void TearDown() override { fs::remove_all(dir); }

  void WriteSvg(const char* fill) {
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='800' viewBox='0 0 640 800'>"
                       << "<rect x='20' y='20' width='600' height='760' rx='40' fill='" << fill << "'/>"
                       << "<circle cx='320' cy='400' r='200' fill='#d8c8a0'/></svg>";
  }

  std::unique_ptr<SdlVideo> Screen(const std::string& cache = "") {
    VideoOptions o;
    o.headless = true;
    o.scale = 1;
    o.rasterCacheDir = cache;
    std::string err;
    auto v = SdlVideo::Create(o, err);
    EXPECT_TRUE(v) << err;
    return v;
  }

  static std::vector<std::uint8_t> Pixels(SdlVideo& v) {
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(v.ReadPixels(px, w, h));
    return px;
  }
};

TEST_F(RasterFixture, AVectorPictureIsRasterisedAtTheSizeItIsDrawnNotAPowerOfTwo) {
  auto video = Screen();
  video->Render(root);
  const RenderStats& st = video->Renderer().Stats();
  EXPECT_EQ(st.rasterised, 1);
  // 640 x 800 drawn 660 x 1000: its sharper axis is 1.25 times the picture.
  EXPECT_EQ(st.rasterPixels, 800LL * 1000);
  video->Render(root);
  EXPECT_EQ(video->Renderer().Stats().rasterised, 0);  // kept

  // Growing past the raster makes one new raster with room to grow, and
  // growing a little further uses it; shrinking uses what is there.
  panel->scale = {1.1f, 1.1f};
  video->Render(root);
  EXPECT_EQ(video->Renderer().Stats().rasterised, 1);
  for (float s : {1.2f, 1.3f, 0.9f, 0.7f}) {
    panel->scale = {s, s};
    video->Render(root);
    EXPECT_EQ(video->Renderer().Stats().rasterised, 0) << s;
  }
  EXPECT_EQ(video->Renderer().Stats().textures, 2);
  // A picture drawn far smaller gets a raster of its own size.
  panel->scale = {0.25f, 0.25f};
  video->Render(root);
  EXPECT_EQ(video->Renderer().Stats().rasterised, 1);
}

TEST_F(RasterFixture, TheRasterCacheServesTheNextLaunchAndFollowsItsSource) {
  const std::string cache = (dir / "cache").string();
  std::vector<std::uint8_t> uncached;
  {
    auto plain = Screen();
    plain->Render(root);
    uncached = Pixels(*plain);
  }
  {
    auto first = Screen(cache);
    first->Render(root);
    EXPECT_EQ(first->Renderer().Stats().rasterised, 1);
    EXPECT_EQ(first->Renderer().Stats().rasterCacheHits, 0);
    EXPECT_EQ(Pixels(*first), uncached);
  }
  {
    auto next = Screen(cache);  // the next launch
    next->Render(root);
    EXPECT_EQ(next->Renderer().Stats().rasterised, 0);
    EXPECT_EQ(next->Renderer().Stats().rasterCacheHits, 1);
    EXPECT_EQ(Pixels(*next), uncached);  // the very same picture
  }
  RasterCache probe(cache);
  const std::string entry = probe.EntryPath(svg, 800, 1000);
  ASSERT_TRUE(fs::exists(entry));
  // A damaged entry is not used (and is written again).
  fs::resize_file(entry, fs::file_size(entry) / 2);
  {
    auto damaged = Screen(cache);
    damaged->Render(root);
    EXPECT_EQ(damaged->Renderer().Stats().rasterised, 1);
    EXPECT_EQ(Pixels(*damaged), uncached);
  }
  // An edited source is a new entry: never the old picture.
  WriteSvg("#203060");
  fs::last_write_time(svg, fs::last_write_time(svg) + std::chrono::seconds(2));
  {
    auto edited = Screen(cache);
    edited->Render(root);
    EXPECT_EQ(edited->Renderer().Stats().rasterised, 1);
    EXPECT_NE(Pixels(*edited), uncached);
  }
}

TEST_F(RasterFixture, PicturesPastTheBudgetGoDrawnLongestAgoFirstNeverOnesOnScreen) {
  auto video = Screen();
  SceneRenderer& r = video->Renderer();
  r.SetSpriteBudget(1000000);  // about one panel at 800 x 1000
  // A second picture beside the first, of its own file.
  const std::string other = (dir / "other.svg").string();
  fs::copy_file(svg, other);
  Node* second = root.CreateChild("Second");
  second->size = {660, 1000};
  auto sprite = std::make_shared<Sprite>(*panel->Get<Image>()->sprite);
  sprite->path = other;
  second->AddComponent<Image>()->sprite = sprite;

  video->Render(root);  // both on screen: both kept, over budget or not
  EXPECT_EQ(r.Stats().textures, 2);
  second->SetActive(false);
  video->Render(root);  // the second is off screen now and goes
  EXPECT_EQ(r.Stats().textures, 1);
  EXPECT_LE(r.Stats().rasterPixels, 1000000);
  panel->SetActive(false);
  second->SetActive(true);
  video->Render(root);  // back: drawn again, and the panel goes instead
  EXPECT_EQ(r.Stats().rasterised, 1);
  EXPECT_EQ(r.Stats().textures, 1);
  panel->SetActive(true);
  video->Render(root);
  EXPECT_EQ(r.Stats().rasterised, 1);
  EXPECT_EQ(r.Stats().textures, 2);
}

TEST_F(RasterFixture, TheCacheFolderStaysWithinItsBudget) {
  const std::string cache = (dir / "small").string();
  const std::uint64_t budget = 1 << 20;  // room for four 256 x 256 entries
  constexpr std::uint32_t kRgba32 = 376840196;  // SDL_PIXELFORMAT_ABGR8888
  RasterCache c(cache, budget);
  std::vector<std::uint8_t> px(256 * 256 * 4);
  for (int i = 0; i < 12; ++i) {
    std::fill(px.begin(), px.end(), static_cast<std::uint8_t>(i * 20));
    std::string src = (dir / ("p" + std::to_string(i) + ".svg")).string();
    std::ofstream(src) << "<svg/>";
    c.Store(src, 256, 256, kRgba32, px.data(), 256 * 4);
    std::uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(cache)) total += e.file_size();
    EXPECT_LE(total, budget) << i;
    // The newest entry is always there and reads back.
    RasterCache::Pixels back;
    ASSERT_TRUE(c.Load(src, 256, 256, back)) << i;
    EXPECT_EQ(back.format, kRgba32);
    EXPECT_EQ(back.bytes, px);
  }
  // Another size, or a source that is gone, is a miss.
  std::string last = (dir / "p11.svg").string();
  RasterCache::Pixels miss;
  EXPECT_FALSE(c.Load(last, 128, 256, miss));
  fs::remove(last);
  EXPECT_FALSE(c.Load(last, 256, 256, miss));
  // Without a folder nothing is kept and nothing fails.
  RasterCache off;
  EXPECT_FALSE(off.Enabled());
  off.Store(last, 256, 256, kRgba32, px.data(), 256 * 4);
  EXPECT_FALSE(off.Load(last, 256, 256, miss));
}

}  // namespace
}  // namespace yh
