#include "engine/core/DataDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace yh {

namespace fs = std::filesystem;

namespace {

// True when `path` is (now) a directory we can write into.
bool MakeWritableDir(const std::string& path, std::string& why) {
  std::error_code ec;
  fs::path p = fs::u8path(path);
  fs::create_directories(p, ec);
  if (!fs::is_directory(p, ec)) {
    why = ec ? ec.message() : "not a directory";
    return false;
  }
  if (access(path.c_str(), W_OK | X_OK) != 0) {
    why = "not writable";
    return false;
  }
  return true;
}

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
  std::string why = "no HOME";
  if (!wanted.empty() && MakeWritableDir(wanted, why)) return DataDir(wanted, true);

  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  std::string fallback = (tmp / ("youhe-" + std::to_string(getuid()))).string();
  Log::Error("data directory " + (wanted.empty() ? std::string("(none)") : wanted) + " unusable (" + why +
             "); saving to " + fallback + " for this session");
  std::string why2;
  if (!MakeWritableDir(fallback, why2)) Log::Error("data directory " + fallback + " unusable too (" + why2 + ")");
  return DataDir(fallback, false);
}

}  // namespace yh
