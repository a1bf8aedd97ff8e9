/*
 * Writes one wall-clock timestamp to a file named by the environment, then tells the caller
 * whether to quit. With no path set, Presented does nothing and returns false.
 */
#include "engine/core/FrameMarker.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/log/Log.h"

namespace yh {

long long WallClockNanoseconds() {
  // The system clock is the wall clock (CLOCK_REALTIME on Linux).
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

FrameMarker FrameMarker::FromEnvironment() {
  const char* path = std::getenv("ANCHOR_MARKER");
  const char* exit = std::getenv("ANCHOR_EXIT");
  return FrameMarker(path ? path : "", exit && std::strcmp(exit, "1") == 0);
}

bool FrameMarker::Presented() {
  if (path_.empty() || written_) return false;
  // Set before the write, so a failed attempt is not repeated on later frames.
  written_ = true;
  const long long now = WallClockNanoseconds();
  if (std::FILE* f = std::fopen(path_.c_str(), "w")) {
    bool ok = std::fprintf(f, "%lld\n", now) > 0;
    // fclose comes first so it runs even after a failed fprintf; buffered write errors may only
    // surface here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Log::Error("first-frame marker: cannot write " + path_);
  } else {
    Log::Error("first-frame marker: cannot open " + path_ + ": " + std::strerror(errno));
  }
  return exitAfter_;
}

}  // namespace yh
