#pragma once
// The usage-statistics sink of this machine: every event is appended to a
// JSON-lines file in the data directory (DataDir::StatsFile), one object per
// line with the time it was reported:
//   {"category":"Normal_Event","label":"Normal_Event_Minus_Hp","time":"2024-05-01T12:00:00.250Z"}
//   {"name":"Start_Game","time":"2024-05-01T12:00:01.000Z"}
// An event without a label is a single name. Lines are written by a worker
// thread, so a slow disk never holds a frame: the queue is bounded and what
// does not fit is dropped and counted. Only a regular file is used (a FIFO,
// a device or a folder at that path is refused at once, without blocking);
// a file that cannot be used is logged once and events are then dropped.
// Safe to call from any thread; destruction waits a short while for the
// queue and never longer.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/Statistics.h"

namespace yh {

class StatisticsFile : public Statistics {
 public:
  // Milliseconds since the Unix epoch; replaceable for tests.
  using TimeSource = std::function<long long()>;
  struct Options {
    std::size_t maxQueued = 1024;  // lines waiting for the worker
    // Runs on the worker before each line (tests hold it to play a slow disk).
    std::function<void()> beforeWrite;
  };

  explicit StatisticsFile(const std::string& path, TimeSource now = {});
  StatisticsFile(const std::string& path, TimeSource now, Options options);
  ~StatisticsFile() override;
  StatisticsFile(const StatisticsFile&) = delete;
  StatisticsFile& operator=(const StatisticsFile&) = delete;

  bool IsOpen() const;
  const std::string& Path() const { return path_; }
  void Event(std::string_view category, std::string_view label = {}) override;
  // Lines dropped because the queue was full or a write failed.
  std::size_t Dropped() const;
  // Waits (at most `seconds`) until every queued line is written.
  bool Flush(double seconds = 5.0);

  // "YYYY-MM-DDThh:mm:ss.mmmZ" (UTC).
  static std::string FormatTime(long long unixMillis);

 private:
  struct Shared;
  std::string path_;
  TimeSource now_;
  std::shared_ptr<Shared> shared_;  // also held by the worker, which may outlive us
};

}  // namespace yh
