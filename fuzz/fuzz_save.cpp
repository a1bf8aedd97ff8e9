// The save string's reader and writer must mirror each other: whatever the
// reader accepts, writing it and reading the result gives the same state and
// the same string again. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/SaveData.h"
#include "state/SaveString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  yh::SaveData first;
  std::string error;
  if (!yh::ReadSaveString(text, first, error, yh::SaveLog::Quiet)) return 0;
  const std::string written = yh::WriteSaveString(first, yh::SaveLog::Quiet);
  yh::SaveData second;
  if (!yh::ReadSaveString(written, second, error, yh::SaveLog::Quiet)) {
    std::fprintf(stderr, "written string does not read back: %s\n", error.c_str());
    std::abort();
  }
  if (!(second == first)) {
    std::fprintf(stderr, "state changed through write and read: %s\n", written.c_str());
    std::abort();
  }
  if (yh::WriteSaveString(second, yh::SaveLog::Quiet) != written) {
    std::fprintf(stderr, "second write differs: %s\n", written.c_str());
    std::abort();
  }
  return 0;
}
