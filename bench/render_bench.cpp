// Render cost of a heavy scene through our renderer, against the floor: a
// bare SDL loop issuing the very same calls (recorded from our renderer, same
// textures, same vertices) with nothing else. The goal is ours <= 1.2 x floor.
//
// Software renderer by default (720 x 1600 memory surface). With
// YOUHE_BENCH_WINDOW=1 a hidden window's accelerated renderer is used instead
// (needs a display, e.g. under Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/RenderRecord.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlFont.h"

namespace {

using namespace yh;

// The temporary stream is closed at the end of its statement, so the file is completely written
// before the path is returned. The name is fixed, so a later run overwrites the file.
std::string WriteSvg(const std::string& name, const std::string& body, int w, int h) {
  auto path = (std::filesystem::temp_directory_path() / ("youhe_bench_" + name + ".svg")).string();
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                      << "\" viewBox=\"0 0 " << w << " " << h << "\">" << body << "</svg>";
  return path;
}

std::shared_ptr<Sprite> MakeSprite(const std::string& name, const std::string& path, int w, int h) {
  auto s = std::make_shared<Sprite>();
  s->atlas = "Bench";
  s->name = name;
  s->path = path;
  s->width = w;
  s->height = h;
  return s;
}

// Returns the new node so that a component can be added and set in the same expression.
Node* Add(Node* parent, const char* name, Vec2 pos, Vec2 size) {
  Node* n = parent->CreateChild(name);
  n->localPosition = pos;
  n->size = size;
  return n;
}

std::unique_ptr<Node> HeavyScene() {
  auto root = std::make_unique<Node>("Canvas");
  root->size = {720, 1600};
  auto bg = MakeSprite("bg",
                       WriteSvg("bg",
                                "<rect width='720' height='1600' fill='#1c2230'/>"
                                "<circle cx='360' cy='500' r='300' fill='#2a3348'/>"
                                "<path d='M0 1200 Q360 1000 720 1250 L720 1600 L0 1600 Z' fill='#0f141c'/>",
                                720, 1600),
                       720, 1600);
  auto lamp = MakeSprite("lamp",
                         WriteSvg("lamp",
                                  "<circle cx='48' cy='48' r='40' fill='#d07030'/>"
                                  "<rect x='38' y='4' width='20' height='14' fill='#402010'/>",
                                  96, 96),
                         96, 96);
  Add(root.get(), "Background", {}, {720, 1600})->AddComponent<Image>()->sprite = bg;
  for (int i = 0; i < 40; ++i) {
    // Eight columns and five rows: lamp 0 is at (-300, 600) and lamp 39 at (295, 0).
    Node* n = Add(root.get(), "Lamp", {-300.f + (i % 8) * 85.f, 600.f - (i / 8) * 150.f}, {96, 96});
    // Steps of 9 degrees give the 40 lamps 40 different angles, from 0 to 351, and only the first
    // is upright.
    n->rotation = i * 9.f;
    n->scale = {0.8f + (i % 3) * 0.2f, 0.8f + (i % 3) * 0.2f};
    Image* im = n->AddComponent<Image>();
    im->sprite = lamp;
    // Alpha cycles through 0.35, 0.5, 0.65, 0.8 and 0.95. It never reaches 1, so no lamp can be
    // drawn as a plain opaque copy.
    im->color.a = 0.35f + (i % 5) * 0.15f;
  }
  Add(root.get(), "Overlay", {}, {720, 1600})->AddComponent<Image>()->color = {0.f, 0.f, 0.05f, 0.25f};
  const char* story =
      "夜色沉沉，河水无声地流过村口的老槐树。远处传来铃铛声——「是谁在那里？」没有人回答。"
      "<color=#E05050>灯笼</color>一盏接一盏地亮起，又一盏接一盏地熄灭。";
  for (int k = 0; k < 2; ++k) {
    Text* t = Add(root.get(), "Story", {0, 650.f - k * 1100.f}, {640, 220})->AddComponent<Text>();
    t->text = story;
    t->fontSize = 30;
    t->lineSpacing = 1.2f;
  }
  Node* list = Add(root.get(), "List", {0, -300}, {600, 400});
  list->AddComponent<Image>()->color = {0.1f, 0.1f, 0.14f, 1};
  list->AddComponent<RectMask>();
  // The content is 900 high inside a masked list of 400, so the scene includes rows that need
  // clipping.
  Node* content = Add(list, "Content", {0, -60}, {600, 900});
  const char* names[] = {"铜钱", "旧照片", "红绳", "钥匙", "火柴", "手电筒", "日记", "木梳", "铃铛", "纸钱"};
  for (int i = 0; i < 10; ++i) {
    Node* row = Add(content, "Row", {0, 400.f - i * 90.f}, {560, 80});
    row->AddComponent<Image>()->color = {0.2f, 0.22f, 0.3f, 1};
    Node* icon = Add(row, "Icon", {-230, 0}, {64, 64});
    icon->AddComponent<Image>()->sprite = lamp;
    Text* t = Add(row, "Name", {40, 0}, {420, 80})->AddComponent<Text>();
    t->text = names[i];
    t->fontSize = 30;
    t->alignment = TextAlign::MiddleLeft;
  }
  return root;
}

// Everything both sides draw with. If no renderer could be made, font, scene and root stay null,
// so callers must check renderer before Ours or Floor.
struct Setup {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlFont> font;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<Node> root;
  Viewport vp = FitViewport({720, 1600}, 720, 1600);
  std::vector<RenderCommand> recorded;

  Setup() {
    // Only the variable's presence counts: setting it to 0 also selects the window.
    if (std::getenv("YOUHE_BENCH_WINDOW")) {
      SDL_Init(SDL_INIT_VIDEO);
      window = SDL_CreateWindow("bench", 0, 0, 720, 1600, SDL_WINDOW_HIDDEN);
      renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1600, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) return;
    font = SdlFont::Open("");
    scene = std::make_unique<SceneRenderer>(renderer, font.get());
    root = HeavyScene();
    scene->Render(*root, vp);  // warm the caches (textures, glyphs, layouts)
    // The first frame is left out of the recording because it also does one-time work. The second
    // holds just the calls of a steady frame, which is what the floor should repeat.
    scene->RecordNextFrame(&recorded);
    scene->Render(*root, vp);
    SDL_RenderFlush(renderer);
  }
  ~Setup() {
    // The order matters: the scene holds raw pointers to the font and the renderer, so it goes
    // first, and the software renderer draws into the surface, so the surface must outlive it.
    scene.reset();
    font.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }
  // A GPU renderer only queues work: reading a pixel back waits for the
  // frame to be finished, so both sides are timed to completion.
  void Finish() {
    SDL_RenderFlush(renderer);
    // The software renderer does its drawing on the CPU during the flush, so there is nothing more
    // to wait for without a window.
    if (window) {
      Uint32 px;
      SDL_Rect one{0, 0, 1, 1};
      // One pixel is enough to force the wait. The pitch of 4 is the size of one ARGB8888 pixel.
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
  }
  // Neither side presents the frame, so waiting for the display is in neither time.
  void Ours() {
    scene->Render(*root, vp);
    Finish();
  }
  // The recorded calls use the scene's textures, so they can be replayed only while the scene is
  // alive. Ending with the same Finish keeps the two sides comparable.
  void Floor() {
    Replay(renderer, recorded);
    Finish();
  }
};

// Built by whichever benchmark runs first and shared by the rest, so the set-up and the first
// frames are paid once, outside the timed loops.
Setup& Shared() {
  static Setup s;
  return s;
}

void BM_SceneRenderer(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.renderer) return state.SkipWithError("no renderer");
  for (auto _ : state) s.Ours();
  state.SetLabel(s.window ? "accelerated" : "software");
}

void BM_BareSdlFloor(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.renderer) return state.SkipWithError("no renderer");
  for (auto _ : state) s.Floor();
  // The number of recorded commands in one frame, to judge the time against.
  state.counters["calls"] = static_cast<double>(s.recorded.size());
}

// Both, interleaved frame by frame so that machine noise hits them alike;
// "ratio" is ours / floor.
void BM_SideBySide(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.renderer) return state.SkipWithError("no renderer");
  using Clock = std::chrono::steady_clock;
  double ours = 0, floor = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    s.Ours();
    // t1 ends our frame and starts the floor's. That is fair only because Ours waits for its own
    // work; otherwise queued drawing would be charged to the floor.
    auto t1 = Clock::now();
    s.Floor();
    auto t2 = Clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    floor += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  // The benchmark's own time covers both frames together, so the split is in these counters, as
  // mean milliseconds per frame.
  state.counters["ours_ms"] = ours / n * 1e3;
  state.counters["floor_ms"] = floor / n * 1e3;
  // The ratio is taken from the summed times, so long frames weigh more than in a mean of
  // per-frame ratios. For example, 2.4 s against 2.0 s gives 1.2, just at the goal. A floor of
  // zero gives 0 instead of a division by zero.
  state.counters["ratio"] = floor > 0 ? ours / floor : 0;
}

BENCHMARK(BM_SceneRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
