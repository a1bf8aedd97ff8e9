#include "minigames/PanelOpening.h"

#include "minigames/PanelBase.h"
#include "ui/MaskManager.h"

namespace yh {

bool PanelOpened() {
  MaskManager* mask = MaskManager::Instance();
  return (!mask || !mask->IsCovered()) && !PanelBase::Busy();
}

// clang 14's coverage instrumentation (the fuzz build) cannot lay out this
// free coroutine ("Cannot represent a difference across sections"); nothing
// fuzzed runs it, so there it goes without coverage.
#if defined(__clang__)
#define YH_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define YH_NO_COVERAGE
#endif

YH_NO_COVERAGE Routine WaitForOpening() {
  co_await NextFrame();
  co_await WaitUntil([] { return PanelOpened(); });
}

}  // namespace yh
