#pragma once
// Vector pictures rasterised at one size, kept on disk between launches, so
// that the next start shows its first frame without rasterising again.
//
// One file per picture and size, named by a hash of the source's path, its
// length and modification time and the size (a changed source is simply a
// new entry): a small header and the pixels as they came from the
// rasteriser. A file that does not match what its name promises is ignored
// and written again. The folder is kept under a byte budget: past three
// quarters of it, the oldest entries go until half is left.
#include <cstdint>
#include <string>
#include <vector>

namespace yh {

class RasterCache {
 public:
  static constexpr std::uint64_t kDefaultBudget = 192ull << 20;

  // An empty folder turns the cache off. The folder is made when missing.
  explicit RasterCache(std::string folder = "", std::uint64_t budgetBytes = kDefaultBudget);

  bool Enabled() const { return !folder_.empty(); }

  // 32-bit pixels, rows of width * 4 bytes, in an SDL pixel format.
  struct Pixels {
    int width = 0, height = 0;
    std::uint32_t format = 0;
    std::vector<std::uint8_t> bytes;
  };

  // The picture `source` rasterised at width x height; false on a miss.
  bool Load(const std::string& source, int width, int height, Pixels& out) const;
  // Keeps 32-bit pixels of `source` at a size. Failures are silent: the
  // cache only ever saves time.
  void Store(const std::string& source, int width, int height, std::uint32_t format, const void* pixels, int pitch);

  // The entry's file for a source and size ("" when the source cannot be
  // read); exposed for tests.
  std::string EntryPath(const std::string& source, int width, int height) const;

 private:
  void Trim();
  std::string folder_;
  std::uint64_t budget_;
  std::uint64_t stored_ = 0;  // bytes in the folder, as far as we know
};

}  // namespace yh
