#include "platform/StatisticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace yh {

namespace {
long long SystemMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// How long destruction waits for the worker to write what is queued.
constexpr auto kStopDeadline = std::chrono::milliseconds(500);

// O_NONBLOCK so that opening a FIFO with no reader cannot hang; anything but a
// regular file is then refused, and the descriptor goes back to blocking
// writes (which on a regular file never wait for a reader).
int OpenRegularForAppend(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "不是普通文件";
    ::close(fd);
    return -1;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}
}  // namespace

struct StatisticsFile::Shared {
  std::mutex mutex;
  std::condition_variable wake;  // worker: a line or stop
  std::condition_variable idle;  // Flush and stop: the queue ran dry
  std::deque<std::string> queue;
  std::size_t maxQueued = 0;
  std::size_t dropped = 0;
  bool writing = false;
  bool stop = false;
  bool done = false;
  bool warnedDrop = false;
  int fd = -1;
  std::function<void()> beforeWrite;

  void Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || !queue.empty(); });
      if (queue.empty()) break;  // stop, and all written
      std::string line = std::move(queue.front());
      queue.pop_front();
      writing = true;
      lock.unlock();
      if (beforeWrite) beforeWrite();
      bool ok = WriteAll(line);
      lock.lock();
      writing = false;
      if (!ok) ++dropped;
      if (queue.empty()) idle.notify_all();
    }
    if (fd >= 0) ::close(fd);
    fd = -1;
    done = true;
    idle.notify_all();
  }

  bool WriteAll(const std::string& line) const {
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
      ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    return true;
  }
};

StatisticsFile::StatisticsFile(const std::string& path, TimeSource now)
    : StatisticsFile(path, std::move(now), Options{}) {}

StatisticsFile::StatisticsFile(const std::string& path, TimeSource now, Options options)
    : path_(path), now_(now ? std::move(now) : TimeSource(SystemMillis)), shared_(std::make_shared<Shared>()) {
  std::string why;
  int fd = OpenRegularForAppend(path, why);
  if (fd < 0) {
    Log::Warning("统计文件无法打开：" + path + "（" + why + "）");
    return;
  }
  shared_->fd = fd;
  shared_->maxQueued = options.maxQueued > 0 ? options.maxQueued : 1;
  shared_->beforeWrite = std::move(options.beforeWrite);
  std::thread([s = shared_] { s->Run(); }).detach();
}

StatisticsFile::~StatisticsFile() {
  Shared& s = *shared_;
  std::unique_lock<std::mutex> lock(s.mutex);
  if (s.fd < 0 && !s.done) return;  // never opened: no worker
  s.stop = true;
  s.wake.notify_all();
  // The worker holds its own reference: if the disk is too slow to take the
  // rest in time, it finishes (or hangs) on its own and frees what it shares.
  if (!s.idle.wait_for(lock, kStopDeadline, [&] { return s.done; }))
    Log::Warning("统计文件写入太慢，未写完的记录留给后台：" + path_);
}

bool StatisticsFile::IsOpen() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->fd >= 0;
}

std::size_t StatisticsFile::Dropped() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->dropped;
}

bool StatisticsFile::Flush(double seconds) {
  Shared& s = *shared_;
  std::unique_lock<std::mutex> lock(s.mutex);
  return s.idle.wait_for(lock, std::chrono::duration<double>(seconds),
                         [&] { return s.done || (s.queue.empty() && !s.writing); });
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
  if (!IsOpen()) return;
  nlohmann::json line;
  line["time"] = FormatTime(now_());
  if (label.empty()) {
    line["name"] = category;
  } else {
    line["category"] = category;
    line["label"] = label;
  }
  // A caller's invalid UTF-8 is replaced, never thrown about.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  Shared& s = *shared_;
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.stop || s.fd < 0) return;
  if (s.queue.size() >= s.maxQueued) {
    ++s.dropped;
    if (!s.warnedDrop) {
      s.warnedDrop = true;
      Log::Warning("统计文件写得太慢，丢弃记录：" + path_);
    }
    return;
  }
  s.queue.push_back(std::move(text));
  s.wake.notify_one();
}

}  // namespace yh
