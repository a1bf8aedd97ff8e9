#pragma once
// Usage statistics: named events of a category and a label. Delivery is a
// platform service; the game only names the events. One process-wide service,
// replaceable (tests install a CaptureStatistics). Without one, events are
// dropped. Never throws, never blocks the frame for long.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace yh {

class Statistics {
 public:
  virtual ~Statistics() = default;
  // Single-name events ("Start_Game") have an empty label.
  virtual void Event(std::string_view category, std::string_view label = {}) = 0;

  // The installed service, or one that drops everything.
  static Statistics& Instance();
  // Installs `service` (not owned; nullptr restores the dropping one).
  static void SetInstance(Statistics* service);
};

// Records every event, for tests.
class CaptureStatistics : public Statistics {
 public:
  struct Record {
    std::string category, label;
    bool operator==(const Record&) const = default;
  };
  void Event(std::string_view category, std::string_view label = {}) override;
  const std::vector<Record>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<Record> events_;
};

// Installs a CaptureStatistics for the lifetime of the object (tests).
class ScopedStatisticsCapture {
 public:
  ScopedStatisticsCapture();
  ~ScopedStatisticsCapture();
  ScopedStatisticsCapture(const ScopedStatisticsCapture&) = delete;
  ScopedStatisticsCapture& operator=(const ScopedStatisticsCapture&) = delete;
  CaptureStatistics& operator*() { return capture_; }
  CaptureStatistics* operator->() { return &capture_; }

 private:
  CaptureStatistics capture_;
  Statistics* previous_;
};

// Appends one JSON object per event to a file:
//   {"category":"On_Var_Change","label":"On_Var_Change_38"}
// Flushed per line so a crash loses at most the event being written.
class JsonLinesStatistics : public Statistics {
 public:
  explicit JsonLinesStatistics(const std::string& path);
  ~JsonLinesStatistics() override;
  JsonLinesStatistics(const JsonLinesStatistics&) = delete;
  JsonLinesStatistics& operator=(const JsonLinesStatistics&) = delete;
  bool IsOpen() const { return file_ != nullptr; }
  void Event(std::string_view category, std::string_view label = {}) override;

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace yh
