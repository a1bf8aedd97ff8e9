// The log file in the data folder: bounded in size across a few rotated
// files, and never held up by something that is not a regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/Log.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct LogFolder {
  fs::path dir = fs::temp_directory_path() / ("youhe-log-" + std::to_string(::getpid()));
  LogFolder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~LogFolder() { fs::remove_all(dir); }
};

// The log used to grow without a limit.
TEST(FileSink, RotatesIntoAFewFilesOfBoundedSize) {
  LogFolder f;
  const fs::path log = f.dir / "youhe.log";
  {
    FileSink sink(log.string(), 1000, 2);
    ASSERT_TRUE(sink.IsOpen());
    for (int i = 0; i < 200; ++i) sink.Write(LogLevel::Info, "line " + std::to_string(i) + " of the day");
  }
  for (const char* name : {"youhe.log", "youhe.log.1", "youhe.log.2"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(f.dir / name));
    EXPECT_LE(fs::file_size(f.dir / name), 1000u);
    if (std::string(name) != "youhe.log") {
      EXPECT_GT(fs::file_size(f.dir / name), 900u) << "full before it rotated";
    }
  }
  EXPECT_FALSE(fs::exists(f.dir / "youhe.log.3")) << "the oldest goes";
  EXPECT_NE(ReadAll(log).find("[info] line 199 of the day\n"), std::string::npos) << "the newest lines are in the file";
  EXPECT_EQ(ReadAll(f.dir / "youhe.log.2").find("line 0 "), std::string::npos);

  // A new run appends to the file it finds and keeps to the same bound.
  FileSink again(log.string(), 1000, 2);
  again.Write(LogLevel::Error, std::string(300, 'x'));
  EXPECT_LE(fs::file_size(log), 1000u);
}

TEST(FileSink, SomethingThatIsNotARegularFileIsNotUsed) {
  LogFolder f;
  const std::string fifo = (f.dir / "youhe.log").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto started = std::chrono::steady_clock::now();
  FileSink sink(fifo);
  EXPECT_FALSE(sink.IsOpen());
  sink.Write(LogLevel::Info, "nothing");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

}  // namespace
}  // namespace yh
