#pragma once
// The usage-statistics sink of this machine: every event is appended to a
// JSON-lines file in the data directory (DataDir::StatsFile), one object per
// line with the time it was reported:
//   {"category":"Normal_Event","label":"Normal_Event_Minus_Hp","time":"2024-05-01T12:00:00.250Z"}
//   {"name":"Start_Game","time":"2024-05-01T12:00:01.000Z"}
// An event without a label is a single name. Each line is flushed at once so
// a crash loses at most the line being written; a file that cannot be opened
// is logged once and events are then dropped. Safe to call from any thread.
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "platform/Statistics.h"

namespace yh {

class StatisticsFile : public Statistics {
 public:
  // Milliseconds since the Unix epoch; replaceable for tests.
  using TimeSource = std::function<long long()>;

  explicit StatisticsFile(const std::string& path, TimeSource now = {});
  ~StatisticsFile() override;
  StatisticsFile(const StatisticsFile&) = delete;
  StatisticsFile& operator=(const StatisticsFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  void Event(std::string_view category, std::string_view label = {}) override;

  // "YYYY-MM-DDThh:mm:ss.mmmZ" (UTC).
  static std::string FormatTime(long long unixMillis);

 private:
  std::string path_;
  TimeSource now_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace yh
