/*
 * Works out picture sizes and audio lengths from a few header fields. The byte-level functions
 * take views of data already in memory: SvgSize isolates the root tag, picks attributes from it
 * and converts them to pixels, while PngSize, WavLength and OggLength read fields at fixed
 * offsets. The two OfFile functions at the end use ReadParts to fetch only the start of a file,
 * and for Ogg its end, then pass those to the parsers. The views returned by the SVG helpers point
 * into the caller's text, so that text must outlive them.
 */
#include "engine/assets/MediaInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Charconv.h"

namespace yh {

namespace {

// The byte readers do no bounds check: the caller must know that all the bytes from `at` on are in
// the view. The casts through unsigned char keep bytes from 0x80 up from being sign-extended into
// the higher bits.
uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
uint64_t Le64(std::string_view b, size_t at) {
  return static_cast<uint64_t>(Le32(b, at)) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}
uint32_t Be32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// ---- SVG -----------------------------------------------------------------

// The attributes of the root element, as (name, value) text.
std::optional<std::string_view> RootSvgTag(std::string_view text) {
  // Returns what lies between "<svg" and its closing '>', so <svg width="10"> gives ' width="10"'.
  // Comments are skipped whole, because one may contain an "<svg" of its own.
  size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    std::string_view rest = text.substr(pos);
    if (rest.starts_with("<!--")) {
      size_t end = text.find("-->", pos + 4);
      if (end == std::string_view::npos) return std::nullopt;
      pos = end + 3;
      continue;
    }
    // The character after "<svg" must end the name, or a longer element name would match; the size
    // test comes first so that rest[4] exists.
    if (rest.starts_with("<svg") && rest.size() > 4 && (IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
      // Find the closing '>' outside quoted attribute values.
      char quote = 0;
      for (size_t i = 4; i < rest.size(); ++i) {
        char c = rest[i];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          return rest.substr(4, i - 4);
        }
      }
      return std::nullopt;
    }
    ++pos;
  }
  return std::nullopt;
}

// Walks the tag one attribute at a time and compares whole names, so asking for "width" does not
// match "stroke-width". A quoted value is stepped over in one go, so text inside it is not taken
// for an attribute.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
    std::string_view attr = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      // Without this step a character that is not part of a name would leave i unchanged and the
      // loop would not end.
      if (i == nameStart) ++i;  // a stray character such as '/'
      continue;
    }
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size()) break;
    char quote = tag[i];
    std::string_view value;
    if (quote == '"' || quote == '\'') {
      size_t end = tag.find(quote, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      value = tag.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      size_t start = i;
      while (i < tag.size() && !IsSpace(tag[i])) ++i;
      value = tag.substr(start, i - start);
    }
    if (attr == name) return value;
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A length in pixels; nullopt for percentages, font-relative or bad units.
std::optional<double> Length(std::string_view text) {
  // Converts at 96 pixels to the inch: "72pt" gives 72 * 96 / 72 = 96 and "2in" gives 192. "50%"
  // parses as 50 with the unit "%", which matches nothing, so SvgSize can fall back to the
  // viewBox.
  text = Trim(text);
  double value = 0;
  auto [end, ec] = yh::FromChars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || !std::isfinite(value) || value <= 0) return std::nullopt;
  std::string_view unit = Trim(std::string_view(end, text.data() + text.size() - end));
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * 96.0 / 72.0;
  if (unit == "pc") return value * 16.0;
  if (unit == "in") return value * 96.0;
  if (unit == "cm") return value * 96.0 / 2.54;
  if (unit == "mm") return value * 96.0 / 25.4;
  return std::nullopt;
}

std::optional<std::pair<double, double>> ViewBoxSize(std::string_view text) {
  // Reads four numbers separated by spaces or commas; "0 0 200 100" gives 200 by 100. The first
  // two must parse but are otherwise unused, so they may be negative.
  double v[4];
  const char* p = text.data();
  const char* end = p + text.size();
  for (double& x : v) {
    while (p < end && (IsSpace(*p) || *p == ',')) ++p;
    auto [next, ec] = yh::FromChars(p, end, x);
    if (ec != std::errc() || !std::isfinite(x)) return std::nullopt;
    p = next;
  }
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return std::pair{v[2], v[3]};
}

// The cap is applied before rounding so that the result fits an int.
int ToPixels(double v) { return static_cast<int>(std::lround(std::min(v, 1e9))); }

// ---- Ogg -----------------------------------------------------------------

constexpr size_t kOggHeader = 27;  // fixed part of a page header

}  // namespace

std::optional<ImageSize> SvgSize(std::string_view svgText) {
  auto tag = RootSvgTag(svgText);
  if (!tag) return std::nullopt;
  std::optional<double> w, h;
  if (auto a = Attribute(*tag, "width")) w = Length(*a);
  if (auto a = Attribute(*tag, "height")) h = Length(*a);
  std::optional<std::pair<double, double>> box;
  if (auto a = Attribute(*tag, "viewBox")) box = ViewBoxSize(*a);
  if (box) {
    // A missing side follows from the viewBox ratio: width 50 with a 200 by 100 box gives 50 * 100
    // / 200 = 25. Once one side has been filled in, the tests below no longer apply.
    if (w && !h) h = *w * box->second / box->first;
    if (h && !w) w = *h * box->first / box->second;
    if (!w && !h) {
      w = box->first;
      h = box->second;
    }
  }
  if (!w || !h) return std::nullopt;
  ImageSize size{ToPixels(*w), ToPixels(*h)};
  // A positive length under half a pixel rounds to 0 and is refused here.
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

std::optional<ImageSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // 4 each for width and height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t w = Be32(bytes, 16), h = Be32(bytes, 20);
  // The format caps both at 2^31 - 1; zero is invalid.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<double> WavLength(std::string_view bytes, uint64_t fileSize) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint16_t format = 0;
  uint32_t sampleRate = 0, byteRate = 0, factSamples = 0;
  uint16_t blockAlign = 0;
  bool haveFmt = false, haveFact = false;
  size_t at = 12;
  // Walks the chunks until "data", needing 8 bytes for each chunk header. Only the header of
  // "data" has to lie in `bytes`, not its samples.
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    uint64_t size = Le32(bytes, at + 4);
    size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      format = Le16(bytes, body);
      sampleRate = Le32(bytes, body + 4);
      byteRate = Le32(bytes, body + 8);
      blockAlign = Le16(bytes, body + 12);
      haveFmt = true;
    } else if (id == "fact" && size >= 4 && body + 4 <= bytes.size()) {
      factSamples = Le32(bytes, body);
      haveFact = true;
    } else if (id == "data") {
      // The "fmt " chunk has to come before "data", as the rates are needed to turn bytes into
      // seconds.
      if (!haveFmt || sampleRate == 0) return std::nullopt;
      // Streamed or truncated files declare more than they hold.
      uint64_t held = fileSize > body ? fileSize - body : 0;
      // With "data" starting at byte 44 of a 176444-byte file and a declared size of 0xffffffff,
      // 176400 bytes are counted; at 176400 bytes a second that is 1 second.
      uint64_t dataSize = std::min<uint64_t>(size, held);
      // Compressed formats give their exact length in samples.
      if (format != 1 && format != 3 && format != 0xfffe && haveFact) return double(factSamples) / sampleRate;
      if (byteRate == 0) byteRate = sampleRate * blockAlign;
      if (byteRate == 0) return std::nullopt;
      return double(dataSize) / byteRate;
    }
    // A chunk of 5 bytes takes up 6, so the next header is found after the pad byte.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<double> OggLength(std::string_view head, std::string_view tail) {
  if (head.size() < kOggHeader || head.substr(0, 4) != "OggS" || head[4] != 0) return std::nullopt;
  const uint32_t serial = Le32(head, 14);
  const size_t segments = static_cast<unsigned char>(head[26]);
  // The segment table follows the fixed header, one byte per segment, with the count in byte 26;
  // the first packet starts after it.
  const size_t packet = kOggHeader + segments;
  if (packet > head.size()) return std::nullopt;
  std::string_view first = head.substr(packet);

  double rate = 0;
  uint64_t preSkip = 0;
  // The first packet tells the codec. Any other codec leaves rate at 0 and ends in nullopt.
  if (first.size() >= 16 && first.substr(0, 7) == std::string_view("\x01vorbis", 7)) {
    rate = Le32(first, 12);
  } else if (first.size() >= 16 && first.substr(0, 8) == "OpusHead") {
    rate = 48000;  // Opus granules always count 48 kHz samples
    preSkip = Le16(first, 10);
  }
  if (rate <= 0) return std::nullopt;

  // The last page of our stream: scan back for a capture pattern whose
  // header fits and names the same stream. A page of the same stream with
  // no finished packet carries granule -1; keep looking before it.
  for (size_t pos = tail.size() >= kOggHeader ? tail.size() - kOggHeader + 1 : 0; pos-- > 0;) {
    // pos starts at tail.size() - 27 and goes down to 0, so a full fixed header fits at each
    // position and the reads below stay inside the tail.
    if (tail.compare(pos, 4, "OggS") != 0 || tail[pos + 4] != 0) continue;
    // Other streams in the same file have their own serial and their own granule count.
    if (Le32(tail, pos + 14) != serial) continue;
    const size_t pageSegments = static_cast<unsigned char>(tail[pos + 26]);
    if (pos + kOggHeader + pageSegments > tail.size()) continue;
    uint64_t granule = Le64(tail, pos + 6);
    if (granule == ~uint64_t{0}) continue;
    // Keeps the unsigned subtraction below from wrapping. For Opus with a pre-skip of 312, granule
    // 48312 gives 48000 / 48000 = 1 second.
    if (granule <= preSkip) return 0.0;
    return double(granule - preSkip) / rate;
  }
  return std::nullopt;
}

namespace {

struct FileParts {
  std::string head, tail;
  uint64_t size = 0;
};

std::optional<FileParts> ReadParts(const std::string& path, size_t headBytes, size_t tailBytes) {
  // Opened at the end so that tellg gives the size.
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  FileParts parts;
  std::streamoff end = in.tellg();
  if (end < 0) return std::nullopt;
  parts.size = static_cast<uint64_t>(end);
  parts.head.resize(static_cast<size_t>(std::min<uint64_t>(parts.size, headBytes)));
  in.seekg(0);
  // The buffers are cut to the file size beforehand, so a short read means failure and yields
  // nullopt. In a small file head and tail overlap or are the same bytes.
  in.read(parts.head.data(), static_cast<std::streamsize>(parts.head.size()));
  if (!in) return std::nullopt;
  if (tailBytes > 0) {
    parts.tail.resize(static_cast<size_t>(std::min<uint64_t>(parts.size, tailBytes)));
    in.seekg(static_cast<std::streamoff>(parts.size - parts.tail.size()));
    in.read(parts.tail.data(), static_cast<std::streamsize>(parts.tail.size()));
    if (!in) return std::nullopt;
  }
  return parts;
}

}  // namespace

std::optional<double> WavLengthOfFile(const std::string& path) {
  // If the "data" header lies beyond these first 64 KiB, the length is unknown.
  auto parts = ReadParts(path, 64 * 1024, 0);
  if (!parts) return std::nullopt;
  return WavLength(parts->head, parts->size);
}

std::optional<double> OggLengthOfFile(const std::string& path) {
  // A page is at most 27 + 255 + 255 * 255 bytes.
  constexpr size_t kMaxPage = 27 + 255 + 255 * 255;
  // One page of the largest size, 65307 bytes, at each end: enough to hold the whole first page,
  // and the whole last one if the file ends with it.
  auto parts = ReadParts(path, kMaxPage, kMaxPage);
  if (!parts) return std::nullopt;
  return OggLength(parts->head, parts->tail);
}

}  // namespace yh
