#pragma once
// The per-user directory for what the game writes: the preference store,
// the log file and the usage statistics. Chosen once at start-up:
//   1. the directory given on the command line, if any;
//   2. $XDG_DATA_HOME/youhe when XDG_DATA_HOME is an absolute path;
//   3. $HOME/.local/share/youhe.
// The directory is created if missing. When it cannot be created the game
// still starts: the failure is logged and a directory under the system's
// temporary folder is used instead. No SDL here, so tools and tests can use
// it too.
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

  std::string File(const std::string& fileName) const { return path_ + "/" + fileName; }
  std::string PrefsFile() const { return File("prefs.sqlite"); }
  std::string LogFile() const { return File("youhe.log"); }
  std::string StatsFile() const { return File("stats.jsonl"); }

 private:
  DataDir(std::string path, bool preferred) : path_(std::move(path)), preferred_(preferred) {}
  std::string path_;
  bool preferred_ = true;
};

}  // namespace yh
