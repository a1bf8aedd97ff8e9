#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/DataDir.h"
#include "engine/log/Log.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, with nullopt) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yh-datadir-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    tmp_ = pattern;
  }
  void TearDown() override { fs::remove_all(tmp_); }
  std::string tmp_;
};

TEST_F(DataDirTest, ChoosesTheFlagThenXdgThenHome) {
  struct Case {
    const char* what;
    std::string flag;
    std::optional<std::string> xdg;
    std::string expected;
  } cases[] = {
      {"the flag wins", tmp_ + "/flag/nested/", tmp_ + "/xdg", tmp_ + "/flag/nested"},
      {"XDG_DATA_HOME", "", tmp_ + "/xdg", tmp_ + "/xdg/youhe"},
      {"a relative XDG_DATA_HOME is ignored", "", "relative/dir", tmp_ + "/home/.local/share/youhe"},
      {"no XDG_DATA_HOME", "", std::nullopt, tmp_ + "/home/.local/share/youhe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv home("HOME", tmp_ + "/home");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    DataDir dir = DataDir::Open(c.flag);
    EXPECT_EQ(dir.Path(), c.expected);
    EXPECT_TRUE(dir.IsPreferred());
    EXPECT_TRUE(fs::is_directory(dir.Path())) << "created";
    EXPECT_EQ(dir.PrefsFile(), c.expected + "/prefs.sqlite");
    std::ofstream(dir.LogFile()) << "writable";
    EXPECT_TRUE(fs::exists(dir.LogFile()));
  }
}

TEST_F(DataDirTest, AnUnusableDirectoryFallsBackAndSaysSo) {
  std::ofstream(tmp_ + "/plainfile").close();
  ScopedEnv tmpdir("TMPDIR", tmp_ + "/tmp");
  fs::create_directories(tmp_ + "/tmp");
  ScopedLogCapture log;
  DataDir dir = DataDir::Open(tmp_ + "/plainfile/saves");
  EXPECT_FALSE(dir.IsPreferred());
  EXPECT_TRUE(log->Contains(LogLevel::Error, tmp_ + "/plainfile/saves"));
  EXPECT_TRUE(dir.Path().starts_with(tmp_ + "/tmp/youhe-")) << dir.Path();
  EXPECT_TRUE(fs::is_directory(dir.Path()));
  EXPECT_EQ(access(dir.Path().c_str(), W_OK), 0);
}

}  // namespace
}  // namespace yh
