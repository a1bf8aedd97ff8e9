#include "engine/lang/ReadingOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/prefs/Prefs.h"

namespace yh {

namespace {
// A line seen by the store of a broken or hostile file: beyond what any
// content numbers, and a range past it is not read.
constexpr int kMaxLine = 100000000;
constexpr std::size_t kMaxRanges = 100000;

int Clamped(const Prefs& prefs, const char* key, int def, int lo, int hi) {
  int v = prefs.GetInt(key, def);
  return v < lo || v > hi ? def : v;
}
}  // namespace

ReadingOptions& ReadingOptions::Current() {
  static ReadingOptions options;
  return options;
}

void ReadingOptions::ResetCurrent() { Current() = ReadingOptions{}; }

void ReadingOptions::Load(const Prefs& prefs) {
  ReadingOptions d;
  textSize = static_cast<TextSizeStep>(Clamped(prefs, kPrefTextSize, static_cast<int>(d.textSize), 0, 2));
  revealSpeed = static_cast<RevealSpeed>(Clamped(prefs, kPrefRevealSpeed, static_cast<int>(d.revealSpeed), 0, 3));
  autoAdvance = Clamped(prefs, kPrefAutoAdvance, 0, 0, 1) == 1;
  skipRead = Clamped(prefs, kPrefSkipRead, 0, 0, 1) == 1;
  reducedMotion = Clamped(prefs, kPrefReducedMotion, 0, 0, 1) == 1;
  subtitles = Clamped(prefs, kPrefSubtitles, 0, 0, 1) == 1;
  seen_ = UnpackRanges(prefs.GetString(kPrefSeenLines));
}

void ReadingOptions::Save(Prefs& prefs) const {
  prefs.SetInt(kPrefTextSize, static_cast<int>(textSize));
  prefs.SetInt(kPrefRevealSpeed, static_cast<int>(revealSpeed));
  prefs.SetInt(kPrefAutoAdvance, autoAdvance ? 1 : 0);
  prefs.SetInt(kPrefSkipRead, skipRead ? 1 : 0);
  prefs.SetInt(kPrefReducedMotion, reducedMotion ? 1 : 0);
  prefs.SetInt(kPrefSubtitles, subtitles ? 1 : 0);
}

float ReadingOptions::TextScale(TextSizeStep step) {
  switch (step) {
    case TextSizeStep::Small: return 0.85f;
    case TextSizeStep::Large: return 1.25f;
    default: return 1.0f;
  }
}

float ReadingOptions::TextScale() const { return TextScale(textSize); }

float ReadingOptions::RevealFactor() const {
  switch (revealSpeed) {
    case RevealSpeed::Slow: return 2.0f;
    case RevealSpeed::Fast: return 0.4f;
    case RevealSpeed::Instant: return 0.0f;
    default: return 1.0f;
  }
}

float ReadingOptions::AutoAdvanceDelay(int characters) {
  // A second and a half to take the line in, then about a fifth of a second
  // for every few characters, up to eight seconds for the longest lines.
  return std::min(8.0f, 1.5f + 0.06f * static_cast<float>(std::max(0, characters)));
}

bool ReadingOptions::MarkSeen(int line, Prefs* prefs) {
  if (!seen_.insert(line).second) return false;
  if (prefs) prefs->SetString(kPrefSeenLines, PackRanges(seen_));
  return true;
}

std::string ReadingOptions::PackRanges(const std::set<int>& lines) {
  std::string out;
  for (auto it = lines.begin(); it != lines.end();) {
    int first = *it, last = first;
    for (++it; it != lines.end() && *it == last + 1; ++it) last = *it;
    if (!out.empty()) out += ',';
    out += std::to_string(first);
    if (last != first) out += '-' + std::to_string(last);
  }
  return out;
}

std::set<int> ReadingOptions::UnpackRanges(std::string_view text) {
  std::set<int> out;
  std::size_t ranges = 0;
  while (!text.empty() && ranges++ < kMaxRanges) {
    std::size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    std::size_t dash = part.find('-', 1);  // a leading '-' is a negative number
    auto number = [](std::string_view s, int& v) {
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
      return ec == std::errc() && p == s.data() + s.size() && v > -kMaxLine && v < kMaxLine;
    };
    int a = 0, b = 0;
    if (dash == std::string_view::npos) {
      if (number(part, a)) out.insert(a);
    } else if (number(part.substr(0, dash), a) && number(part.substr(dash + 1), b) && a <= b && b - a < kMaxLine) {
      // A range is written only for lines that exist, so one past a
      // thousand lines is not ours: take what fits and no more.
      for (int v = a; v <= b && out.size() < 200000; ++v) out.insert(v);
    }
  }
  return out;
}

}  // namespace yh
