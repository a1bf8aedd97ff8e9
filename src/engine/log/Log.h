#pragma once
// One log for the whole game: three levels, replaceable sinks. Content
// errors are logged and the game goes on; nothing here ever throws.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yh {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes "[level] text" lines to stderr.
class StderrSink : public LogSink {
 public:
  LogLevel minLevel = LogLevel::Info;
  void Write(LogLevel level, std::string_view text) override;
};

// Appends to a file (in the data directory); flushed per line. The file is
// kept to a bounded size: when a line would take it past maxBytes it becomes
// <path>.1 (the older ones move up to <path>.<keep>, the oldest goes) and a
// fresh file is started. Only a regular file is used, opened without
// blocking, so a FIFO or a device at that path cannot hold the game.
class FileSink : public LogSink {
 public:
  static constexpr std::size_t kMaxBytes = 2u << 20;
  static constexpr int kKeep = 3;

  explicit FileSink(const std::string& path, std::size_t maxBytes = kMaxBytes, int keep = kKeep);
  ~FileSink() override;
  bool IsOpen() const { return file_ != nullptr; }
  void Write(LogLevel level, std::string_view text) override;

 private:
  void Open();
  void Rotate();

  std::string path_;
  std::size_t maxBytes_;
  int keep_;
  std::size_t size_ = 0;
  std::FILE* file_ = nullptr;
};

// Keeps every line in memory; tests install one and assert on it.
class CaptureSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

namespace Log {
// Sinks are shared; removing a sink that was never added does nothing.
void AddSink(std::shared_ptr<LogSink> sink);
void RemoveSink(const std::shared_ptr<LogSink>& sink);
void ClearSinks();
// The level from which the default stderr sink prints (default: Info).
// Other sinks always receive every line.
void SetStderrLevel(LogLevel level);

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
}  // namespace Log

// Installs a capturing sink for the lifetime of the object (tests).
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  CaptureSink& operator*() { return *sink_; }
  CaptureSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureSink> sink_;
};

}  // namespace yh
