// Test entry point: every test runs headless. The SDL driver variables are set
// here because CTest applies only the first of several ENVIRONMENT entries.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Tests assert on log lines through their own capture; keep stderr quiet
  // unless asked.
  if (!std::getenv("YOUHE_TEST_LOG")) yh::Log::SetStderrLevel(yh::LogLevel::Error);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
