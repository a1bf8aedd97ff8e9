/*
 * Puts the scene on a window or a memory surface and feeds window input back to the engine. Create
 * picks one of the two targets and then builds the font and scene renderer on top, so the
 * remaining methods can rely on a renderer being there. Drawing and pointer input both go through
 * the viewport from Current, worked out afresh for each call, which keeps clicks matched to the
 * picture after a resize. PumpEvents drains SDL's queue, where PushSyntheticEvent also puts its
 * events, and sets the redraw flag that TakeRedrawRequest reads and clears.
 */
#include "engine/sdl/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/bus/Bus.h"
#include "engine/log/Log.h"
#include "engine/scene/Input.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlFont.h"

namespace yh {

namespace {
// Even with every display counted, no window side grows past this.
constexpr int kMaxWindowSide = 8192;
}  // namespace

// Owns the SDL objects and the input state. Pointers stay null and flags false until Create
// reaches them, so the destructor can clean up after a Create that stopped halfway. A non-null
// window means windowed mode and a non-null surface means headless.
struct SdlVideo::Impl {
  VideoOptions options;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  bool videoStarted = false;
  bool imageStarted = false;
  bool vsync = false;
  bool fullscreen = false;
  std::unique_ptr<SdlFont> font;
  std::unique_ptr<SceneRenderer> scene;
  bool mouseDown = false;
  bool minimised = false;
  bool redraw = true;
  int maxWindowW = 0, maxWindowH = 0;  // window coordinates
  std::map<SDL_FingerID, int> fingers;  // SDL finger -> pointer id (1, 2, ...)

  // The order matters: the scene holds the raw renderer and font pointers, so it goes first, and
  // the renderer goes before the surface or window it draws to. The font is closed and the
  // subsystems are shut down last, and only those that were started.
  ~Impl() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    font.reset();
    if (imageStarted) IMG_Quit();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Viewport Current() const {
    int w = 1, h = 1;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    // A window caps the scale at its pixel density, while headless passes 0 for no cap. With a 720
    // x 1600 design, a 1440 x 3200 output gives scale 2 headless but 1 in a window of density 1.
    return FitViewport(options.design, w, h, window ? PixelDensity() : 0.f);
  }

  // Output pixels per window coordinate (2 on a typical high-DPI screen),
  // never below 1: the canvas is drawn at most that many times its size.
  float PixelDensity() const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // The larger of the two axis ratios counts, and the inner max with 1 keeps a window size of
    // zero from dividing by zero.
    return std::max(1.f, std::max(static_cast<float>(pw) / std::max(ww, 1), static_cast<float>(ph) / std::max(wh, 1)));
  }

  // The largest window worth drawing: as big as the biggest display (or the
  // size asked for on the command line, or the canvas at full size, when
  // that is bigger). A window resized past it would only make the drawable,
  // and the driver's buffers behind it, huge.
  void ComputeMaxWindowSize(int askedW, int askedH) {
    int w = std::max({askedW, static_cast<int>(options.design.x), 1});
    int h = std::max({askedH, static_cast<int>(options.design.y), 1});
    int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
      SDL_Rect b;
      // A display that cannot be queried is skipped; the asked size and the design size still set
      // the lower bound.
      if (SDL_GetDisplayBounds(i, &b) != 0) continue;
      w = std::max(w, b.w);
      h = std::max(h, b.h);
    }
    maxWindowW = std::min(w, kMaxWindowSide);
    maxWindowH = std::min(h, kMaxWindowSide);
  }

  // Cuts the window back when something made it bigger than it may be.
  void KeepWindowInBounds() {
    // The limits are 0 until ComputeMaxWindowSize has run, and 0 means no limit is known yet
    // rather than a window of no size.
    if (!window || maxWindowW <= 0) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= maxWindowW && h <= maxWindowH) return;
    // Each side is cut on its own, so a window that is only too wide keeps its height.
    int cw = std::min(w, maxWindowW), ch = std::min(h, maxWindowH);
    Log::Warning("window: " + std::to_string(w) + " x " + std::to_string(h) + " is larger than any display; kept at " +
                 std::to_string(cw) + " x " + std::to_string(ch));
    SDL_SetWindowSize(window, cw, ch);
  }

  // Window coordinates (points) to output pixels: they differ on high-DPI
  // screens.
  Vec2 ToPixels(float x, float y) const {
    if (!window) return {x, y};
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // With a window 800 wide and an output 1600 wide, x = 100 becomes pixel 200. The product is
    // taken in float, so fractions survive.
    return {x * pw / std::max(ww, 1), y * ph / std::max(wh, 1)};
  }

  // Gives an SDL finger a small pointer id that stays the same until PumpEvents erases it on
  // release. Without create, an unknown finger yields -1. Ids start at 1 because the mouse uses
  // pointer 0.
  int FingerId(SDL_FingerID f, bool create) {
    if (auto it = fingers.find(f); it != fingers.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    // Finds the lowest free id: with 1 and 3 in use, the second pass finds 2 free and breaks
    // before the increment.
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (auto& [k, v] : fingers) taken |= v == id;
      if (!taken) break;
    }
    fingers[f] = id;
    return id;
  }
};

SdlVideo::SdlVideo() : impl_(std::make_unique<Impl>()) {}
SdlVideo::~SdlVideo() = default;

// Each early return drops v, whose destructor releases whatever was made so far. The SDL error
// text is copied into error before that, since the cleanup makes further SDL calls.
std::unique_ptr<SdlVideo> SdlVideo::Create(const VideoOptions& options, std::string& error) {
  std::unique_ptr<SdlVideo> v(new SdlVideo());
  Impl& m = *v->impl_;
  m.options = options;
  IMG_Init(IMG_INIT_PNG);
  m.imageStarted = true;
  const Vec2 design = options.design;

  if (options.headless) {
    float scale = options.scale > 0 ? options.scale : 0.5f;
    // An explicit width or height wins over the scale, each side separately. With neither given,
    // 720 x 1600 at 0.5 becomes 360 x 800; the max keeps a tiny scale from rounding a side to 0.
    int w = options.width > 0 ? options.width : std::max(1, static_cast<int>(std::lround(design.x * scale)));
    int h = options.height > 0 ? options.height : std::max(1, static_cast<int>(std::lround(design.y * scale)));
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    m.renderer = m.surface ? SDL_CreateSoftwareRenderer(m.surface) : nullptr;
    if (!m.renderer) {
      error = std::string("cannot create the headless renderer: ") + SDL_GetError();
      return nullptr;
    }
  } else {
    // SDL reads this hint when a texture is created, so it has to be set before the scene renderer
    // loads anything. "1" selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display available (") + SDL_GetError() +
              "). To run without a window: youhe --headless --screenshot shot.png [--after SECONDS]";
      return nullptr;
    }
    m.videoStarted = true;
    // With no display SDL quietly falls back to an invisible screen; unless
    // someone asked for it by name, that is "no display" for a player.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string drv = driver ? driver : "";
    // A driver picked through SDL_VIDEODRIVER is accepted even if invisible, so windowed code can
    // run on a machine without a screen.
    if ((drv == "offscreen" || drv == "dummy") && !(asked && drv == asked)) {
      error = "no display available (no X11 or Wayland screen found). To run without a window: "
              "youhe --headless --screenshot shot.png [--after SECONDS]";
      return nullptr;
    }
    float scale = options.scale;
    if (scale <= 0) {
      SDL_Rect usable{0, 0, 1280, 720};
      if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 720};
      // Fits the window into 92% of the usable area without enlarging the design. For 1280 x 720
      // the height decides: 0.92 * 720 / 1600 = 0.414, which makes a window of 298 x 662.
      scale = std::min({1.f, 0.92f * usable.h / design.y, 0.92f * usable.w / design.x});
      scale = std::max(scale, 0.1f);
    }
    int w = options.width > 0 ? options.width : std::max(1, static_cast<int>(std::lround(design.x * scale)));
    int h = options.height > 0 ? options.height : std::max(1, static_cast<int>(std::lround(design.y * scale)));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m.window) {
      error = std::string("no display available (") + SDL_GetError() +
              "). To run without a window: youhe --headless --screenshot shot.png [--after SECONDS]";
      return nullptr;
    }
    m.fullscreen = options.fullscreen;
    SDL_SetWindowMinimumSize(m.window, 90, 200);
    // Runs after the window exists and takes its requested size, so the limit does not undercut a
    // size asked for explicitly unless that exceeds kMaxWindowSide.
    m.ComputeMaxWindowSize(w, h);
    SDL_SetWindowMaximumSize(m.window, m.maxWindowW, m.maxWindowH);
    Uint32 rflags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    m.renderer = SDL_CreateRenderer(m.window, -1, rflags);
    // The second try asks for plain software rendering and drops the vsync flag, so a machine
    // without a usable graphics driver still gets a picture.
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
      error = std::string("cannot create a renderer: ") + SDL_GetError();
      return nullptr;
    }
  }
  SDL_RendererInfo info;
  // Reads back what the renderer really has, since vsync is only a request and the fallback above
  // does not ask for it.
  if (SDL_GetRendererInfo(m.renderer, &info) == 0) m.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  m.font = SdlFont::OpenWithLatin(options.assetRoot);
  m.scene = std::make_unique<SceneRenderer>(m.renderer, m.font.get());
  m.scene->SetAssetRoot(options.assetRoot);
  m.scene->SetRasterCacheFolder(options.rasterCacheDir);
  return v;
}

// Only the headless branch of Create makes a surface.
bool SdlVideo::IsHeadless() const { return impl_->surface != nullptr; }
bool SdlVideo::HasVsync() const { return impl_->vsync; }

std::string SdlVideo::RendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "?";
  return info.name;
}

// Empties the queue without waiting. A close request does not stop the loop, so events queued
// behind it are still delivered before false is returned. Headless has no window events and
// reports open.
bool SdlVideo::PumpEvents(Input& input, const std::function<void(bool)>& onSuspend) {
  Impl& m = *impl_;
  if (!m.window) return true;
  bool open = true;
  SDL_Event e;
  auto key = [](const char* name, bool down) { Bus::Instance().Send(KeyEvent{name, down}); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            m.KeepWindowInBounds();
            m.redraw = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            m.redraw = true;
            break;
          default: break;
        }
        // A minimised window is an app in the background: the game pauses.
        // (Restoring from maximised is no resume.)
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m.minimised) {
          m.minimised = true;
          if (onSuspend) onSuspend(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && m.minimised) {
          m.minimised = false;
          if (onSuspend) onSuspend(false);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (onSuspend) onSuspend(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (onSuspend) onSuspend(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Held keys send repeated key-down events; dropping them leaves one press and one release
        // per stroke, and stops a held F11 from flipping fullscreen back and forth.
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          // The Android back button is reported as Escape, so listeners handle a single name.
          case SDLK_AC_BACK: key("Escape", down); break;
          case SDLK_a: key("A", down); break;
          case SDLK_b: key("B", down); break;
          case SDLK_F11:
            if (down) SetFullscreen(!m.fullscreen);
            key("F11", down);
            break;
          default: break;
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touches also arrive as synthetic mouse events: take them once.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Vec2 d;
        bool inside = PixelToDesign(m.Current(), m.ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), d);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          // A press in the bars leaves mouseDown false, so its release is dropped as well and the
          // engine sees no release without a press.
          if (!inside) break;
          m.mouseDown = true;
          input.PointerDown(0, d);
        } else if (m.mouseDown) {
          m.mouseDown = false;
          // A release outside the canvas still ends the press, at the nearest edge point that
          // PixelToDesign left in d.
          input.PointerUp(0, d);
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 d;
        bool inside = PixelToDesign(m.Current(), m.ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), d);
        // Hovering counts only over the canvas, but a drag that began there keeps reporting edge
        // points after leaving it.
        if (m.mouseDown || inside) input.PointerMove(0, d);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Viewport vp = m.Current();
        // Finger positions arrive as 0..1 of the window, so they scale straight to output pixels
        // and skip ToPixels.
        Vec2 px{e.tfinger.x * vp.outputWidth, e.tfinger.y * vp.outputHeight};
        Vec2 d;
        bool inside = PixelToDesign(vp, px, d);
        if (e.type == SDL_FINGERDOWN) {
          if (!inside) break;
          input.PointerDown(m.FingerId(e.tfinger.fingerId, true), d);
        } else {
          // Looks up without creating: a finger that went down in a bar has no id, and its moves
          // and release are ignored.
          int id = m.FingerId(e.tfinger.fingerId, false);
          if (id < 0) break;
          if (e.type == SDL_FINGERMOTION) {
            input.PointerMove(id, d);
          } else {
            input.PointerUp(id, d);
            // Erased only after PointerUp has used the id, which is then free for the next finger.
            m.fingers.erase(e.tfinger.fingerId);
          }
        }
        break;
      }
      default: break;
    }
  }
  return open;
}

bool SdlVideo::WaitForEvents(double seconds) {
  if (!impl_->window) return false;
  // Rounds up so a short wait does not become 0 ms and spin: 0.0004 s gives 1 ms. Waits from a
  // million seconds up are capped at 1000000000 ms, which still fits an int.
  int ms = seconds >= 1e6 ? 1000000000 : static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
  // The null event pointer leaves the event in the queue for PumpEvents.
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

bool SdlVideo::TakeRedrawRequest() {
  bool r = impl_->redraw;
  impl_->redraw = false;
  return r;
}

void SdlVideo::SetWindowSize(int width, int height) {
  if (!impl_->window) return;
  SDL_SetWindowSize(impl_->window, std::max(width, 1), std::max(height, 1));
  impl_->KeepWindowInBounds();
  impl_->redraw = true;
}

void SdlVideo::MaxWindowSize(int& width, int& height) const {
  width = impl_->maxWindowW;
  height = impl_->maxWindowH;
}

void SdlVideo::Render(Node& root) { impl_->scene->Render(root, impl_->Current()); }

void SdlVideo::Present() {
  // Headless frames are already complete in the surface, so there is nothing to show.
  if (impl_->window) SDL_RenderPresent(impl_->renderer);
}

bool SdlVideo::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
  // Widening to size_t before multiplying keeps the byte count from overflowing int on large
  // outputs.
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  // SDL names packed formats from the highest bits down, so ABGR8888 lies in memory as R, G, B, A
  // on little-endian machines.
  return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

bool SdlVideo::SaveScreenshot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The checks run in order and stop at the first failure, so a missing surface is neither read
  // into nor saved.
  bool ok = s && SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + path + ": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

bool SdlVideo::PushSyntheticEvent(const SyntheticEvent& ev) {
  if (!impl_->window) return false;
  using K = SyntheticEvent::Kind;
  SDL_Event e;
  // Zeroing also leaves the mouse's "which" at 0, so PumpEvents does not take these events for
  // touch-made mouse events and drop them.
  SDL_zero(e);
  Uint32 windowId = SDL_GetWindowID(impl_->window);
  switch (ev.kind) {
    case K::MouseDown:
    case K::MouseUp:
      e.type = ev.kind == K::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = windowId;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = ev.kind == K::MouseDown ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(ev.x);
      e.button.y = static_cast<Sint32>(ev.y);
      break;
    case K::MouseMove:
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = windowId;
      e.motion.x = static_cast<Sint32>(ev.x);
      e.motion.y = static_cast<Sint32>(ev.y);
      break;
    case K::FingerDown:
    case K::FingerMove:
    case K::FingerUp:
      e.type = ev.kind == K::FingerDown ? SDL_FINGERDOWN : ev.kind == K::FingerMove ? SDL_FINGERMOTION : SDL_FINGERUP;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = static_cast<SDL_FingerID>(ev.finger);
      e.tfinger.x = ev.x;
      e.tfinger.y = ev.y;
      e.tfinger.pressure = 1;
      break;
    case K::KeyDown:
    case K::KeyUp: {
      e.type = ev.kind == K::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.windowID = windowId;
      e.key.state = ev.kind == K::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      // Other names map to SDLK_UNKNOWN, which is still queued but which PumpEvents ignores.
      SDL_Keycode code = ev.key == "Escape" ? SDLK_ESCAPE : ev.key == "A" ? SDLK_a : ev.key == "B" ? SDLK_b
                         : ev.key == "F11"  ? SDLK_F11 : SDLK_UNKNOWN;
      e.key.keysym.sym = code;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
      break;
    }
    case K::Quit: e.type = SDL_QUIT; break;
  }
  return SDL_PushEvent(&e) == 1;
}

void SdlVideo::SetFullscreen(bool on) {
  if (!impl_->window || on == impl_->fullscreen) return;
  // The flag follows only a successful switch, so after a failure IsFullscreen still tells the
  // mode in effect and a later call can try again.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) impl_->fullscreen = on;
  impl_->redraw = true;
}

bool SdlVideo::IsFullscreen() const { return impl_->fullscreen; }
Viewport SdlVideo::CurrentViewport() const { return impl_->Current(); }
SceneRenderer& SdlVideo::Renderer() { return *impl_->scene; }
SdlFont* SdlVideo::Font() { return impl_->font.get(); }

std::vector<std::string> SystemLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // The list ends at an entry whose language is null. A missing country leaves the bare language,
  // "en" rather than "en_GB". SDL allocates the list as one block, so a single SDL_free releases
  // it.
  for (SDL_Locale* l = list; l->language; ++l)
    out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : std::string()));
  SDL_free(list);
  return out;
}

}  // namespace yh
