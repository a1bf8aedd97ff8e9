#pragma once
// The save string: fixed-width decimal fields, no separators.
//   switch count (5) { number (5), "0" on / "1" off }
//   variable count (5) { number (5), value (2) or "-" |value| (2) }
//   item count (3) { index (3), count (2), "0" unlocked / "1" locked }
//   map (4), hit points (2), phone progress (4); anything after is ignored.
// Writer and reader mirror each other: whatever the reader accepts, the writer
// reproduces as an equal state. The writer never emits a string the reader
// refuses: out-of-range values are clamped to their field and logged.
#include <string>
#include <string_view>

namespace yh {

struct SaveData;

inline constexpr const char* kNewGameSave = "00000000000001000051001";

// Verbose writes the game's log lines (per item when writing, counts and
// fields when reading); Quiet is for tools and fuzzing. Range errors are
// logged either way.
enum class SaveLog { Verbose, Quiet };

std::string WriteSaveString(const SaveData& data, SaveLog log = SaveLog::Verbose);

// Fills `out` from `text`. On failure returns false, puts a message naming the
// offending position into `error` and leaves `out` in an unspecified state.
bool ReadSaveString(std::string_view text, SaveData& out, std::string& error, SaveLog log = SaveLog::Verbose);

// How a save string appears in the log at the default level: its length and
// a digest (64-bit FNV-1a), enough to tell two saves apart without copying
// the player's progress into a file that is kept and passed around.
// YOUHE_LOG_SAVES=1 in the environment logs the whole string instead.
std::string SaveForLog(std::string_view save);

}  // namespace yh
