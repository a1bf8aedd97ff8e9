#pragma once
// The per-user directory for what the game writes: the preference store,
// the log file and the usage statistics. Chosen once at start-up:
//   1. the directory given on the command line, if any;
//   2. $XDG_DATA_HOME/youhe when XDG_DATA_HOME is an absolute path;
//   3. $HOME/.local/share/youhe.
// The directory is created if missing (mode 0700). A folder owned by another
// user or writable by others is never used: anyone could replace or read the
// save there. A folder we may read but not write is used read-only (the save
// is read, nothing is written). When the folder cannot be used at all the
// game still starts: the failure is logged and a private directory under the
// system's temporary folder is used instead, or none (Path() empty) when that
// is unsafe too. No SDL here, so tools and tests can use it too.
#include <string>

namespace yh {

class DataDir {
 public:
  // Resolves and creates the directory; `overridePath` empty = the default.
  static DataDir Open(const std::string& overridePath = "");
  // The default location (2 or 3 above), not created; "" without HOME.
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }
  // True when this is the directory asked for, not the temporary fallback.
  bool IsPreferred() const { return preferred_; }
  // False for a folder we may only read, and when there is no folder.
  bool Writable() const { return writable_; }
  // Whether progress written here is the player's own and kept: the folder
  // asked for, and writable.
  bool KeepsProgress() const { return preferred_ && writable_; }

  std::string File(const std::string& fileName) const { return path_ + "/" + fileName; }
  std::string PrefsFile() const { return File("prefs.sqlite"); }
  std::string LogFile() const { return File("youhe.log"); }
  std::string StatsFile() const { return File("stats.jsonl"); }

 private:
  DataDir(std::string path, bool preferred, bool writable)
      : path_(std::move(path)), preferred_(preferred), writable_(writable) {}
  std::string path_;
  bool preferred_ = true;
  bool writable_ = true;
};

// One game per data folder: an advisory lock on a file in it, held for the
// life of the object. A second game (or a second GameApp in one process)
// finds it taken.
class DataDirLock {
 public:
  // Locked() false and HeldElsewhere() true when another game holds it.
  explicit DataDirLock(const std::string& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  bool Locked() const { return fd_ >= 0; }
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace yh
