#pragma once
// The numbers and names the game's own code fixes, listed once. Content must
// provide a record or an asset for each of them (the content checker holds
// the data to these lists), and code above the content layer takes its
// constants from here instead of repeating literals.
//
// Every entry says who needs it: every chapter, one chapter, or one panel.
// The checker requires a chapter's entries only once the content has that
// chapter, and a panel's entries once its chapter is there or an event opens
// the panel, so a chapter not written yet does not fail the check.
//
// Nothing here allocates or touches the file system; the lists are static
// tables in CodeConstants.cpp.
#include <span>
#include <string_view>

#include "content/PanelRows.h"

namespace yh::code {

// --- dialogue groups the code shows by number ---
inline constexpr int kJumpScareDialog = -1;      // after the jump-scare ghost
inline constexpr int kPrologueFirstDialog = 13;  // prologue: 13 to 17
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

inline constexpr int kChapterCount = 3;
#define YH_COUNT_PANEL(...) +1
inline constexpr int kPanelCount = 0 YH_PANEL_ROWS(YH_COUNT_PANEL);
#undef YH_COUNT_PANEL

// The chapter a map number belongs to: its thousand (1000-1999 is chapter
// one, ...), 0 for a number outside every chapter.
int ChapterOfMap(int map);

// Who needs an entry. `panel` 1..43: only that panel (the panel's row says
// its chapter); otherwise `chapter` 1..3, or 0 for every chapter (the stage,
// the interface and the scenes need it whatever content exists).
struct Scope {
  int chapter = 0;
  int panel = 0;
};
inline constexpr Scope kEveryChapter{0, 0};
constexpr Scope InChapter(int chapter) { return {chapter, 0}; }
constexpr Scope OfPanel(int panel) { return {0, panel}; }

// How a panel opens (content/PanelRows.h says what each means).
enum class PanelOpens { Event, Runner, Prologue, OwnTips, SceneCopy };

// One row per mini-game or story panel, made from content/PanelRows.h: its
// number in the event data, its enumerator name, its template and the hint
// record offered while it is open (-1: none), its chapter and how it opens.
// The names are string literals (NUL-terminated) so the stage's table can
// hold them as C strings.
struct PanelInfo {
  int value;
  const char* name;
  const char* templateName;
  int hint;
  int chapter;
  PanelOpens opens;
  bool openedByCode;  // the code opens it itself (no event needs to name it)
};
std::span<const PanelInfo> Panels();  // values 1..43 in order
// The row of a panel number, or nullptr outside 1..43.
const PanelInfo* FindPanel(int value);

struct NumberNeed {
  int number;
  Scope scope;
};
struct NameNeed {
  std::string_view name;
  Scope scope;
};
// A number or name several owners need has one entry per owner.

// Dialogue groups shown by number by the code (the panels included).
std::span<const NumberNeed> DialogGroups();
// Items the code gives, takes or tests for.
std::span<const NumberNeed> Items();
// Switches the code reads or writes; content events may leave them to the
// code (written by a panel, read by a panel), so they are neither "never
// read" nor "never written".
std::span<const NumberNeed> Switches();
// Variables the code reads or writes.
std::span<const NumberNeed> Variables();

// A hint record the code opens or takes a page of: it must exist with at
// least `pages` pages; a panel's record must be marked as a game record.
// The panels' own records (PanelInfo::hint) are not repeated here.
struct HintNeed {
  int record;
  int pages;
  bool gamePanel;
  Scope scope;
};
std::span<const HintNeed> HintRecords();

// Effect names the code plays (the clip is the name followed by "_audio");
// the looping ones are among them.
std::span<const NameNeed> Effects();
// Music clips the audio controller holds by name.
std::span<const NameNeed> MusicClips();
// Templates the code loads by name besides the panels' own (shared rows,
// pieces, scenes).
std::span<const NameNeed> Templates();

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
