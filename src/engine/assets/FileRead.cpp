/*
 * Reads a whole file into memory with POSIX calls, or says why it could not. The path is opened
 * first and the type and size checks run on the open descriptor, so they describe the same file
 * that is then read. Each way out after the open closes the descriptor.
 */
#include "engine/assets/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace yh {

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileReadResult r;
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Only ENOENT counts as missing; a permission error, for one, is reported as unreadable.
    r.missing = errno == ENOENT;
    r.error = std::strerror(errno);
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.error = "not a regular file";
    return r;
  }
  auto tooLarge = [&] { r.error = "larger than " + std::to_string(maxBytes) + " bytes"; };
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    tooLarge();
    return r;
  }
  // Held to the limit while reading too: a file may grow meanwhile.
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = std::strerror(errno);
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    // Checked before appending, so data never exceeds maxBytes; a file of exactly that size is
    // accepted.
    if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      tooLarge();
      return r;
    }
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.bytes = std::move(data);
  return r;
}

}  // namespace yh
