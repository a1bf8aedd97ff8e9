// The one table of mini-game and story panels: value, setter, template, hint
// record, special behaviour. Nothing registers itself; a new panel adds its
// row here (and its setter to StageManager).
#include "stage/GamePanel.h"
#include "stage/StageManager.h"

namespace yh {

namespace {

using K = GamePanelKind;
using S = PanelSpecial;
using SM = StageManager;

constexpr int kNoHint = -1;

const PanelRow kRows[kGamePanelCount] = {
    {K::ProloguePanel, "ProloguePanel", &SM::SetPrologueData, "PrologueObj", kNoHint, S::PlayPrologue},
    {K::WaterPipe, "WaterPipe", &SM::SetWaterPipePanel, "WaterTankObj", kNoHint, S::None},
    {K::Diary, "Diary", &SM::SetDiaryPanel, "DiaryObj", kNoHint, S::None},
    {K::Hanoi, "Hanoi", &SM::SetHanoiPanel, "TowerOfHanoiObj", 16, S::None},
    {K::RatHole, "RatHole", &SM::SetRatHolePanel, "RatHoleObj", 17, S::None},
    {K::MatryoshkaDoll, "MatryoshkaDoll", &SM::SetMatryoshkaDollPanel, "MatryoshkaDollObj", kNoHint, S::None},
    {K::Desk, "Desk", &SM::SetDeskObjPanel, "DeskObj", kNoHint, S::None},
    {K::PigHead, "PigHead", &SM::SetPigHeadPanel, "PigHeadObj", kNoHint, S::None},
    {K::PasswordBox, "PasswordBox", &SM::SetPasswordBox, "BoxObj", kNoHint, S::None},
    {K::Turntable, "Turntable", &SM::SetTurntable, "TurntableObj", kNoHint, S::OwnTips},
    {K::WindowGame, "WindowGame", &SM::SetWindowGame, "WindowsGameObj", 21, S::None},
    {K::ClockGame, "ClockGame", &SM::SetClockGame, "ClockObj", kNoHint, S::None},
    {K::StrongBox, "StrongBox", &SM::SetStrongBoxGame, "StrongBoxObj", kNoHint, S::None},
    {K::Temple, "Temple", &SM::SetTempleGame, "TempleObj", kNoHint, S::None},
    {K::ScreeningRoom, "ScreeningRoom", &SM::SetScreeningRoomGame, "ScreeningRoomObj", kNoHint, S::None},
    {K::CameraGame, "CameraGame", &SM::SetCameraGame, "CameraObj", kNoHint, S::None},
    {K::Ending, "Ending", &SM::SetEndingPanel, "EndingObj", kNoHint, S::None},
    {K::CameraDiary, "CameraDiary", &SM::SetCameraDiaryGame, "CameraDiary", kNoHint, S::None},
    {K::Maze, "Maze", &SM::SetMazePanel, "MazeObj", 58, S::None},
    {K::DistributionBox, "DistributionBox", &SM::SetDistributionBoxPanel, "DistributionBoxObj", 55, S::None},
    {K::ChangingFace, "ChangingFace", &SM::SetChangingFacesPanel, "ChangingFacesObj", kNoHint, S::None},
    {K::VasePicturePuzzle, "VasePicturePuzzle", &SM::SetVasePicturePuzzlePanel, "VasePicturePuzzleObj", 53, S::None},
    {K::ChessGame, "ChessGame", &SM::SetChessGamePanel, "ChessGameObj", 56, S::None},
    {K::ObjectSearch, "ObjectSearch", &SM::SetObjectSearchGamePanel, "ObjectSearchObj", kNoHint, S::None},
    {K::VasesGame, "VasesGame", &SM::SetVasesGamePanel, "VasesGameObj", 54, S::None},
    {K::BlessingGame, "BlessingGame", &SM::SetBlessingGamePanel, "BlessingGameObj", 51, S::None},
    {K::CatEyeGame, "CatEyeGame", &SM::SetCatEyeGamePanel, "CatEyeObj", kNoHint, S::None},
    {K::ChickenHeadGame, "ChickenHeadGame", &SM::SetChickenHeadGamePanel, "ChickenHeadGameObj", 52, S::None},
    {K::Television, "Television", &SM::SetTelevisionGamePanel, "TelevisionGame", kNoHint, S::SceneCopy},
    {K::LanternGame, "LanternGame", &SM::SetLanternGamePanel, "LanternGameObj", 57, S::None},
    {K::ExhaustionGame, "ExhaustionGame", &SM::SetExhaustionGamePanel, "ExhaustionGameObj", 60, S::None},
    {K::TheEightTrigrams, "TheEightTrigrams", &SM::SetTheEightTrigramsPanel, "TheEightTrigrams", 59, S::None},
    {K::MapGame, "MapGame", &SM::SetMapGamePanel, "MapGameObj", 61, S::None},
    {K::HangingPictures, "HangingPictures", &SM::SetHangingPictureGame, "HangingPicturesGame", kNoHint, S::None},
    {K::CalculatorGame, "CalculatorGame", &SM::SetCalculatorGame, "CalculatorGame", kNoHint, S::None},
    {K::MagazineGame, "MagazineGame", &SM::SetMagazineGame, "MagazineObj", kNoHint, S::None},
    {K::Ending2, "Ending2", &SM::SetEnding2Panel, "Ending2Obj", kNoHint, S::None},
    {K::DaughterDiary, "DaughterDiary", &SM::SetDaughterDiaryPanel, "DaughterDiaryObj", kNoHint, S::None},
    {K::BagGame, "BagGame", &SM::SetBagGamePanel, "BagGameObj", 82, S::PlayPrologue},
    {K::TreeHole, "TreeHole", &SM::SetTreeHoleGamePanel, "TreeHolesPanel", 80, S::PlayPrologue},
    {K::Toad, "Toad", &SM::SetToadPanel, "ToadObj", kNoHint, S::None},
    {K::BottleGame, "BottleGame", &SM::SetBottlePanel, "BottleGameObj", 81, S::None},
    {K::ToadDoor, "ToadDoor", &SM::SetToadDoorPanel, "ToadDoorObj", kNoHint, S::None},
};

}  // namespace

const PanelRow* PanelRows() { return kRows; }

const PanelRow* FindPanelRow(GamePanel value) {
  if (value < 1 || value > kGamePanelCount) return nullptr;
  return &kRows[value - 1];
}

std::string_view GamePanelName(GamePanel value) {
  if (value == kGamePanelNone) return "None";
  const PanelRow* row = FindPanelRow(value);
  return row ? row->name : std::string_view();
}

// The setters: one line each, so the table stays the single source.
void SM::SetPrologueData() { OpenGamePanel(1); }
void SM::SetWaterPipePanel() { OpenGamePanel(2); }
void SM::SetDiaryPanel() { OpenGamePanel(3); }
void SM::SetHanoiPanel() { OpenGamePanel(4); }
void SM::SetRatHolePanel() { OpenGamePanel(5); }
void SM::SetMatryoshkaDollPanel() { OpenGamePanel(6); }
void SM::SetDeskObjPanel() { OpenGamePanel(7); }
void SM::SetPigHeadPanel() { OpenGamePanel(8); }
void SM::SetPasswordBox() { OpenGamePanel(9); }
void SM::SetTurntable() { OpenGamePanel(10); }
void SM::SetWindowGame() { OpenGamePanel(11); }
void SM::SetClockGame() { OpenGamePanel(12); }
void SM::SetStrongBoxGame() { OpenGamePanel(13); }
void SM::SetTempleGame() { OpenGamePanel(14); }
void SM::SetScreeningRoomGame() { OpenGamePanel(15); }
void SM::SetCameraGame() { OpenGamePanel(16); }
void SM::SetEndingPanel() { OpenGamePanel(17); }
void SM::SetCameraDiaryGame() { OpenGamePanel(18); }
void SM::SetMazePanel() { OpenGamePanel(19); }
void SM::SetDistributionBoxPanel() { OpenGamePanel(20); }
void SM::SetChangingFacesPanel() { OpenGamePanel(21); }
void SM::SetVasePicturePuzzlePanel() { OpenGamePanel(22); }
void SM::SetChessGamePanel() { OpenGamePanel(23); }
void SM::SetObjectSearchGamePanel() { OpenGamePanel(24); }
void SM::SetVasesGamePanel() { OpenGamePanel(25); }
void SM::SetBlessingGamePanel() { OpenGamePanel(26); }
void SM::SetCatEyeGamePanel() { OpenGamePanel(27); }
void SM::SetChickenHeadGamePanel() { OpenGamePanel(28); }
void SM::SetTelevisionGamePanel() { OpenGamePanel(29); }
void SM::SetLanternGamePanel() { OpenGamePanel(30); }
void SM::SetExhaustionGamePanel() { OpenGamePanel(31); }
void SM::SetTheEightTrigramsPanel() { OpenGamePanel(32); }
void SM::SetMapGamePanel() { OpenGamePanel(33); }
void SM::SetHangingPictureGame() { OpenGamePanel(34); }
void SM::SetCalculatorGame() { OpenGamePanel(35); }
void SM::SetMagazineGame() { OpenGamePanel(36); }
void SM::SetEnding2Panel() { OpenGamePanel(37); }
void SM::SetDaughterDiaryPanel() { OpenGamePanel(38); }
void SM::SetBagGamePanel() { OpenGamePanel(39); }
void SM::SetTreeHoleGamePanel() { OpenGamePanel(40); }
void SM::SetToadPanel() { OpenGamePanel(41); }
void SM::SetBottlePanel() { OpenGamePanel(42); }
void SM::SetToadDoorPanel() { OpenGamePanel(43); }

}  // namespace yh
