#pragma once
// The game's screen: a resizable, high-DPI aware window with letterboxing
// around the portrait canvas (drawn at most at the design size times the
// display's pixel density: a bigger window gets wider bars, not a bigger
// picture, and the window itself never grows past the largest display), or (headless) a software renderer drawing into
// a memory surface, byte for byte the same on every run. Turns window input
// into the engine's pointer events in design coordinates and key presses
// into KeyEvent messages on the bus. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Viewport.h"

namespace yh {

class Input;
class Node;
class SceneRenderer;
class SdlFont;

struct VideoOptions {
  bool headless = false;
  int width = 0, height = 0;  // output size; 0: design size times `scale`
  float scale = 0;            // 0: fit the display (windowed), 0.5 (headless)
  bool fullscreen = false;
  bool vsync = true;
  bool software = false;      // force the software renderer in a window
  std::string assetRoot;      // for fonts and relative sprite paths
  std::string rasterCacheDir; // rasterised vector pictures kept between launches ("" = none)
  std::string title = "youhe";
  Vec2 design{720, 1600};
};

class SdlVideo {
 public:
  // nullptr with a one-line reason in `error` when no screen can be made
  // (no display, no renderer).
  static std::unique_ptr<SdlVideo> Create(const VideoOptions& options, std::string& error);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool IsHeadless() const;
  bool HasVsync() const;
  std::string RendererName() const;

  // Handles pending window events: pointers go to `input` (queued, in design
  // coordinates; presses in the letterbox bars are ignored), Escape, A, B and
  // F11 go to the bus as KeyEvent (F11 also toggles fullscreen). The app
  // going to the background (or the window being minimised) and back calls
  // onSuspend. Returns false once the
  // window has been closed.
  bool PumpEvents(Input& input, const std::function<void(bool)>& onSuspend = {});

  // Sleeps until a window event arrives or `seconds` pass (at once when one
  // is queued). Returns false when it woke for no event. Headless: returns
  // at once.
  bool WaitForEvents(double seconds);
  // True once after the window was resized, exposed, shown or restored or
  // its display changed (and at the start): what is on the glass must be
  // drawn again even if the scene did not change.
  bool TakeRedrawRequest();

  // Draws a frame (not shown yet: read or save it first, then Present).
  void Render(Node& root);
  void Present();
  // Writes the frame last rendered as a PNG.
  bool SaveScreenshot(const std::string& path);
  // The frame last rendered as RGBA bytes, row by row from the top.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

  // Queues an operating-system event as if it came from the window (tools
  // and tests drive the real input path with it). Positions are window
  // coordinates; fingers use 0..1 of the window.
  struct SyntheticEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Quit };
    Kind kind = Kind::MouseDown;
    float x = 0, y = 0;
    long long finger = 0;
    std::string key;  // "Escape", "A", "B", "F11"
  };
  bool PushSyntheticEvent(const SyntheticEvent& event);

  // Resizes the window as a window manager would (tools and tests). Sizes
  // past what any display can show are cut to that.
  void SetWindowSize(int width, int height);
  // The largest window this screen allows, in window coordinates.
  void MaxWindowSize(int& width, int& height) const;

  void SetFullscreen(bool on);
  bool IsFullscreen() const;
  Viewport CurrentViewport() const;
  SceneRenderer& Renderer();
  SdlFont* Font();

 private:
  SdlVideo();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The user's preferred locales, best first ("en_GB", "zh_CN"); empty when
// the system says none.
std::vector<std::string> SystemLocales();

}  // namespace yh
