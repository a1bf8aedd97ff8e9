// The header readers behind sprite sizes and clip lengths take whatever a
// file holds: they must never read out of bounds, and whatever they return
// must be a usable size or length. The first byte chooses the reader.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/assets/MediaInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::optional<yh::ImageSize> image;
  std::optional<double> length;
  switch (data[0] % 5) {
    case 0: image = yh::SvgSize(bytes); break;
    case 1: image = yh::PngSize(bytes); break;
    case 2: length = yh::WavLength(bytes, bytes.size()); break;
    case 3: length = yh::OggLength(bytes, bytes); break;
    default: length = yh::OggLength(bytes, bytes.substr(bytes.size() / 2)); break;
  }
  if (image && (image->width <= 0 || image->height <= 0)) {
    std::fprintf(stderr, "image size %d x %d\n", image->width, image->height);
    std::abort();
  }
  if (length && (!std::isfinite(*length) || *length < 0)) {
    std::fprintf(stderr, "length %f\n", *length);
    std::abort();
  }
  return 0;
}
