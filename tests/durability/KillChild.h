#pragma once
// What the kill tests share: a child process that does durable work and
// reports each confirmed step (8 bytes, one atomic pipe write) is started,
// killed at a chosen moment and its last confirmed step collected; and
// SQLite's own check of the store file the kill left behind.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace yh::test {

// Forks `child(reportFd)` (it never returns), waits for its first report
// when `afterFirstReport` (up to `firstReportWithin`), lets `delay` pass
// while reading its reports so a full pipe never stalls it, kills it with
// SIGKILL and returns the last step it confirmed (-1: none).
int64_t KillChildAt(const std::function<void(int reportFd)>& child, std::chrono::microseconds delay,
                    bool afterFirstReport, std::chrono::seconds firstReportWithin = std::chrono::seconds(10));

// "ok" for an intact store (or none at all: a kill before the first open
// stored nothing), else what SQLite's integrity check says.
std::string IntegrityCheck(const std::string& path);

// The integer in the environment variable, or `def`.
int EnvInt(const char* name, int def);

}  // namespace yh::test
