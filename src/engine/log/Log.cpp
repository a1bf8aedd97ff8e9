/*
 * Passes each log line to a list of sinks held for the whole process, and implements the sinks
 * that write to stderr, to a file and to memory. Log::Write calls the sinks in the order they were
 * added and leaves any filtering by level to them. The file sink tracks its file's size itself and
 * rotates before writing a line that would pass the limit.
 */
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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
  // Relies on the enumerators being declared from least to most severe.
  if (static_cast<int>(level) < static_cast<int>(minLevel)) return;
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

FileSink::FileSink(const std::string& path, std::size_t maxBytes, int keep)
    : path_(path), maxBytes_(maxBytes), keep_(keep < 1 ? 1 : keep) {
  Open();
}

FileSink::~FileSink() {
  if (file_) std::fclose(file_);
}

void FileSink::Open() {
  int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return;
  struct stat st {};
  // The type is checked on the open descriptor, not on the path, so the file tested is the one
  // written to.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  // Non-blocking mode was needed only for the open itself; writes go back to normal mode.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  file_ = ::fdopen(fd, "a");
  if (!file_) {
    ::close(fd);
    return;
  }
  // What earlier runs left in the file counts towards the limit.
  size_ = static_cast<std::size_t>(st.st_size);
}

void FileSink::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  auto numbered = [&](int n) { return path_ + "." + std::to_string(n); };
  std::remove(numbered(keep_).c_str());
  // Goes from the highest number down so that no file is overwritten before it has moved: with
  // keep_ 3, ".2" becomes ".3", then ".1" becomes ".2".
  for (int n = keep_ - 1; n >= 1; --n) std::rename(numbered(n).c_str(), numbered(n + 1).c_str());
  std::rename(path_.c_str(), numbered(1).c_str());
  size_ = 0;
  Open();
}

void FileSink::Write(LogLevel level, std::string_view text) {
  if (!file_) return;
  // For Info and "hello" this is 4 + 5 + 4 = 13, the bytes of "[info] hello" and its newline.
  const std::size_t length = std::strlen(LogLevelName(level)) + text.size() + 4;  // "[" "] " "\n"
  // With a limit of 100, 13 more bytes fit at size 87 but rotate at 88. An empty file is never
  // rotated, so a single line longer than the limit is still written.
  if (size_ > 0 && size_ + length > maxBytes_) {
    Rotate();
    if (!file_) return;
  }
  std::fprintf(file_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  std::fflush(file_);
  size_ += length;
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
  // Held apart from the list so that SetStderrLevel still has a sink to set after ClearSinks.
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
  // The copied pointers keep each sink alive through the loop; one removed meanwhile still gets
  // this line.
  for (auto& s : sinks) s->Write(level, text);
}
}  // namespace Log

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) { Log::AddSink(sink_); }
ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace yh
