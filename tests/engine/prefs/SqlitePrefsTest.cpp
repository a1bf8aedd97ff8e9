/*
 * Checks a key-value store kept in an SQLite file, above all what it does when the file or the
 * disk lets it down. Several tests write through one SqlitePrefs, let it go out of scope and open
 * another on the same path, so the second sees only what reached the file. A damaged store must be
 * moved aside and replaced, one that cannot be written must be read and left byte for byte as it
 * was, and values that cannot be stored must still be readable for the session. Cases that the
 * user's rights do not allow are skipped.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace yh {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yh-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Counts stores, not files: SQLite may keep -wal and -shm files beside a database, and a store
  // moved together with both still counts as 1.
  int BrokenFilesBeside() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir_)) {
      std::string name = e.path().filename().string();
      if (name.starts_with("prefs.sqlite.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")) ++n;
    }
    return n;
  }

  std::string dir_, path_;
};

TEST_F(PrefsFile, ValuesSurviveReopeningWithTheirKinds) {
  const std::string save(3700, '7');
  // Pasted into an SQL statement, this key would end the string early; it has to reach the
  // database as plain data.
  const std::string trickyKey = "a'b\"c; DROP TABLE prefs; --";
  {
    SqlitePrefs prefs(path_);
    EXPECT_TRUE(prefs.OnDisk());
    prefs.SetString("TempData", save);
    prefs.SetInt("unlockChapter02", 1);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    prefs.SetInt("Negative", -2147483647 - 1);
    prefs.SetString("Agreement", "ture");
    prefs.SetString("data", "");
    prefs.SetString("数字", "123");
    prefs.SetString(trickyKey, "值 'quoted' \"too\"");
    prefs.SetInt("TipsIndex3", 1);
    prefs.SetString("TipsIndex3", "now a string");  // a key changes kind
  }
  SqlitePrefs prefs(path_);
  struct Case {
    std::string key;
    bool isInt;
    int i;
    std::string s;
  } cases[] = {
      {"TempData", false, 0, save},
      {"unlockChapter02", true, 1, ""},
      {"Negative", true, -2147483647 - 1, ""},
      {"Agreement", false, 0, "ture"},
      {"data", false, 0, ""},
      {"数字", false, 0, "123"},  // digits stored as text stay text
      {trickyKey, false, 0, "值 'quoted' \"too\""},
      {"TipsIndex3", false, 0, "now a string"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(prefs.HasKey(c.key)) << c.key;
    // No case stores 99 or "def", so getting one back shows that the default was used. Reading a
    // value as the wrong kind gives the default, with no conversion: "123" read as an int is 99.
    if (c.isInt) {
      EXPECT_EQ(prefs.GetInt(c.key, 99), c.i) << c.key;
      EXPECT_EQ(prefs.GetString(c.key, "def"), "def") << c.key << ": an int read as a string";
    } else {
      EXPECT_EQ(prefs.GetString(c.key, "def"), c.s) << c.key;
      EXPECT_EQ(prefs.GetInt(c.key, 99), 99) << c.key << ": a string read as an int";
    }
  }
  EXPECT_FALSE(prefs.HasKey("Guide"));
  EXPECT_EQ(prefs.GetInt("Guide"), 0);
  // The beginning of a stored key must not match "TempData".
  EXPECT_EQ(prefs.GetString("TempDat"), "");
}

TEST_F(PrefsFile, DeletesAreDurableToo) {
  {
    SqlitePrefs prefs(path_);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "3");
    prefs.DeleteKey("b");
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.HasKey("b"));
  }
  {
    SqlitePrefs prefs(path_);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetString("c"), "3");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    // What the title screen's delete does next.
    prefs.SetString("data", "");
    prefs.SetString("TempData", "");
  }
  SqlitePrefs prefs(path_);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_FALSE(prefs.HasKey("c"));
  EXPECT_TRUE(prefs.HasKey("TempData"));
  // The default "x" tells a stored empty string from a missing key, which would give "x".
  EXPECT_EQ(prefs.GetString("TempData", "x"), "");
}

TEST_F(PrefsFile, AnUnreadableStoreIsMovedAsideAndReplaced) {
  // Each corruption on top of a store that held a value.
  struct Case {
    const char* what;
    void (*damage)(const std::string& path);
  } cases[] = {
      {"text instead of a database",
       [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "this is not a database\n"; }},
      {"a header with its pages cut off",
       [](const std::string& p) { fs::resize_file(p, 100); }},
      {"a table page overwritten",
       [](const std::string& p) {
         // Opening with both in and out keeps the contents; out alone would empty the file.
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         // With SQLite's default page size of 4096, this lands 8 bytes into the second page, and
         // the 2000 bytes of junk end at 6104, inside the same page. The first page, with the file
         // header and the schema, stays whole, so the damage shows only when the table is read.
         f.seekp(4096 + 8);
         std::string junk(2000, '\xa5');
         f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the files moved aside by the previous case, or the count of broken files below would
    // not be 1.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      SqlitePrefs prefs(path_);
      for (int i = 0; i < 50; ++i) prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    c.damage(path_);
    // Taken after the damage and before the store is reopened, to compare with the file that was
    // moved aside.
    const std::string damaged = ReadFile(path_);

    ScopedLogCapture log;
    {
      SqlitePrefs prefs(path_);
      EXPECT_TRUE(prefs.OnDisk());
      EXPECT_TRUE(log->Contains(LogLevel::Error, "moved"));
      ASSERT_FALSE(prefs.MovedAsidePath().empty());
      EXPECT_EQ(ReadFile(prefs.MovedAsidePath()), damaged) << "the broken file is kept as it was";
      EXPECT_EQ(BrokenFilesBeside(), 1);
      EXPECT_FALSE(prefs.HasKey("key0"));
      prefs.SetString("TempData", "00000000000001000051001");
    }
    // Drops the error logged for the move, so the final count covers only the second opening,
    // which must find a normal store.
    log->Clear();
    SqlitePrefs again(path_);
    EXPECT_EQ(again.GetString("TempData"), "00000000000001000051001");
    EXPECT_TRUE(again.MovedAsidePath().empty());
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
  }
}

// A sound store that cannot be written used to be renamed aside as
// "unreadable", so the next launch was silently a new game. It is read and
// used read-only instead; nothing is renamed and the file is untouched.
TEST_F(PrefsFile, AStoreThatCannotBeWrittenIsReadAndNeverMovedAside) {
  auto fill = [&] {
    SqlitePrefs prefs(path_);
    prefs.SetString("TempData", "00000000000001000051001");
    prefs.SetInt("unlockChapter02", 1);
  };
  struct Case {
    const char* what;
    // Makes the store unwritable; returns false when this machine cannot
    // (then the case is skipped), and undoes itself on `undo`.
    std::function<bool(bool undo)> make;
  };
  const std::string mnt = dir_ + "/full";
  const Case cases[] = {
      {"opened read-only on purpose (a second game)", [](bool) { return true; }},
      {"a file of mode 444 for a user who is not root",
       [&](bool undo) {
         // Root is not held back by permission bits, so the store would still be writable.
         if (::geteuid() == 0) return false;
         fs::permissions(path_, undo ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_read);
         // The folder loses its write permission too, since SQLite creates its journal files
         // beside the database. The undo must give it back, or TearDown could not delete what is
         // inside.
         fs::permissions(dir_, undo ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
         return true;
       }},
      {"a disk that is full at start",
       [&](bool undo) {
         // The result of the unmount does not matter to the caller, so the undo reports true
         // either way.
         if (undo) return ::umount(mnt.c_str()) == 0 || true;
         fs::create_directories(mnt);
         // Mounting needs privileges; where it is refused, the case is skipped.
         if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=96k") != 0) return false;
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string store = path_;
    // The wording of `what` steers the test: "full" selects the small disk here and "on purpose"
    // the read-only option below. Changing those words changes what a case does.
    const bool onFullDisk = std::string(c.what).find("full") != std::string::npos;
    fs::remove(path_);
    // The order differs by case. The small disk must be mounted before a store can be put on it,
    // while the other stores must be filled before they are made unwritable.
    if (onFullDisk) {
      if (!c.make(false)) {
        std::printf("skipped here: %s\n", c.what);
        continue;
      }
      store = mnt + "/prefs.sqlite";
      {
        SqlitePrefs prefs(store);
        prefs.SetString("TempData", "00000000000001000051001");
        prefs.SetInt("unlockChapter02", 1);
      }
      // Fill the disk to the last byte.
      std::ofstream pad(mnt + "/pad", std::ios::binary);
      std::string block(1024, 'x');
      // Writes 1 KiB blocks until the stream fails; pad2 then tries to use up a rest smaller than
      // a block.
      while (pad.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
      pad.close();
      std::ofstream(mnt + "/pad2", std::ios::binary) << std::string(64, 'y');
    } else {
      fill();
      if (!c.make(false)) {
        std::printf("skipped here: %s\n", c.what);
        continue;
      }
    }
    const std::string before = ReadFile(store);
    {
      ScopedLogCapture log;
      const bool onPurpose = std::string(c.what).find("on purpose") != std::string::npos;
      // Only the first case asks for read-only. The others open the store normally, and it has to
      // find out for itself that it cannot write.
      SqlitePrefs prefs(store, SqlitePrefs::Options{onPurpose});
      EXPECT_TRUE(prefs.MovedAsidePath().empty());
      EXPECT_EQ(prefs.GetString("TempData"), "00000000000001000051001") << "the save is still there to play";
      EXPECT_EQ(prefs.GetInt("unlockChapter02"), 1);
      EXPECT_FALSE(prefs.Durable());
      prefs.SetString("TempData", "changed");
      EXPECT_EQ(prefs.GetString("TempData"), "changed") << "kept in memory for the session";
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two binary files.
    EXPECT_TRUE(ReadFile(store) == before) << "the store itself is untouched";
    // Counted here and not with BrokenFilesBeside, which looks in dir_ and would miss a file moved
    // aside on the mounted disk.
    int beside = 0;
    for (auto& e : fs::directory_iterator(fs::path(store).parent_path()))
      if (e.path().filename().string().find(".broken-") != std::string::npos) ++beside;
    EXPECT_EQ(beside, 0);
    // Runs after the store has closed, because a disk with open files cannot be unmounted.
    c.make(true);
  }
}

// A disk that fills up mid-play: the set fails, is counted, and the value
// stays in memory.
TEST_F(PrefsFile, AFailedWriteIsCountedAndKeptInMemory) {
  const std::string mnt = dir_ + "/full";
  fs::create_directories(mnt);
  // The skip leaves the test at once, so nothing below runs without the small disk.
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=96k") != 0) GTEST_SKIP() << "cannot mount a small disk here";
  {
    SqlitePrefs prefs(mnt + "/prefs.sqlite");
    ASSERT_TRUE(prefs.Durable());
    prefs.SetString("TempData", "1");
    EXPECT_EQ(prefs.FailedWrites(), 0);
    ScopedLogCapture log;
    // The disk holds 96 KiB, or 98304 bytes, so about 24 values of 4000 bytes fill it. The limit
    // of 400 only ends the loop if failures are never counted.
    for (int i = 0; i < 400 && prefs.FailedWrites() == 0; ++i)
      prefs.SetString("key" + std::to_string(i), std::string(4000, 'v'));
    EXPECT_GT(prefs.FailedWrites(), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "failed in"));
  }
  ::umount(mnt.c_str());
}

// SQLite takes a file of zero bytes as an empty database, so it must not be handled as damage.
TEST_F(PrefsFile, AnEmptyFileIsAFreshStoreNotABrokenOne) {
  std::ofstream(path_).close();
  ScopedLogCapture log;
  SqlitePrefs prefs(path_);
  EXPECT_TRUE(prefs.OnDisk());
  EXPECT_TRUE(prefs.MovedAsidePath().empty());
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
  prefs.SetInt("Guide", 3);
  // The first store is still open here, so the value must have been committed by SetInt itself and
  // not when the object is destroyed.
  EXPECT_EQ(SqlitePrefs(path_).GetInt("Guide"), 3);
}

TEST_F(PrefsFile, AnUnusableLocationFallsBackToMemory) {
  // The parent "directory" is a regular file: nothing can be created there.
  std::ofstream(dir_ + "/file").close();
  ScopedLogCapture log;
  // Opening must not fail outright: without a file, the same set, get and delete calls go on
  // working from memory.
  SqlitePrefs prefs(dir_ + "/file/prefs.sqlite");
  EXPECT_FALSE(prefs.OnDisk());
  EXPECT_TRUE(log->Contains(LogLevel::Error, "memory"));
  prefs.SetString("TempData", "123");
  EXPECT_EQ(prefs.GetString("TempData"), "123");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("TempData"));
}

}  // namespace
}  // namespace yh
