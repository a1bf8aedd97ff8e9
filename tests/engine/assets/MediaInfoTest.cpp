#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/MediaInfo.h"

namespace yh {
namespace {

void PutLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutBe(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A PCM WAV; `extra` chunks go between "fmt " and "data".
std::string Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, const std::string& extra = "",
                uint32_t declaredDataSize = 0) {
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  const uint32_t dataSize = frames * block;
  std::string body = "WAVE";
  body += "fmt ";
  PutLe(body, 16, 4);
  PutLe(body, 1, 2);
  PutLe(body, channels, 2);
  PutLe(body, rate, 4);
  PutLe(body, rate * block, 4);
  PutLe(body, block, 2);
  PutLe(body, bits, 2);
  body += extra;
  body += "data";
  PutLe(body, declaredDataSize ? declaredDataSize : dataSize, 4);
  body += std::string(dataSize, '\0');
  std::string out = "RIFF";
  PutLe(out, body.size(), 4);
  return out + body;
}

// One Ogg page holding one packet (the CRC is not checked by the reader).
std::string OggPage(uint32_t serial, uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';  // version
  page += '\0';  // flags
  PutLe(page, granule, 8);
  PutLe(page, serial, 4);
  PutLe(page, 0, 4);  // sequence
  PutLe(page, 0, 4);  // crc
  std::vector<uint8_t> lacing;
  size_t left = packet.size();
  while (left >= 255) {
    lacing.push_back(255);
    left -= 255;
  }
  lacing.push_back(static_cast<uint8_t>(left));
  page += static_cast<char>(lacing.size());
  for (uint8_t l : lacing) page += static_cast<char>(l);
  return page + packet;
}

std::string VorbisId(uint32_t rate) {
  std::string p("\x01vorbis", 7);
  PutLe(p, 0, 4);  // version
  p += '\x01';     // channels
  PutLe(p, rate, 4);
  p += std::string(13, '\0');
  return p;
}

std::string OpusHead(uint16_t preSkip) {
  std::string p = "OpusHead";
  p += '\x01';
  p += '\x01';
  PutLe(p, preSkip, 2);
  PutLe(p, 48000, 4);
  p += std::string(3, '\0');
  return p;
}

TEST(SvgSize, ReadsTheRootElement) {
  struct Case {
    const char* svg;
    int w, h;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1600"></svg>)", 720, 1600},
      {R"(<svg viewBox="0 0 300 150"/>)", 300, 150},
      {R"(<svg viewBox="0,0,64,32"/>)", 64, 32},
      {R"(<svg viewBox="-10 -10 64.4 31.6"/>)", 64, 32},
      {R"(<svg width="10px" height='20px'/>)", 10, 20},
      {R"(<svg width="2in" height="72pt"/>)", 192, 96},
      // Percentages say nothing about the native size: the viewBox does.
      {R"(<svg width="100%" height="100%" viewBox="0 0 40 30"/>)", 40, 30},
      // One side given: the other keeps the viewBox aspect.
      {R"(<svg width="200" viewBox="0 0 100 50"/>)", 200, 100},
      // Look-alike attribute names must not be taken for width/height.
      {R"(<svg stroke-width="5" data-height="3" width="8" height="9"/>)", 8, 9},
      // A prolog, a comment with an svg tag in it, a '>' inside a value.
      {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
       "<svg\n  id=\"a>b\"\n  width=\"33\"\n  height=\"44\">",
       33, 44},
  };
  for (const Case& c : cases) {
    auto size = SvgSize(c.svg);
    ASSERT_TRUE(size) << c.svg;
    EXPECT_EQ(size->width, c.w) << c.svg;
    EXPECT_EQ(size->height, c.h) << c.svg;
  }
}

TEST(SvgSize, NoUsableSizeIsNone) {
  for (const char* svg : {"", "not svg at all", "<svgx width=\"1\" height=\"1\"/>", "<svg/>", "<svg width=\"1\"/>",
                          "<svg width=\"0\" height=\"5\"/>", "<svg viewBox=\"0 0 0 10\"/>", "<svg width=\"5em\" height=\"5em\"/>",
                          "<svg width=\"5\" height=\"5\"", "<svg width=\"-3\" height=\"5\"/>"}) {
    EXPECT_FALSE(SvgSize(svg)) << svg;
  }
}

TEST(PngSize, ReadsIhdrAndRefusesDamage) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutBe(png, 13);
  png += "IHDR";
  PutBe(png, 720);
  PutBe(png, 1600);
  png += std::string(5, '\0');
  auto size = PngSize(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 720);
  EXPECT_EQ(size->height, 1600);

  EXPECT_FALSE(PngSize(png.substr(0, 20)));
  std::string badSignature = png;
  badSignature[1] = 'Q';
  EXPECT_FALSE(PngSize(badSignature));
  std::string zeroWidth = png;
  zeroWidth.replace(16, 4, std::string(4, '\0'));
  EXPECT_FALSE(PngSize(zeroWidth));
}

TEST(WavLength, FromTheDataChunk) {
  std::string list = "LIST";
  PutLe(list, 5, 4);
  list += std::string("INFOx") + '\0';  // odd size: padded to even
  struct Case {
    const char* what;
    std::string wav;
    double seconds;
  } cases[] = {
      {"mono 16-bit", Wav(8000, 1, 16, 4000), 0.5},
      {"stereo 16-bit", Wav(44100, 2, 16, 44100), 1.0},
      {"8-bit with a padded chunk before data", Wav(11025, 1, 8, 2205, list), 0.2},
      // Streams write 0xffffffff; the file size bounds it.
      {"data size unknown", Wav(8000, 1, 16, 800, "", 0xffffffffu), 0.1},
  };
  for (const Case& c : cases) {
    auto len = WavLength(c.wav, c.wav.size());
    ASSERT_TRUE(len) << c.what;
    EXPECT_NEAR(*len, c.seconds, 1e-9) << c.what;
  }
}

TEST(WavLength, DamagedHeadersAreNone) {
  std::string wav = Wav(8000, 1, 16, 100);
  std::string noFmt = "RIFF";
  PutLe(noFmt, 12, 4);
  noFmt += "WAVEdata";
  PutLe(noFmt, 0, 4);
  std::string zeroRate = wav;
  zeroRate.replace(24, 4, std::string(4, '\0'));
  for (const std::string& bad : {std::string(), std::string("RIFF"), wav.substr(0, 30), noFmt, zeroRate,
                                 "RIFX" + wav.substr(4)}) {
    EXPECT_FALSE(WavLength(bad, bad.size()));
  }
}

TEST(OggLength, LastGranuleOverTheRate) {
  // Vorbis: a middle page with granule -1 (no packet ends there) must be
  // skipped in favour of the page before it, and another stream's page
  // after ours must not be taken.
  const std::string lastPages =
      OggPage(7, 33075, "audio") + OggPage(7, ~uint64_t{0}, "continued") + OggPage(99, 999999, "other stream");
  std::string vorbis = OggPage(7, 0, VorbisId(22050)) + OggPage(7, 11025, "audio") + lastPages;
  auto len = OggLength(vorbis, vorbis);
  ASSERT_TRUE(len);
  EXPECT_NEAR(*len, 1.5, 1e-9);

  // Opus counts 48 kHz samples and its pre-skip is not audio.
  std::string opus = OggPage(3, 0, OpusHead(312)) + OggPage(3, 48000 + 312, "audio");
  len = OggLength(opus, opus);
  ASSERT_TRUE(len);
  EXPECT_NEAR(*len, 1.0, 1e-9);

  // Only the tail is searched for the last page.
  len = OggLength(vorbis, "...end of an earlier page" + lastPages);
  ASSERT_TRUE(len);
  EXPECT_NEAR(*len, 1.5, 1e-9);
}

TEST(OggLength, UnknownOrDamagedStreamsAreNone) {
  std::string vorbis = OggPage(7, 0, VorbisId(22050)) + OggPage(7, 11025, "audio");
  std::string flac = OggPage(7, 0, "\x7f" "FLAC" + std::string(40, '\0')) + OggPage(7, 11025, "audio");
  std::string zeroRate = OggPage(7, 0, VorbisId(0)) + OggPage(7, 11025, "audio");
  std::string headersOnly = OggPage(7, 0, VorbisId(22050)).substr(0, 30);
  for (const std::string& bad : {std::string(), std::string("OggS"), flac, zeroRate, headersOnly, "OggT" + vorbis.substr(4)}) {
    EXPECT_FALSE(OggLength(bad, bad)) << bad.size();
  }
  // A tail holding no page of the stream.
  EXPECT_FALSE(OggLength(vorbis, "just samples, no page header here"));
}

TEST(OggLength, EncodedFixtureFile) {
  // 0.75 s of a 22.05 kHz tone encoded by a real Vorbis encoder (16538
  // samples after the encoder's rounding).
  auto len = OggLengthOfFile(YOUHE_SOURCE_DIR "/tests/fixtures/audio/tone_0_75s.ogg");
  ASSERT_TRUE(len);
  EXPECT_NEAR(*len, 16538.0 / 22050.0, 1e-6);
  EXPECT_FALSE(OggLengthOfFile(YOUHE_SOURCE_DIR "/tests/fixtures/audio/no_such_file.ogg"));
}

}  // namespace
}  // namespace yh
