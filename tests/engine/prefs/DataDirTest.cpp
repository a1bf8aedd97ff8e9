/*
 * Checks which folder the game picks for its data and which folders it refuses. Each test works in
 * a fresh temporary folder; those that open a DataDir point HOME, XDG_DATA_HOME or TMPDIR into it
 * where needed, then look at the chosen path, the log and the disk. The variables are changed
 * through a scope guard, so they are put back even when a check ends the test early. The last test
 * covers the lock that keeps a second holder out of a folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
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
  // The old value is copied, because the pointer from getenv may not survive the setenv that
  // follows. Keeping it as an optional tells a variable that was unset from one that was empty, so
  // each is restored as it was.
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
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X's in place, so it needs this writable string, which
    // holds the created path afterwards.
    std::string pattern = (fs::temp_directory_path() / "yh-datadir-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    tmp_ = pattern;
  }
  void TearDown() override { fs::remove_all(tmp_); }
  std::string tmp_;
};

TEST_F(DataDirTest, ChoosesTheFlagThenXdgThenHome) {
  // The flag's path is used without adding "youhe" and loses its trailing slash; the other two
  // places get "youhe" appended. The first case sets all three sources, so it proves the order and
  // not just the path.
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
  // A regular file as the parent makes creation fail for root as well, which permission bits would
  // not.
  std::ofstream(tmp_ + "/plainfile").close();
  ScopedEnv tmpdir("TMPDIR", tmp_ + "/tmp");
  // The fallback is placed under TMPDIR, so that folder has to exist before Open runs.
  fs::create_directories(tmp_ + "/tmp");
  ScopedLogCapture log;
  DataDir dir = DataDir::Open(tmp_ + "/plainfile/saves");
  EXPECT_FALSE(dir.IsPreferred());
  EXPECT_TRUE(log->Contains(LogLevel::Error, tmp_ + "/plainfile/saves"));
  EXPECT_TRUE(dir.Path().starts_with(tmp_ + "/tmp/youhe-")) << dir.Path();
  EXPECT_TRUE(fs::is_directory(dir.Path()));
  EXPECT_EQ(access(dir.Path().c_str(), W_OK), 0);
}

// Anyone could replace or read a save in a folder another user owns or every
// user may write; the fallback folder used to be one of those.
TEST_F(DataDirTest, AFolderOthersOwnOrMayWriteIsNeverUsed) {
  ScopedEnv tmpdir("TMPDIR", tmp_ + "/tmp");
  // The fallback's name ends in the effective user id, so two users do not share one.
  const std::string fallback = tmp_ + "/tmp/youhe-" + std::to_string(::geteuid());
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> make;  // false: cannot be made here (skipped)
    const char* why;
  };
  const Case cases[] = {
      {"writable by every user", [](const std::string& p) {
         fs::create_directories(p);
         fs::permissions(p, fs::perms::all);
         return true;
       }, "writable by every user"},
      {"owned by another user", [](const std::string& p) {
         fs::create_directories(p);
         // Giving a folder away needs root; for other users this returns false and the loop skips
         // the case.
         return ::geteuid() == 0 && ::chown(p.c_str(), 65534, 65534) == 0;
       }, "owned by another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case leaves folders with odd owners or modes, so both are deleted before the
    // next one is set up.
    fs::remove_all(tmp_ + "/tmp");
    fs::remove_all(tmp_ + "/saves");
    fs::create_directories(tmp_ + "/tmp");
    if (!c.make(tmp_ + "/saves")) continue;
    {
      ScopedLogCapture log;
      DataDir dir = DataDir::Open(tmp_ + "/saves");
      EXPECT_EQ(dir.Path(), fallback);
      EXPECT_FALSE(dir.KeepsProgress());
      EXPECT_TRUE(log->Contains(LogLevel::Error, c.why));
      // Masked to the permission bits, the mode must be exactly 0700; 0755 would fail.
      EXPECT_EQ(fs::status(dir.Path()).permissions() & fs::perms::all, fs::perms::owner_all) << "made private";
    }
    // The same kind of fallback folder is refused too: then no folder at all.
    fs::remove_all(fallback);
    // The same setup worked for the saves folder above, so a failure here is a real one and not a
    // reason to skip.
    ASSERT_TRUE(c.make(fallback));
    ScopedLogCapture log;
    DataDir none = DataDir::Open(tmp_ + "/saves");
    EXPECT_EQ(none.Path(), "");
    EXPECT_FALSE(none.Writable());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "nothing will be written"));
  }
}

TEST_F(DataDirTest, OneGameHoldsTheFolderAtATime) {
  DataDirLock first(tmp_);
  EXPECT_TRUE(first.Locked());
  {
    // Both locks live in one process, so the lock must conflict even there. Plain fcntl record
    // locks would not pass: a process does not conflict with itself, and closing any descriptor of
    // the file drops them.
    DataDirLock second(tmp_);
    EXPECT_FALSE(second.Locked());
    EXPECT_TRUE(second.HeldElsewhere());
  }
  // The second lock has been destroyed by now, and that must not have released the first one's
  // hold.
  DataDirLock again(tmp_);
  EXPECT_FALSE(again.Locked()) << "held until the first game ends";
}

}  // namespace
}  // namespace yh
