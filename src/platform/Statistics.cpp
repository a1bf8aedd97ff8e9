/*
 * Routes usage events to one replaceable process-wide service, with implementations that drop
 * them, keep them in memory or append them to a file. The installed pointer is not owned, so a
 * service must be uninstalled before it is destroyed.
 */
#include "platform/Statistics.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace yh {

namespace {

class DroppingStatistics : public Statistics {
 public:
  void Event(std::string_view, std::string_view) override {}
};

DroppingStatistics gDropping;
Statistics* gService = nullptr;

}  // namespace

Statistics& Statistics::Instance() { return gService ? *gService : gDropping; }
void Statistics::SetInstance(Statistics* service) { gService = service; }

// Copies both views, since their text may not outlive the call.
void CaptureStatistics::Event(std::string_view category, std::string_view label) {
  events_.push_back({std::string(category), std::string(label)});
}

ScopedStatisticsCapture::ScopedStatisticsCapture() : previous_(&Statistics::Instance()) {
  // The dropping service is remembered as null, the value that means nothing is installed; nested
  // captures restore each other in reverse order.
  if (previous_ == &gDropping) previous_ = nullptr;
  Statistics::SetInstance(&capture_);
}
ScopedStatisticsCapture::~ScopedStatisticsCapture() { Statistics::SetInstance(previous_); }

JsonLinesStatistics::JsonLinesStatistics(const std::string& path) {
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) Log::Warning("统计文件无法打开：" + path);
}
JsonLinesStatistics::~JsonLinesStatistics() {
  if (file_) std::fclose(file_);
}
void JsonLinesStatistics::Event(std::string_view category, std::string_view label) {
  // After a failed open, events are silently discarded.
  if (!file_) return;
  nlohmann::json line = {{"category", category}, {"label", label}};
  // Replace, not throw, on invalid UTF-8 from a caller.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fprintf(file_, "%s\n", text.c_str());
  std::fflush(file_);
}

}  // namespace yh
