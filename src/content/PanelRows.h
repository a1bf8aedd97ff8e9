#pragma once
// The one table of puzzle and story panels. A new panel is one row here (and
// its unit in src/minigames/, its template, its art script and its test);
// the stage's kind enumeration, the panel host's table, the stage's setters,
// the content checker's panel list and the mini-games' registration are all
// made from these rows.
//
// Columns: the number events name it by (stored in the data, never changes),
// its name (the enumerator, and the panel's name in logs and tests), its
// template, the hint record offered while it is open (-1: none, the record
// offered stays as it was), its chapter, how it opens, the stage's setter,
// and where its components come from.
//
// How it opens (code::PanelOpens):
//   Event      an event names it; its template is instantiated
//   Runner     the runner opens it itself on the start map (no event names
//              it); the uncovering mask starts the prologue
//   Prologue   as Event; the uncovering mask starts the panel's prologue
//   OwnTips    as Event; the panel offers its hint record itself once ready
//              (the turntable: record 26)
//   SceneCopy  as Event, but no template file of its own: a fresh instance
//              of the game scene's switched-off television
//
// Where its components come from (the unit column):
//   Unit       its unit in src/minigames/ defines YH_PANEL_UNIT(name), which
//              registers the unit's components (MiniGameComponents.cpp calls
//              it for every Unit row; nothing else names the unit)
//   Story      a story component (src/story/), registered by the story
//   Planned    not built yet: no unit and no template
//
// Use: #define X(value, name, templateName, hint, chapter, opens, setter, unit) ...
//      YH_PANEL_ROWS(X)
#define YH_PANEL_ROWS(X) \
  X(1, ProloguePanel, "PrologueObj", -1, 1, Runner, SetPrologueData, Story) \
  X(2, WaterPipe, "WaterTankObj", -1, 1, Event, SetWaterPipePanel, Unit) \
  X(3, Diary, "DiaryObj", -1, 1, Event, SetDiaryPanel, Unit) \
  X(4, Hanoi, "TowerOfHanoiObj", 16, 1, Event, SetHanoiPanel, Unit) \
  X(5, RatHole, "RatHoleObj", 17, 1, Event, SetRatHolePanel, Unit) \
  X(6, MatryoshkaDoll, "MatryoshkaDollObj", -1, 1, Event, SetMatryoshkaDollPanel, Unit) \
  X(7, Desk, "DeskObj", -1, 1, Event, SetDeskObjPanel, Unit) \
  X(8, PigHead, "PigHeadObj", -1, 1, Event, SetPigHeadPanel, Unit) \
  X(9, PasswordBox, "BoxObj", -1, 1, Event, SetPasswordBox, Unit) \
  X(10, Turntable, "TurntableObj", -1, 1, OwnTips, SetTurntable, Unit) \
  X(11, WindowGame, "WindowsGameObj", 21, 1, Event, SetWindowGame, Unit) \
  X(12, ClockGame, "ClockObj", -1, 1, Event, SetClockGame, Unit) \
  X(13, StrongBox, "StrongBoxObj", -1, 1, Event, SetStrongBoxGame, Unit) \
  X(14, Temple, "TempleObj", -1, 1, Event, SetTempleGame, Unit) \
  X(15, ScreeningRoom, "ScreeningRoomObj", -1, 1, Event, SetScreeningRoomGame, Unit) \
  X(16, CameraGame, "CameraObj", -1, 1, Event, SetCameraGame, Unit) \
  X(17, Ending, "EndingObj", -1, 1, Event, SetEndingPanel, Story) \
  X(18, CameraDiary, "CameraDiary", -1, 1, Event, SetCameraDiaryGame, Unit) \
  X(19, Maze, "MazeObj", 58, 2, Event, SetMazePanel, Unit) \
  X(20, DistributionBox, "DistributionBoxObj", 55, 2, Event, SetDistributionBoxPanel, Unit) \
  X(21, ChangingFace, "ChangingFacesObj", -1, 2, Event, SetChangingFacesPanel, Unit) \
  X(22, VasePicturePuzzle, "VasePicturePuzzleObj", 53, 2, Event, SetVasePicturePuzzlePanel, Unit) \
  X(23, ChessGame, "ChessGameObj", 56, 2, Event, SetChessGamePanel, Unit) \
  X(24, ObjectSearch, "ObjectSearchObj", -1, 2, Event, SetObjectSearchGamePanel, Unit) \
  X(25, VasesGame, "VasesGameObj", 54, 2, Event, SetVasesGamePanel, Unit) \
  X(26, BlessingGame, "BlessingGameObj", 51, 2, Event, SetBlessingGamePanel, Unit) \
  X(27, CatEyeGame, "CatEyeObj", -1, 2, Event, SetCatEyeGamePanel, Unit) \
  X(28, ChickenHeadGame, "ChickenHeadGameObj", 52, 2, Event, SetChickenHeadGamePanel, Unit) \
  X(29, Television, "TelevisionGame", -1, 2, SceneCopy, SetTelevisionGamePanel, Unit) \
  X(30, LanternGame, "LanternGameObj", 57, 2, Event, SetLanternGamePanel, Unit) \
  X(31, ExhaustionGame, "ExhaustionGameObj", 60, 2, Event, SetExhaustionGamePanel, Unit) \
  X(32, TheEightTrigrams, "TheEightTrigrams", 59, 2, Event, SetTheEightTrigramsPanel, Unit) \
  X(33, MapGame, "MapGameObj", 61, 2, Event, SetMapGamePanel, Unit) \
  X(34, HangingPictures, "HangingPicturesGame", -1, 2, Event, SetHangingPictureGame, Unit) \
  X(35, CalculatorGame, "CalculatorGame", -1, 2, Event, SetCalculatorGame, Unit) \
  X(36, MagazineGame, "MagazineObj", -1, 2, Event, SetMagazineGame, Unit) \
  X(37, Ending2, "Ending2Obj", -1, 2, Event, SetEnding2Panel, Unit) \
  X(38, DaughterDiary, "DaughterDiaryObj", -1, 2, Event, SetDaughterDiaryPanel, Unit) \
  X(39, BagGame, "BagGameObj", 82, 3, Prologue, SetBagGamePanel, Unit) \
  X(40, TreeHole, "TreeHolesPanel", 80, 3, Prologue, SetTreeHoleGamePanel, Unit) \
  X(41, Toad, "ToadObj", -1, 3, Event, SetToadPanel, Unit) \
  X(42, BottleGame, "BottleGameObj", 81, 3, Event, SetBottlePanel, Unit) \
  X(43, ToadDoor, "ToadDoorObj", -1, 3, Event, SetToadDoorPanel, Unit)
