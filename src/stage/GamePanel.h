#pragma once
// The names of the mini-game and story panels. The numbers are stored in the
// event data (content keeps them as a plain GamePanel int), so they never
// change; PanelTable.cpp maps each one to its setter, template and hint.
#include <string_view>

#include "content/Records.h"

namespace yh {

enum class GamePanelKind : int {
  None = -1,
  ProloguePanel = 1,
  WaterPipe = 2,
  Diary = 3,
  Hanoi = 4,
  RatHole = 5,
  MatryoshkaDoll = 6,
  Desk = 7,
  PigHead = 8,
  PasswordBox = 9,
  Turntable = 10,
  WindowGame = 11,
  ClockGame = 12,
  StrongBox = 13,
  Temple = 14,
  ScreeningRoom = 15,
  CameraGame = 16,
  Ending = 17,
  CameraDiary = 18,
  Maze = 19,
  DistributionBox = 20,
  ChangingFace = 21,
  VasePicturePuzzle = 22,
  ChessGame = 23,
  ObjectSearch = 24,
  VasesGame = 25,
  BlessingGame = 26,
  CatEyeGame = 27,
  ChickenHeadGame = 28,
  Television = 29,
  LanternGame = 30,
  ExhaustionGame = 31,
  TheEightTrigrams = 32,
  MapGame = 33,
  HangingPictures = 34,
  CalculatorGame = 35,
  MagazineGame = 36,
  Ending2 = 37,
  DaughterDiary = 38,
  BagGame = 39,
  TreeHole = 40,
  Toad = 41,
  BottleGame = 42,
  ToadDoor = 43,
};

inline constexpr int kGamePanelCount = 43;  // 1..43; None aside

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

// The 43 rows, in value order (row i has value i + 1).
const PanelRow* PanelRows();
// The row of a value, or nullptr outside 1..43.
const PanelRow* FindPanelRow(GamePanel value);
// The enumerator's name ("Hanoi"), or an empty view for a number outside
// the enumeration.
std::string_view GamePanelName(GamePanel value);

}  // namespace yh
