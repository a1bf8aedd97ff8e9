// The cost of a frame of chapter one's heaviest scene with SDL's software
// renderer: the projector panel in the screening hall just after it starts
// by itself, with paper money falling over the screen. The game is played
// headless by the chapter-one play script up to that moment (the real game,
// its real content), then every frame is ticked (1/60 s) and rendered into a
// 720 x 1600 memory surface, as a phone without a GPU would draw it.
//
//   bench_heavy_frame [--frames N] [--script tests/play/chapter1.play]
//   bench_heavy_frame --chapter [--script ...]
//
// Prints the median, 90th percentile and worst render time of a frame (the
// goal is 30 frames a second: a median of at most 33 ms), the same for the
// game's own tick, and how many particles were in flight. With
// YOUHE_BENCH_WINDOW=1 a hidden window's accelerated renderer is timed
// instead (needs a display).
//
// --chapter plays the whole script instead and renders a frame after every
// line, keeping what the renderer caches as a player's run would, and
// prints the process's peak memory (goal: at most 150 MB through a chapter).
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/PlayGame.h"
#include "autoplay/PlayScript.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlFont.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
  std::vector<double> v;
  double At(double q) const {
    if (v.empty()) return 0;
    auto s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, static_cast<size_t>(q * (s.size() - 1) + 0.5))];
  }
};

int Particles(const yh::Node& n) {
  int count = 0;
  if (!n.ActiveSelf()) return 0;
  if (const auto* e = n.Get<yh::ParticleEmitter>()) count += e->AliveCount();
  for (const auto& c : n.Children()) count += Particles(*c);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  bool chapter = false;
  std::string scriptPath = std::string(YOUHE_SOURCE_DIR) + "/tests/play/chapter1.play";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
    else if (a == "--script" && i + 1 < argc) scriptPath = argv[++i];
    else if (a == "--chapter") chapter = true;
    else {
      std::fprintf(stderr, "usage: bench_heavy_frame [--frames N | --chapter] [--script FILE]\n");
      return 2;
    }
  }
  std::ifstream in(scriptPath);
  std::stringstream text;
  text << in.rdbuf();
  yh::PlayScript script;
  std::string error;
  if (!yh::PlayScript::Parse(text.str(), script, error)) {
    std::fprintf(stderr, "bench_heavy_frame: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 1;
  }
  // The moment: the first "advance" after the projector's button is tapped.
  int line = 0;
  bool tapped = false;
  for (const auto& st : script.steps) {
    if (st.source.find("CameraObj/CameraBtn") != std::string::npos) tapped = true;
    else if (tapped && st.op == yh::PlayOp::Advance) {
      line = st.line;
      break;
    }
  }
  if (!line) {
    std::fprintf(stderr, "bench_heavy_frame: no projector tap in %s\n", scriptPath.c_str());
    return 1;
  }

  const bool window = std::getenv("YOUHE_BENCH_WINDOW") != nullptr;
  if (!window) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* win = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (window) {
    SDL_Init(SDL_INIT_VIDEO);
    win = SDL_CreateWindow("bench", 0, 0, 720, 1600, SDL_WINDOW_HIDDEN);
    renderer = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  } else {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  if (!renderer) {
    std::fprintf(stderr, "bench_heavy_frame: no renderer: %s\n", SDL_GetError());
    return 1;
  }
  const std::string assets = std::string(YOUHE_SOURCE_DIR) + "/assets";
  auto font = yh::SdlFont::Open(assets);
  yh::SceneRenderer scene(renderer, font.get());
  scene.SetAssetRoot(assets);
  const yh::Viewport vp = yh::FitViewport({720, 1600}, 720, 1600);

  Figures render, tick;
  int particles = 0, calls = 0;
  yh::PlayGameOptions o;
  o.assetsDir = assets;
  if (chapter) {
    int lines = 0, textures = 0;
    long long pixels = 0;
    o.afterStep = [&](const yh::PlayStep&) {
      if (yh::Engine* engine = yh::Engine::Current()) {
        auto t0 = Clock::now();
        scene.Render(engine->Root(), vp);
        render.v.push_back(Ms(Clock::now() - t0));
        textures = std::max(textures, scene.Stats().textures);
        pixels = std::max(pixels, scene.Stats().rasterPixels);
        ++lines;
      }
    };
    yh::PlayGameResult result = yh::PlayGame(script, o);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    if (!result.Ok()) {
      std::fprintf(stderr, "bench_heavy_frame: the chapter did not play through: %s\n",
                   result.launchError ? result.launchError->c_str() : result.failure->Describe().c_str());
      return 1;
    }
    std::printf("a whole chapter (%s), software renderer, 720 x 1600, a frame after each of %d lines\n",
                scriptPath.c_str(), lines);
    std::printf("  peak memory %.1f MB (goal <= 150 MB); up to %d sprite textures, %.1f M texels\n",
                ru.ru_maxrss * 1024 / 1e6, textures, pixels / 1e6);
    std::printf("  render median %.2f ms, worst %.2f ms (first sight of each picture included)\n", render.At(0.5),
                render.At(1));
    return 0;
  }
  o.lastLine = line;
  o.afterStep = [&](const yh::PlayStep& st) {
    if (st.line != line) return;
    yh::Engine* engine = yh::Engine::Current();
    if (!engine) return;
    // Warm the caches (rasters, glyphs) as a running game has them.
    for (int i = 0; i < 30; ++i) {
      engine->Advance(1.f / 60);
      scene.Render(engine->Root(), vp);
    }
    for (int i = 0; i < frames; ++i) {
      auto t0 = Clock::now();
      engine->Advance(1.f / 60);
      auto t1 = Clock::now();
      scene.Render(engine->Root(), vp);
      if (window) SDL_RenderPresent(renderer);
      auto t2 = Clock::now();
      tick.v.push_back(Ms(t1 - t0));
      render.v.push_back(Ms(t2 - t1));
      particles = std::max(particles, Particles(engine->Root()));
      calls = std::max(calls, scene.Stats().drawCalls);
    }
  };
  yh::PlayGameResult result = yh::PlayGame(script, o);
  if (!result.Ok() || render.v.empty()) {
    std::fprintf(stderr, "bench_heavy_frame: the script did not reach the projector: %s\n",
                 result.launchError ? result.launchError->c_str()
                 : result.failure   ? result.failure->Describe().c_str()
                                    : "no frame rendered");
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("heaviest chapter-one scene (the projector with falling paper money), %s renderer, 720 x 1600, "
              "%d frames after line %d of %s\n",
              info.name, frames, line, scriptPath.c_str());
  std::printf("  render  median %7.2f ms  p90 %7.2f ms  worst %7.2f ms  (goal: median <= 33 ms)\n", render.At(0.5),
              render.At(0.9), render.At(1));
  std::printf("  tick    median %7.2f ms  p90 %7.2f ms  worst %7.2f ms\n", tick.At(0.5), tick.At(0.9), tick.At(1));
  std::printf("  up to %d particles in flight, up to %d draw calls a frame\n", particles, calls);
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (win) SDL_DestroyWindow(win);
  return 0;
}
