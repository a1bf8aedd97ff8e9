// The game's executable: a window (or a headless software screen), the audio
// device, the frame loop and screenshots around the game (or, with --demo, the
// engine demo scene).
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Demo.h"
#include "game/GameApp.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataDir.h"
#include "engine/log/Log.h"
#include "engine/null/NullAudio.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlVideo.h"

namespace {

struct Options {
  bool headless = false;
  std::string screenshot;
  double after = -1;   // game seconds before the screenshot; < 0: first frame
  double runFor = -1;  // quit after this much game time
  std::string dataDir;
  std::string assets = "assets";
  float scale = 0;
  int width = 0, height = 0;
  bool fullscreen = false;
  float fastForward = 1;
  bool stats = true;
  bool demo = false;
  bool vsync = true;
};

const char* kUsage =
    "usage: youhe [options]\n"
    "  --headless             no window and no sound: software rendering on a simulated clock\n"
    "  --screenshot FILE      write a PNG of the screen, then quit\n"
    "  --after SECONDS        take the screenshot after this much game time (default: first frame)\n"
    "  --run-for SECONDS      quit after this much game time\n"
    "  --data-dir DIR         where saves and the log live (default: the per-user data folder)\n"
    "  --assets DIR           the asset folder (default: ./assets)\n"
    "  --scale F              window or screenshot size as a factor of 720 x 1600 (headless default 1)\n"
    "  --size WxH             window or screenshot size in pixels\n"
    "  --fullscreen           start in fullscreen (F11 toggles)\n"
    "  --fast-forward F       game time runs F times faster\n"
    "  --no-vsync             do not wait for the display (frames are capped at 60 per second)\n"
    "  --no-stats             send no usage statistics\n"
    "  --demo                 show the engine demo scene instead of the game\n"
    "  --help                 this text\n"
    "keys: Escape = back, F11 = fullscreen\n";

bool ParseNumber(const char* s, double& out) {
  char* end = nullptr;
  out = std::strtod(s, &end);
  return end != s && *end == 0 && std::isfinite(out);
}

// Returns false (after printing why) on a bad command line.
bool Parse(int argc, char** argv, Options& o, bool& help) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "youhe: %s needs a value\n", a.c_str());
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    double d = 0;
    if (a == "--help" || a == "-h") help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--no-stats") o.stats = false;
    else if (a == "--demo") o.demo = true;
    else if (a == "--no-vsync") o.vsync = false;
    else if (a == "--screenshot") { if (!value(v)) return false; o.screenshot = v; }
    else if (a == "--data-dir") { if (!value(v)) return false; o.dataDir = v; }
    else if (a == "--assets") { if (!value(v)) return false; o.assets = v; }
    else if (a == "--after" || a == "--run-for" || a == "--scale" || a == "--fast-forward") {
      if (!value(v)) return false;
      if (!ParseNumber(v, d) || d < 0 || ((a == "--scale" || a == "--fast-forward") && d <= 0) || d > 1e6) {
        std::fprintf(stderr, "youhe: %s wants a positive number, not \"%s\"\n", a.c_str(), v);
        return false;
      }
      if (a == "--after") o.after = d;
      else if (a == "--run-for") o.runFor = d;
      else if (a == "--scale") o.scale = static_cast<float>(d);
      else o.fastForward = static_cast<float>(d);
    } else if (a == "--size") {
      if (!value(v)) return false;
      int w = 0, h = 0;
      char x = 0, extra = 0;
      if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
          w > 16384 || h > 16384) {
        std::fprintf(stderr, "youhe: --size wants WIDTHxHEIGHT (e.g. 450x1000), not \"%s\"\n", v);
        return false;
      }
      o.width = w;
      o.height = h;
    } else {
      std::fprintf(stderr, "youhe: unknown option %s (see --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

}  // namespace

int main(int argc, char** argv) {
  Options o;
  bool help = false;
  if (!Parse(argc, argv, o, help)) return 2;
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  yh::DataDir dataDir = yh::DataDir::Open(o.dataDir);
  auto logFile = std::make_shared<yh::FileSink>(dataDir.LogFile());
  if (logFile->IsOpen()) yh::Log::AddSink(logFile);

  std::error_code ec;
  std::string assets = std::filesystem::absolute(o.assets, ec).string();
  if (!std::filesystem::is_directory(assets, ec))
    yh::Log::Warning("no asset folder at " + assets + " (pass --assets DIR)");

  yh::VideoOptions vo;
  vo.headless = o.headless;
  // A headless picture is drawn at the design size unless asked otherwise:
  // a half-size screenshot is no use for checking the art.
  vo.scale = o.headless && o.scale <= 0 ? 1.0f : o.scale;
  vo.width = o.width;
  vo.height = o.height;
  vo.fullscreen = o.fullscreen;
  vo.vsync = o.vsync;
  vo.assetRoot = assets;
  std::string error;
  auto video = yh::SdlVideo::Create(vo, error);
  if (!video) {
    std::fprintf(stderr, "youhe: %s\n", error.c_str());
    return 1;
  }

  // Headless runs have no audio device at all.
  std::unique_ptr<yh::AudioDevice> audio;
  if (o.headless) audio = std::make_unique<yh::NullAudio>();
  else audio = std::make_unique<yh::SdlAudio>();
  yh::SetAudio(audio.get());

  int status = 0;
  {
    // The engine demo stays reachable for looking at the renderer alone.
    std::unique_ptr<yh::Engine> demo;
    std::unique_ptr<yh::AssetLoader> demoLoader;
    std::unique_ptr<yh::GameApp> app;
    yh::Engine* engine = nullptr;
    if (o.demo) {
      demo = std::make_unique<yh::Engine>();
      demoLoader = std::make_unique<yh::AssetLoader>(assets);
      demo->SetAssets(demoLoader.get());
      yh::BuildDemo(*demo);
      engine = demo.get();
    } else {
      yh::GameOptions go;
      go.assetsDir = assets;
      go.dataDir = dataDir.Path();
      go.headless = o.headless;
      go.fastForward = static_cast<float>(o.fastForward);
      go.stats = o.stats;
      app = std::make_unique<yh::GameApp>(go);
      engine = &app->GetEngine();
    }

    using Clock = std::chrono::steady_clock;
    constexpr double kFrame = 1.0 / 60.0;
    auto last = Clock::now();
    double gameTime = 0;
    bool first = true;
    while (!gStop && !(app && app->QuitRequested())) {
      if (!video->PumpEvents(engine->GetInput(), [&](bool s) { engine->SetSuspended(s); })) break;
      double dt = kFrame;
      if (!o.headless) {
        auto now = Clock::now();
        dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
      }
      if (first) {
        if (app) {
          if (!app->Start()) status = 1;  // the splash; runs its first frame
        } else {
          engine->Frame(0);
        }
      } else if (app) {
        gameTime += app->Tick(static_cast<float>(dt), static_cast<float>(std::min(dt, 0.1)));
      } else {
        float step = static_cast<float>(dt * o.fastForward);
        engine->Advance(step, static_cast<float>(std::min(dt, 0.1)));
        yh::Audio().Update(step);
        gameTime += step;
      }
      first = false;
      video->Render(engine->Root());
      if (!o.screenshot.empty() && gameTime >= std::max(o.after, 0.0)) {
        if (!video->SaveScreenshot(o.screenshot)) status = 1;
        else std::printf("youhe: wrote %s after %.2f s of game time\n", o.screenshot.c_str(), gameTime);
        break;
      }
      if (o.runFor >= 0 && gameTime >= o.runFor) break;
      video->Present();
      if (!o.headless && !video->HasVsync()) {
        // No vsync: cap at 60 frames per second.
        auto spent = Clock::now() - last;
        auto budget = std::chrono::duration<double>(kFrame);
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
    }
    // The game goes before the audio device it plays through.
    app.reset();
    demo.reset();
    yh::SetAudio(nullptr);
  }
  audio.reset();
  video.reset();
  yh::Log::RemoveSink(logFile);
  return status;
}
