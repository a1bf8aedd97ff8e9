#pragma once
// The names of the mini-game and story panels, made from the panel rows
// (content/PanelRows.h). The numbers are stored in the event data (content
// keeps them as a plain GamePanel int), so they never change; PanelTable.cpp
// maps each one to its setter, template and hint.
#include <string_view>

#include "content/CodeConstants.h"
#include "content/Records.h"

namespace yh {

enum class GamePanelKind : int {
  None = -1,
#define YH_PANEL_KIND(value, name, ...) name = value,
  YH_PANEL_ROWS(YH_PANEL_KIND)
#undef YH_PANEL_KIND
};

inline constexpr int kGamePanelCount = code::kPanelCount;  // 1..count; None aside

class StageManager;

// What a panel's opening does beyond the common steps.
enum class PanelSpecial {
  None,
  PlayPrologue,  // the uncovering mask's callback sends PlayPrologue
  OwnTips,       // the panel sets gamePanelTips itself once open
  SceneCopy,     // no template file: a copy of the scene's TelevisionGame
};

// One row of the panel table (PanelTable.cpp): the only place that ties a
// panel number to its setter, its template and its hint record.
struct PanelRow {
  GamePanelKind value;
  const char* name;  // the enumerator's name
  void (StageManager::*setter)();
  const char* templateName;
  int hint;  // gamePanelTips while open; -1: the setter leaves it unchanged
  PanelSpecial special;
};

// The rows, in value order (row i has value i + 1).
const PanelRow* PanelRows();
// The row of a value, or nullptr outside 1..kGamePanelCount.
const PanelRow* FindPanelRow(GamePanel value);
// The enumerator's name ("Hanoi"), or an empty view for a number outside
// the enumeration.
std::string_view GamePanelName(GamePanel value);

}  // namespace yh
