#include "platform/StatisticsFile.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace yh {

namespace {
long long SystemMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

StatisticsFile::StatisticsFile(const std::string& path, TimeSource now)
    : path_(path), now_(now ? std::move(now) : TimeSource(SystemMillis)) {
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) Log::Warning("统计文件无法打开：" + path);
}

StatisticsFile::~StatisticsFile() {
  if (file_) std::fclose(file_);
}

std::string StatisticsFile::FormatTime(long long unixMillis) {
  long long secs = unixMillis / 1000, ms = unixMillis % 1000;
  if (ms < 0) {
    ms += 1000;
    secs -= 1;
  }
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  return buf;
}

void StatisticsFile::Event(std::string_view category, std::string_view label) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!file_) return;
  nlohmann::json line;
  line["time"] = FormatTime(now_());
  if (label.empty()) {
    line["name"] = category;
  } else {
    line["category"] = category;
    line["label"] = label;
  }
  // A caller's invalid UTF-8 is replaced, never thrown about.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fprintf(file_, "%s\n", text.c_str());
  std::fflush(file_);
}

}  // namespace yh
