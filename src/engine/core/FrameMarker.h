#pragma once
// The first-frame mark that lets an outside harness time the game like any
// other program: with ANCHOR_MARKER=FILE in the environment, the wall clock
// (CLOCK_REALTIME, integer nanoseconds, one line) is written to FILE once,
// right after the first frame that shows the scene has been presented; with
// ANCHOR_EXIT=1 as well the game then closes.
#include <string>

namespace yh {

class FrameMarker {
 public:
  static FrameMarker FromEnvironment();
  FrameMarker() = default;
  FrameMarker(std::string path, bool exitAfter) : path_(std::move(path)), exitAfter_(exitAfter) {}

  bool Enabled() const { return !path_.empty(); }
  // Call after every present: the first call writes the mark (an unwritable
  // file is logged, never fatal). True when the game should now close.
  bool Presented();

 private:
  std::string path_;
  bool exitAfter_ = false;
  bool written_ = false;
};

// The wall clock in integer nanoseconds since the epoch.
long long WallClockNanoseconds();

}  // namespace yh
