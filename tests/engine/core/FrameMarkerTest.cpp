#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/FrameMarker.h"
#include "engine/log/Log.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FrameMarker, WritesTheWallClockOnceAsOneLineOfNanoseconds) {
  fs::path file = fs::temp_directory_path() / ("youhe_marker_" + std::to_string(::getpid()));
  fs::remove(file);
  FrameMarker marker(file.string(), false);
  const long long before = WallClockNanoseconds();
  EXPECT_FALSE(marker.Presented());  // stays on the screen
  const long long after = WallClockNanoseconds();
  std::string line = ReadAll(file);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('\n'), line.size() - 1);  // one line
  long long mark = std::stoll(line);
  EXPECT_GE(mark, before);
  EXPECT_LE(mark, after);
  EXPECT_GT(mark, 1600000000LL * 1000000000LL);  // the epoch, not a monotonic clock

  // Later frames leave the first mark alone.
  fs::remove(file);
  EXPECT_FALSE(marker.Presented());
  EXPECT_FALSE(fs::exists(file));
  fs::remove(file);
}

TEST(FrameMarker, ExitsAfterTheMarkOnlyWhenAskedAndNeverFailsTheGame) {
  fs::path file = fs::temp_directory_path() / ("youhe_marker_exit_" + std::to_string(::getpid()));
  FrameMarker exiting(file.string(), true);
  EXPECT_TRUE(exiting.Presented());
  EXPECT_FALSE(exiting.Presented());  // once
  fs::remove(file);

  FrameMarker off;
  EXPECT_FALSE(off.Enabled());
  EXPECT_FALSE(off.Presented());

  // A folder that does not exist: logged, the game goes on (and still closes
  // when asked to, so a harness never waits forever).
  ScopedLogCapture log;
  FrameMarker nowhere("/nonexistent-folder/marker", true);
  EXPECT_TRUE(nowhere.Presented());
  EXPECT_TRUE(log->Contains(LogLevel::Error, "first-frame marker: cannot open /nonexistent-folder/marker"));

  ::setenv("ANCHOR_MARKER", file.c_str(), 1);
  ::setenv("ANCHOR_EXIT", "0", 1);
  FrameMarker fromEnv = FrameMarker::FromEnvironment();
  EXPECT_TRUE(fromEnv.Enabled());
  EXPECT_FALSE(fromEnv.Presented());
  EXPECT_TRUE(fs::exists(file));
  ::unsetenv("ANCHOR_MARKER");
  ::unsetenv("ANCHOR_EXIT");
  EXPECT_FALSE(FrameMarker::FromEnvironment().Enabled());
  fs::remove(file);
}

}  // namespace
}  // namespace yh
