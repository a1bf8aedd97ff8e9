// The game's executable: a window (or a headless software screen), the audio
// device, the frame loop and screenshots around the game (or, with --demo, the
// engine demo scene; with --anchor-scene, the reference scene the start-up is
// timed on).
//
// In a window a frame is drawn only when the picture would change (a tween,
// a reveal, a particle, a routine, input, a resize or an expose: the scene's
// draw signature or the window says so), at most 60 a second; between
// changes the loop sleeps until the next input or the next timer, tween or
// routine that is due. Headless runs step their simulated clock exactly as
// before and draw every frame.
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
#include "state/GameManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataDir.h"
#include "engine/core/FrameMarker.h"
#include "engine/log/Log.h"
#include "engine/null/NullAudio.h"
#include "engine/scene/DrawSignature.h"
#include "engine/scene/Widgets.h"
#include "engine/sdl/FrameLoop.h"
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
  bool anchor = false;
  bool vsync = true;
  bool debugKeys = false;
  std::string language;  // "": the stored choice, else the system's
};

const char* kUsage =
    "usage: youhe [options]\n"
    "  --headless             no window and no sound: software rendering on a simulated clock\n"
    "  --lang zh|en           the language this time (default: the settings' choice, else the system's)\n"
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
    "  --debug-keys           developers: A shows and B hides the shadow overlay\n"
    "  --no-stats             send no usage statistics\n"
    "  --demo                 show the engine demo scene instead of the game\n"
    "  --anchor-scene         show the reference scene start-up is timed on: $ANCHOR_ASSETS/bg.png,\n"
    "                         $ANCHOR_ASSETS/sprite.png and a dialogue line in $ANCHOR_FONT\n"
    "                         (with ANCHOR_MARKER=FILE the first frame's wall clock goes to FILE,\n"
    "                         in any launch; ANCHOR_EXIT=1 then closes the game)\n"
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
    else if (a == "--lang") {
      if (!value(v)) return false;
      o.language = v;
    }
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--no-stats") o.stats = false;
    else if (a == "--demo") o.demo = true;
    else if (a == "--anchor-scene") o.anchor = true;
    else if (a == "--no-vsync") o.vsync = false;
    else if (a == "--debug-keys") o.debugKeys = true;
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

// The reference scene, through the game's own start-up and widgets: the
// background over the whole canvas, a 400 x 900 figure with its top-left
// corner at (160, 400), and the game's dialogue box at the bottom with one
// line of 32 px text.
bool BuildAnchorScene(yh::Engine& engine, yh::AssetLoader& assets, std::string& error) {
  const char* dir = std::getenv("ANCHOR_ASSETS");
  if (!dir || !*dir) {
    error = "--anchor-scene needs ANCHOR_ASSETS (a folder with bg.png and sprite.png)";
    return false;
  }
  auto picture = [&](const std::string& file) -> std::shared_ptr<const yh::Sprite> {
    std::error_code ec;
    std::string path = std::filesystem::absolute(std::filesystem::path(dir) / file, ec).string();
    if (!std::filesystem::is_regular_file(path, ec)) {
      error = "--anchor-scene: no picture at " + path;
      return nullptr;
    }
    auto s = std::make_shared<yh::Sprite>();
    s->atlas = "Anchor";
    s->name = file;
    s->path = path;
    return s;
  };
  auto bg = picture("bg.png");
  auto figure = bg ? picture("sprite.png") : nullptr;
  if (!figure) return false;
  const yh::Vec2 design = engine.Config().designSize;
  auto node = [&](const char* name, yh::Vec2 topLeft, yh::Vec2 size) {
    yh::Node* n = engine.Root().CreateChild(name);
    n->size = size;
    n->localPosition = {topLeft.x + size.x * 0.5f - design.x * 0.5f, design.y * 0.5f - topLeft.y - size.y * 0.5f};
    return n;
  };
  node("Background", {0, 0}, design)->AddComponent<yh::Image>()->sprite = bg;
  node("Figure", {160, 400}, {400, 900})->AddComponent<yh::Image>()->sprite = figure;
  // The dialogue panel's box and line, as the game's template places them.
  yh::Node* box = engine.Root().CreateChild("Box");
  box->localPosition = {0, -590};
  box->size = {680, 300};
  auto* boxImage = box->AddComponent<yh::Image>();
  boxImage->sprite = assets.LoadSprite("UI", "dialog_box");
  boxImage->raycastTarget = false;
  yh::Node* line = engine.Root().CreateChild("DialogText");
  line->localPosition = {0, -610};
  line->size = {620, 200};
  auto* text = line->AddComponent<yh::Text>();
  text->text = "夜深了，河面上漂来一盏没有主人的灯。";
  text->fontSize = 32;
  text->lineSpacing = 1.3f;
  text->color = {0xE6 / 255.f, 0xDC / 255.f, 0xCB / 255.f, 1};
  return true;
}

// The longest step the window's loop takes (and so the longest it sleeps).
constexpr double kMaxSleep = 0.25;
// How long the screen stays still before updating components are polled
// only every kPollInterval seconds.
constexpr double kSettle = 0.5;
constexpr double kPollInterval = 1.0 / 15;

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
  std::shared_ptr<yh::FileSink> logFile;
  if (dataDir.Writable()) logFile = std::make_shared<yh::FileSink>(dataDir.LogFile());
  if (logFile && logFile->IsOpen()) yh::Log::AddSink(logFile);

  std::error_code ec;
  std::string assets = std::filesystem::absolute(o.assets, ec).string();
  if (!std::filesystem::is_directory(assets, ec))
    yh::Log::Warning("no asset folder at " + assets + " (pass --assets DIR)");

  // The reference scene's text is set in the font it names.
  if (o.anchor)
    if (const char* font = std::getenv("ANCHOR_FONT"); font && *font) ::setenv("YOUHE_FONT", font, 1);
  yh::FrameMarker marker = yh::FrameMarker::FromEnvironment();

  yh::VideoOptions vo;
  vo.headless = o.headless;
  // A headless picture is drawn at the design size unless asked otherwise:
  // a half-size screenshot is no use for checking the art.
  vo.scale = o.headless && o.scale <= 0 ? 1.0f : o.scale;
  vo.width = o.width;
  vo.height = o.height;
  vo.fullscreen = o.fullscreen;
  vo.vsync = o.vsync;
  yh::GameManager::debugKeys = o.debugKeys;
  vo.assetRoot = assets;
  // Rasterised pictures are kept beside the saves, never in a fallback folder.
  if (dataDir.IsPreferred()) vo.rasterCacheDir = dataDir.File("raster-cache");
  std::string error;
  auto video = yh::SdlVideo::Create(vo, error);
  if (!video) {
    std::fprintf(stderr, "youhe: %s\n", error.c_str());
    return 1;
  }

  // Headless runs have no audio device at all. A window's device opens after
  // the first frame is on the glass: opening one (or finding there is none)
  // can take a tenth of a second.
  std::unique_ptr<yh::AudioDevice> audio;
  if (o.headless) {
    audio = std::make_unique<yh::NullAudio>();
    yh::SetAudio(audio.get());
  }
  auto openAudio = [&] {
    if (audio) return;
    auto device = std::make_unique<yh::SdlAudio>();
    // Levels set before it opened carry over.
    device->SetFloat("BGMVolume", yh::Audio().GroupDb(yh::MixerGroup::Music));
    device->SetFloat("SEVolume", yh::Audio().GroupDb(yh::MixerGroup::Effects));
    audio = std::move(device);
    yh::SetAudio(audio.get());
  };

  int status = 0;
  {
    // The engine demo stays reachable for looking at the renderer alone.
    std::unique_ptr<yh::Engine> demo;
    std::unique_ptr<yh::AssetLoader> demoLoader;
    std::unique_ptr<yh::GameApp> app;
    yh::Engine* engine = nullptr;
    if (o.demo && !o.anchor) {
      demo = std::make_unique<yh::Engine>();
      demoLoader = std::make_unique<yh::AssetLoader>(assets);
      demo->SetAssets(demoLoader.get());
      yh::BuildDemo(*demo);
      engine = demo.get();
    } else {
      yh::GameOptions go;
      go.assetsDir = assets;
      // No usable folder at all: the game finds the same again and keeps
      // everything in memory.
      go.dataDir = dataDir.Path().empty() ? o.dataDir : dataDir.Path();
      go.headless = o.headless;
      go.language = o.language;
      go.systemLocales = yh::SystemLocales();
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
    bool changed = true;          // the last frame drew something new
    double stillFor = 0;          // seconds since the screen last changed
    std::uint64_t drawn = 0;      // draw signature of what is on the glass
    const bool window = !o.headless;
    // A screenshot wants its frame drawn whatever the signature says.
    const bool drawAlways = !window || !o.screenshot.empty();
    const double speed = o.fastForward > 0 ? o.fastForward : 1;
    // One frame; false when the game is done. The platform calls it: a plain
    // loop on the desktop, the page's frame callback in a browser (which also
    // paces the frames, so nothing here sleeps there).
    auto frame = [&]() -> bool {
      if (gStop || (app && app->QuitRequested())) return false;
      if (window && !first && !yh::FramesArePacedByPlatform()) {
        // At most 60 frames a second; past that, while nothing moves, sleep
        // until input or until the next thing that is due.
        auto slot = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        auto now = Clock::now();
        if (now < slot) std::this_thread::sleep_for(slot - now);
        if (!changed) {
          double idle = engine->NextChangeIn() / speed;
          // Components that update every frame mostly poll: once the screen
          // has been still for a moment they are run a few times a second.
          if (engine->HasUpdatingComponents()) idle = std::min(idle, stillFor < kSettle ? 0.0 : kPollInterval);
          double waited = std::chrono::duration<double>(Clock::now() - last).count();
          double more = std::min(idle, kMaxSleep) - waited;
          if (more > 0) video->WaitForEvents(more);
        }
      }
      if (!video->PumpEvents(engine->GetInput(), [&](bool s) { engine->SetSuspended(s); })) return false;
      double dt = kFrame;
      if (window) {
        auto now = Clock::now();
        dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxSleep);
        last = now;
      }
      if (first) {
        if (o.anchor) {
          std::string error;
          if (!BuildAnchorScene(*engine, app->Assets(), error)) {
            std::fprintf(stderr, "youhe: %s\n", error.c_str());
            status = 2;
            return false;
          }
          engine->Frame(0);
        } else if (app) {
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
      std::uint64_t signature = window ? yh::DrawSignature(engine->Root()) : 0;
      bool redraw = video->TakeRedrawRequest();  // always taken, so it never piles up
      changed = drawAlways || first || redraw || signature != drawn;
      if (changed) {
        video->Render(engine->Root());
        drawn = signature;
        stillFor = 0;
      } else {
        stillFor += dt;
      }
      if (!o.screenshot.empty() && gameTime >= std::max(o.after, 0.0)) {
        if (!video->SaveScreenshot(o.screenshot)) status = 1;
        else std::printf("youhe: wrote %s after %.2f s of game time\n", o.screenshot.c_str(), gameTime);
        return false;
      }
      if (o.runFor >= 0 && gameTime >= o.runFor) return false;
      if (changed) {
        video->Present();
        if (marker.Presented()) return false;
      }
      if (first && window) openAudio();
      first = false;
      return true;
    };
    yh::RunFrameLoop(frame, dataDir.Path());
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
