#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace yh {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void StderrSink::Write(LogLevel level, std::string_view text) {
  if (static_cast<int>(level) < static_cast<int>(minLevel)) return;
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

FileSink::FileSink(const std::string& path) { file_ = std::fopen(path.c_str(), "a"); }
FileSink::~FileSink() {
  if (file_) std::fclose(file_);
}
void FileSink::Write(LogLevel level, std::string_view text) {
  if (!file_) return;
  std::fprintf(file_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  std::fflush(file_);
}

void CaptureSink::Write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }
bool CaptureSink::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}
bool CaptureSink::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}
int CaptureSink::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

namespace {
struct LogState {
  std::shared_ptr<StderrSink> stderrSink = std::make_shared<StderrSink>();
  std::vector<std::shared_ptr<LogSink>> sinks{stderrSink};
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

namespace Log {
void AddSink(std::shared_ptr<LogSink> sink) {
  if (sink) State().sinks.push_back(std::move(sink));
}
void RemoveSink(const std::shared_ptr<LogSink>& sink) {
  auto& s = State().sinks;
  s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
void ClearSinks() { State().sinks.clear(); }
void SetStderrLevel(LogLevel level) { State().stderrSink->minLevel = level; }
void Write(LogLevel level, std::string_view text) {
  auto& st = State();
  // Copy: a sink may add or remove sinks while writing.
  auto sinks = st.sinks;
  for (auto& s : sinks) s->Write(level, text);
}
}  // namespace Log

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) { Log::AddSink(sink_); }
ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace yh
