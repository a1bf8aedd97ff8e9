#pragma once
// Reading one whole file that content or a player's disk put in our way:
// only a regular file (a folder, a FIFO, a device or a link to one is refused
// without blocking on it), and only up to a size limit, so that no file can
// hang the game or take its memory. Nothing here throws.
#include <cstddef>
#include <optional>
#include <string>

namespace yh {

struct FileReadResult {
  std::optional<std::string> bytes;
  // When bytes is empty: why, in a few words ("not a regular file",
  // "larger than 16777216 bytes", "No such file or directory").
  std::string error;
  bool missing = false;  // the path names nothing at all
};

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace yh
