#pragma once
// The numbers and names the game's own code fixes, listed once. Content must
// provide a record or an asset for each of them (the content checker holds
// the data to these lists), and code above the content layer takes its
// constants from here instead of repeating literals.
//
// Nothing here allocates or touches the file system; the lists are static
// tables in CodeConstants.cpp.
#include <span>
#include <string_view>

namespace yh::code {

// --- dialogue groups the code shows by number ---
inline constexpr int kJumpScareDialog = -1;       // after the jump-scare ghost
inline constexpr int kPrologueFirstDialog = 13;   // prologue: 13 to 17
inline constexpr int kPrologueLastDialog = 17;
inline constexpr int kCameraLockedDialog = 1077;  // phone camera before it works
inline constexpr int kEndingOneGirlDialog = 1072;
inline constexpr int kEndingOneOpenDialog = 1073;
inline constexpr int kEndingOneSnowDialog = 1074;
inline constexpr int kEndingTwoDialog = 1187;

// --- switches with a meaning of their own in the code ---
inline constexpr int kCameraSwitch = 538;         // the phone camera works
inline constexpr int kChapterThreeSwitch = 2059;  // chapter-three music, no phone button

// --- variables the code reads or writes ---
inline constexpr int kStoryVariable = 5;           // story progress
inline constexpr int kChapterThreeVariable = 103;  // chapter-three progress

// One row per mini-game or story panel: its number in the event data, its
// enumerator name, its template and the hint record offered while it is open
// (-1: none). `templateName` is empty for a panel copied from the scene.
struct PanelInfo {
  int value;
  std::string_view name;
  std::string_view templateName;
  int hint;
};
std::span<const PanelInfo> Panels();  // values 1..43 in order
// The row of a panel number, or nullptr outside 1..43.
const PanelInfo* FindPanel(int value);

// Dialogue groups shown by number by the code (the panels included).
std::span<const int> DialogGroups();
// Items the code gives, takes or tests for.
std::span<const int> Items();
// Switches the code reads or writes; content events may leave them to the
// code (written by a panel, read by a panel), so they are neither "never
// read" nor "never written".
std::span<const int> Switches();
// Variables the code reads or writes.
std::span<const int> Variables();

// A hint record the code opens or takes a page of: it must exist with at
// least `pages` pages; a panel's record must be marked as a game record.
struct HintNeed {
  int record;
  int pages;
  bool gamePanel;
};
std::span<const HintNeed> HintRecords();

// Effect names the code plays (the clip is the name followed by "_audio");
// the looping ones are among them.
std::span<const std::string_view> Effects();
// Music clips the audio controller holds by name.
std::span<const std::string_view> MusicClips();
// Templates the code loads by name (panels, shared rows, scenes).
std::span<const std::string_view> Templates();

inline constexpr std::string_view kAudioSuffix = "_audio";

}  // namespace yh::code

namespace yh::code {

// The maze's fixed cells (grid coordinates of "MazeData" cells).
struct GridCell {
  int x, y;
};
inline constexpr GridCell kMazeStart{4, 10};
inline constexpr GridCell kMazeGoal{5, 0};
inline constexpr int kMazeFacings = 4;  // view pictures per cell: up, left, down, right
inline constexpr int kMazePanel = 19;

}  // namespace yh::code
