#include "engine/sdl/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <filesystem>
#include <map>
#endif

namespace yh {

#ifndef __EMSCRIPTEN__

bool FramesArePacedByPlatform() { return false; }

void RunFrameLoop(std::function<bool()> frame, const std::string&) {
  while (frame()) {
  }
}

#else

namespace {

struct WebLoop {
  std::function<bool()> frame;
  std::string dir;
  // What each stored file looked like after the last copy to the browser.
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> seen;

  bool Changed() {
    std::error_code ec;
    bool changed = false;
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> now;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
      if (!e.is_regular_file(ec)) continue;
      auto stamp = std::make_pair(e.file_size(ec), e.last_write_time(ec));
      auto it = seen.find(e.path().string());
      if (it == seen.end() || it->second != stamp) changed = true;
      now[e.path().string()] = stamp;
    }
    if (now.size() != seen.size()) changed = true;
    seen = std::move(now);
    return changed;
  }
};

WebLoop* gLoop = nullptr;

void OneFrame() {
  if (!gLoop->frame()) {
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.youheSync) Module.youheSync(); });
    return;
  }
  if (!gLoop->dir.empty() && gLoop->Changed()) EM_ASM({ if (Module.youheSync) Module.youheSync(); });
}

}  // namespace

bool FramesArePacedByPlatform() { return true; }

void RunFrameLoop(std::function<bool()> frame, const std::string& persistentDir) {
  // Lives for the page's life: the frames outlive main.
  gLoop = new WebLoop{std::move(frame), persistentDir, {}};
  gLoop->Changed();  // what the storage already holds needs no copy
  // 0: at the display's pace; true: main stops here and its locals live on.
  emscripten_set_main_loop(OneFrame, 0, true);
}

#endif

}  // namespace yh
