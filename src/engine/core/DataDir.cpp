/*
 * Picks the folder for the game's files and guards it with a file lock. Open tries the wanted
 * path, then a per-user temporary folder, and finally settles for no folder; MakeDir creates and
 * judges each candidate. The flags passed to the DataDir constructor record whether the wanted
 * folder was used and whether it can be written.
 */
#include "engine/core/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace yh {

namespace fs = std::filesystem;

namespace {

enum class DirState { Writable, ReadOnly, Unusable };

// Makes `path` (its parents with the default mode, itself 0700) and judges it.
DirState MakeDir(const std::string& path, std::string& why) {
  std::error_code ec;
  fs::path p = fs::u8path(path);
  if (!fs::exists(p, ec)) {
    // Errors from creating directories are not checked here; the stat below decides whether a
    // usable directory exists.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    ::mkdir(path.c_str(), 0700);
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    // Runs stat again to tell a failed lookup, which sets errno, from a path that exists but is no
    // directory.
    why = ::stat(path.c_str(), &st) != 0 ? std::strerror(errno) : "not a directory";
    return DirState::Unusable;
  }
  if (st.st_uid != ::geteuid()) {
    why = "owned by another user";
    return DirState::Unusable;
  }
  if (st.st_mode & S_IWOTH) {
    why = "writable by every user";
    return DirState::Unusable;
  }
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    why = "not writable";
    return DirState::ReadOnly;
  }
  return DirState::Writable;
}

// Keeps a lone "/" intact: "/data//" becomes "/data", but "/" stays as it is.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataDir::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and would depend on the
  // working directory.
  if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/youhe";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return WithoutTrailingSlash(home) + "/.local/share/youhe";
  return "";
}

DataDir DataDir::Open(const std::string& overridePath) {
  std::string wanted = overridePath.empty() ? DefaultPath() : WithoutTrailingSlash(overridePath);
  // Survives into the log only when no path could be worked out; MakeDir replaces it whenever it
  // returns Unusable.
  std::string why = "no HOME";
  if (!wanted.empty()) {
    switch (MakeDir(wanted, why)) {
      case DirState::Writable: return DataDir(wanted, true, true);
      case DirState::ReadOnly:
        // The save there is still the player's: read it, write nothing.
        Log::Error("data directory " + wanted + " is not writable; reading it, progress will not be kept");
        return DataDir(wanted, true, false);
      case DirState::Unusable: break;
    }
  }

  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  // The effective user id in the name gives each user a separate fallback folder.
  std::string fallback = (tmp / ("youhe-" + std::to_string(::geteuid()))).string();
  Log::Error("data directory " + (wanted.empty() ? std::string("(none)") : wanted) + " unusable (" + why +
             "); saving to " + fallback + " for this session");
  std::string why2;
  // A read-only fallback is refused too, since unlike the wanted folder it is only useful for
  // writing.
  if (MakeDir(fallback, why2) != DirState::Writable) {
    Log::Error("data directory " + fallback + " unusable too (" + why2 + "); nothing will be written");
    return DataDir("", false, false);
  }
  return DataDir(fallback, false, true);
}

DataDirLock::DataDirLock(const std::string& dir) {
  if (dir.empty()) return;
  const std::string path = dir + "/youhe.lock";
  // O_NOFOLLOW makes the open fail if the lock file is a symbolic link, and O_CLOEXEC keeps the
  // descriptor, and with it the lock, from passing to programs started later.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    Log::Warning("cannot open the lock file " + path + ": " + std::strerror(errno));
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means another open of the file holds the lock, even one in this process. Other
    // failures leave both Locked() and HeldElsewhere() false.
    heldElsewhere_ = errno == EWOULDBLOCK;
    if (!heldElsewhere_) Log::Warning("cannot lock " + path + ": " + std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
  }
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace yh
