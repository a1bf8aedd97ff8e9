/*
 * Runs a piece of work in a forked child, kills it with SIGKILL after a delay, and returns the
 * last progress number it reported. The child writes raw int64_t values into a pipe and the parent
 * keeps the newest. A separate check asks SQLite whether a database file is still intact, and a
 * small helper reads integer settings from the environment.
 */
#include "KillChild.h"

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace yh::test {

int64_t KillChildAt(const std::function<void(int reportFd)>& child, std::chrono::microseconds delay,
                    bool afterFirstReport, std::chrono::seconds firstReportWithin) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent.
    _exit(0);
  }
  // While the parent held a write end, the pipe could never report end of file.
  close(fds[1]);
  // Stays -1 if no complete report arrives or the fork fails.
  int64_t last = -1;
  std::vector<char> pending;
  auto drain = [&](int timeoutMs) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[4096];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) return false;
    pending.insert(pending.end(), buf, buf + n);
    // A read may end inside a number: 20 bytes give two values and leave 4 pending.
    while (pending.size() >= sizeof(int64_t)) {
      std::memcpy(&last, pending.data(), sizeof last);
      pending.erase(pending.begin(), pending.begin() + sizeof last);
    }
    return true;
  };
  if (pid > 0) {
    if (afterFirstReport) {
      auto giveUp = std::chrono::steady_clock::now() + firstReportWithin;
      while (last < 0 && std::chrono::steady_clock::now() < giveUp) drain(100);
    }
    auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (!drain(static_cast<int>(left.count())) && left.count() == 0) std::this_thread::sleep_until(until);
    }
    kill(pid, SIGKILL);
    // Reports written before the kill may still sit in the pipe, so they are read before it is
    // closed.
    while (drain(1000)) {
    }
    waitpid(pid, nullptr, 0);
  }
  close(fds[0]);
  return last;
}

std::string IntegrityCheck(const std::string& path) {
  // A child killed before creating its database counts as intact.
  if (!std::filesystem::exists(path)) return "ok";
  sqlite3* db = nullptr;
  std::string verdict;
  // Write access lets SQLite roll back a journal left by the killed process.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    verdict = std::string("cannot open: ") + sqlite3_errmsg(db);
  } else {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        verdict += t ? reinterpret_cast<const char*>(t) : "";
      }
    } else {
      verdict = std::string("cannot check: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  return verdict;
}

int EnvInt(const char* name, int def) {
  const char* v = std::getenv(name);
  // Unset and empty both give the default; text that is not a number gives 0.
  return v && *v ? std::atoi(v) : def;
}

}  // namespace yh::test
