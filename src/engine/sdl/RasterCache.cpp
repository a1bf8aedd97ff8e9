/*
 * Stores finished rasters as files and finds them again by name alone, with no index. Load and
 * Store both derive the name through EntryPath, so a source edited since gets another name and the
 * old file simply ages out. An empty folder_ or an unreadable source gives an empty name, which
 * ends both calls early. stored_ is a running estimate of the folder's size that Store raises and
 * Trim resets from disk.
 */
#include "engine/sdl/RasterCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace yh {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'Y', 'H', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr const char* kSuffix = ".raster";
constexpr int kMaxSide = 16384;

struct Header {
  char magic[8];
  std::uint32_t width, height, format, pitch;
};

// FNV-1a; passing the previous result as h chains several pieces into one hash.
std::uint64_t Fnv(std::uint64_t h, const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

RasterCache::RasterCache(std::string folder, std::uint64_t budgetBytes) : folder_(std::move(folder)), budget_(budgetBytes) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // create_directories returns false for a folder that already exists, so its presence is tested
  // instead; failure turns the cache off.
  if (!fs::is_directory(folder_, ec)) {
    folder_.clear();
    return;
  }
  Trim();
}

std::string RasterCache::EntryPath(const std::string& source, int width, int height) const {
  struct stat st {};
  if (folder_.empty() || ::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  std::uint64_t h = 14695981039346656037ull;
  h = Fnv(h, source.data(), source.size());
  // All of one type, so no padding bytes enter the hash and equal facts give equal names.
  const long long facts[] = {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                             static_cast<long long>(st.st_mtim.tv_nsec), width, height};
  h = Fnv(h, facts, sizeof facts);
  char name[40];
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(h), kSuffix);
  return folder_ + "/" + name;
}

bool RasterCache::Load(const std::string& source, int width, int height, Pixels& out) const {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  std::string path = EntryPath(source, width, height);
  if (path.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = false;
  Header h{};
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  if (std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
      h.width == static_cast<std::uint32_t>(width) && h.height == static_cast<std::uint32_t>(height) &&
      h.pitch == row) {
    out.width = width;
    out.height = height;
    out.format = h.format;
    out.bytes.resize(row * height);
    // Exactly the promised bytes: a short or a long file is not this entry.
    ok = std::fread(out.bytes.data(), out.bytes.size(), 1, f) == 1 && std::fgetc(f) == EOF;
  }
  std::fclose(f);
  if (!ok) out = Pixels();
  return ok;
}

void RasterCache::Store(const std::string& source, int width, int height, std::uint32_t format, const void* pixels,
                        int pitch) {
  // The side limit is tested before width * 4, which is then at most 65536.
  if (!pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || pitch < width * 4) return;
  std::string path = EntryPath(source, width, height);
  if (path.empty()) return;
  const std::uint64_t bytes = sizeof(Header) + static_cast<std::uint64_t>(width) * height * 4;
  if (bytes > budget_) return;
  // With the default budget the mark is 144 MiB. Trim recounts the folder and deletes only if the
  // files already there pass that mark.
  if (stored_ + bytes > budget_ / 4 * 3) Trim();
  // Written aside and renamed: a reader never sees half an entry.
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  // The process id in the name keeps two programs sharing the folder off each other's temporary
  // file.
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = static_cast<std::uint32_t>(width);
  h.height = static_cast<std::uint32_t>(height);
  h.format = format;
  h.pitch = h.width * 4;
  bool ok = std::fwrite(&h, sizeof h, 1, f) == 1;
  const auto* rows = static_cast<const unsigned char*>(pixels);
  // Rows are packed to width * 4 on disk, dropping any padding in the caller's pitch.
  for (int y = 0; y < height && ok; ++y) ok = std::fwrite(rows + static_cast<std::size_t>(y) * pitch, h.pitch, 1, f) == 1;
  // fclose comes first so that the file is closed even after a failed write; it also reports
  // errors from flushing the buffer.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  if (!ok || ec) fs::remove(tmp, ec);
  else stored_ += bytes;
}

void RasterCache::Trim() {
  struct Entry {
    fs::path path;
    fs::file_time_type time;
    std::uint64_t size;
  };
  std::vector<Entry> entries;
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    std::string name = p.filename().string();
    // Searched anywhere in the name, so that temporary files, which end in .tmp and a number, get
    // past it too.
    if (name.find(kSuffix) == std::string::npos) continue;  // only what we write
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    if (name.find(".tmp") != std::string::npos) {  // left by a crash
      fs::remove(p, e2);
      continue;
    }
    Entry en{p, it->last_write_time(e2), static_cast<std::uint64_t>(it->file_size(e2))};
    total += en.size;
    entries.push_back(std::move(en));
  }
  stored_ = total;
  if (total <= budget_ / 4 * 3) return;
  // Over three quarters of the budget: the oldest go until half is left.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  // Age is the time of writing, as Load does not change it. With the default budget deletion stops
  // at 96 MiB; a file that could not be removed still counts.
  for (const Entry& en : entries) {
    if (total <= budget_ / 2) break;
    std::error_code e2;
    if (fs::remove(en.path, e2)) total -= en.size;
  }
  stored_ = total;
}

}  // namespace yh
