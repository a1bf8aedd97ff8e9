#pragma once
// How the player likes to read: text size, reveal speed, auto-advance,
// skipping lines already read, reduced motion, sound subtitles and the
// language. Kept in the preference store (never in the save string), read at
// start and applied at once when the settings change them. Every default is
// the game as it always was.
//
// The lines already read are a set of dialogue line numbers under "SeenLines",
// written as sorted ranges ("1300-1302,1400"), so that skipping them works
// across restarts.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace yh {

class Prefs;

enum class TextSizeStep { Small = 0, Middle = 1, Large = 2 };
enum class RevealSpeed { Slow = 0, Normal = 1, Fast = 2, Instant = 3 };

struct ReadingOptions {
  static constexpr const char* kPrefTextSize = "TextSize";
  static constexpr const char* kPrefRevealSpeed = "RevealSpeed";
  static constexpr const char* kPrefAutoAdvance = "AutoAdvance";
  static constexpr const char* kPrefSkipRead = "SkipRead";
  static constexpr const char* kPrefReducedMotion = "ReducedMotion";
  static constexpr const char* kPrefSubtitles = "Subtitles";
  static constexpr const char* kPrefLanguage = "Language";
  static constexpr const char* kPrefSeenLines = "SeenLines";

  TextSizeStep textSize = TextSizeStep::Middle;
  RevealSpeed revealSpeed = RevealSpeed::Normal;
  bool autoAdvance = false;
  bool skipRead = false;
  bool reducedMotion = false;
  bool subtitles = false;

  // The options in force (one set for the process, main thread only).
  static ReadingOptions& Current();
  // Back to every default and an empty seen set (tests, a deleted save).
  static void ResetCurrent();

  // Reads every option and the seen set; a value out of range is the default.
  void Load(const Prefs& prefs);
  void Save(Prefs& prefs) const;

  // Text of reading texts (dialogue, mask text, item details, hints) is drawn
  // at the font size times this.
  float TextScale() const;
  static float TextScale(TextSizeStep step);
  // A skippable line's reveal time times this (0: at once).
  float RevealFactor() const;
  // Seconds a revealed line waits before it goes on by itself, for a line
  // of `characters` characters: longer lines give longer to read.
  static float AutoAdvanceDelay(int characters);

  bool Seen(int line) const { return seen_.count(line) != 0; }
  // Records a line as read; true when it is new (then written to `prefs`).
  bool MarkSeen(int line, Prefs* prefs);
  const std::set<int>& SeenLines() const { return seen_; }

  static std::string PackRanges(const std::set<int>& lines);
  static std::set<int> UnpackRanges(std::string_view text);

 private:
  std::set<int> seen_;
};

}  // namespace yh
