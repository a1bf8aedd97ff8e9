#pragma once
// What the asset loader needs to know about a picture or a sound without
// decoding it: the native size of an SVG or PNG, the length of a WAV or an
// Ogg (Vorbis or Opus) stream. Pure byte parsing, no SDL; every function
// returns nullopt on a file it does not understand and never throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yh {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The root <svg> element's width/height (unitless, px, pt, in, cm, mm), else
// its viewBox; one of width/height with a viewBox keeps the aspect ratio.
std::optional<ImageSize> SvgSize(std::string_view svgText);
// The IHDR chunk.
std::optional<ImageSize> PngSize(std::string_view bytes);

// Seconds of audio. `bytes` is the start of the file (it must hold the
// header chunks, not the samples); `fileSize` bounds a data chunk whose
// declared size runs past the end of the file.
std::optional<double> WavLength(std::string_view bytes, uint64_t fileSize);
// `head` is the start of the file (its first page), `tail` the end of it
// (its last page, up to 64 KiB): the last granule position over the rate.
std::optional<double> OggLength(std::string_view head, std::string_view tail);

// The same, reading only the needed parts of a file.
std::optional<double> WavLengthOfFile(const std::string& path);
std::optional<double> OggLengthOfFile(const std::string& path);

}  // namespace yh
