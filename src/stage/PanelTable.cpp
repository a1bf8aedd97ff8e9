// The one table of mini-game and story panels: value, setter, template, hint
// record, special behaviour. Nothing registers itself; a new panel adds its
// row here and in content/CodeConstants (and its setter to StageManager).
#include <array>

#include "content/CodeConstants.h"
#include "stage/GamePanel.h"
#include "stage/StageManager.h"

namespace yh {

namespace {

using K = GamePanelKind;
using S = PanelSpecial;
using SM = StageManager;

// What only the stage knows about a panel; its name, template and hint come
// from the code's panel list in content/CodeConstants, which the content
// checker holds the assets to, so each is written once.
struct StageSide {
  K value;
  void (SM::*setter)();
  S special;
};

constexpr StageSide kStage[kGamePanelCount] = {
    {K::ProloguePanel, &SM::SetPrologueData, S::PlayPrologue},
    {K::WaterPipe, &SM::SetWaterPipePanel, S::None},
    {K::Diary, &SM::SetDiaryPanel, S::None},
    {K::Hanoi, &SM::SetHanoiPanel, S::None},
    {K::RatHole, &SM::SetRatHolePanel, S::None},
    {K::MatryoshkaDoll, &SM::SetMatryoshkaDollPanel, S::None},
    {K::Desk, &SM::SetDeskObjPanel, S::None},
    {K::PigHead, &SM::SetPigHeadPanel, S::None},
    {K::PasswordBox, &SM::SetPasswordBox, S::None},
    {K::Turntable, &SM::SetTurntable, S::OwnTips},
    {K::WindowGame, &SM::SetWindowGame, S::None},
    {K::ClockGame, &SM::SetClockGame, S::None},
    {K::StrongBox, &SM::SetStrongBoxGame, S::None},
    {K::Temple, &SM::SetTempleGame, S::None},
    {K::ScreeningRoom, &SM::SetScreeningRoomGame, S::None},
    {K::CameraGame, &SM::SetCameraGame, S::None},
    {K::Ending, &SM::SetEndingPanel, S::None},
    {K::CameraDiary, &SM::SetCameraDiaryGame, S::None},
    {K::Maze, &SM::SetMazePanel, S::None},
    {K::DistributionBox, &SM::SetDistributionBoxPanel, S::None},
    {K::ChangingFace, &SM::SetChangingFacesPanel, S::None},
    {K::VasePicturePuzzle, &SM::SetVasePicturePuzzlePanel, S::None},
    {K::ChessGame, &SM::SetChessGamePanel, S::None},
    {K::ObjectSearch, &SM::SetObjectSearchGamePanel, S::None},
    {K::VasesGame, &SM::SetVasesGamePanel, S::None},
    {K::BlessingGame, &SM::SetBlessingGamePanel, S::None},
    {K::CatEyeGame, &SM::SetCatEyeGamePanel, S::None},
    {K::ChickenHeadGame, &SM::SetChickenHeadGamePanel, S::None},
    {K::Television, &SM::SetTelevisionGamePanel, S::SceneCopy},
    {K::LanternGame, &SM::SetLanternGamePanel, S::None},
    {K::ExhaustionGame, &SM::SetExhaustionGamePanel, S::None},
    {K::TheEightTrigrams, &SM::SetTheEightTrigramsPanel, S::None},
    {K::MapGame, &SM::SetMapGamePanel, S::None},
    {K::HangingPictures, &SM::SetHangingPictureGame, S::None},
    {K::CalculatorGame, &SM::SetCalculatorGame, S::None},
    {K::MagazineGame, &SM::SetMagazineGame, S::None},
    {K::Ending2, &SM::SetEnding2Panel, S::None},
    {K::DaughterDiary, &SM::SetDaughterDiaryPanel, S::None},
    {K::BagGame, &SM::SetBagGamePanel, S::PlayPrologue},
    {K::TreeHole, &SM::SetTreeHoleGamePanel, S::PlayPrologue},
    {K::Toad, &SM::SetToadPanel, S::None},
    {K::BottleGame, &SM::SetBottlePanel, S::None},
    {K::ToadDoor, &SM::SetToadDoorPanel, S::None},
};

constexpr bool InValueOrder() {
  for (int i = 0; i < kGamePanelCount; ++i)
    if (static_cast<int>(kStage[i].value) != i + 1) return false;
  return true;
}
static_assert(InValueOrder(), "row i must hold panel i + 1");
static_assert(code::kPanelCount == kGamePanelCount);

const std::array<PanelRow, kGamePanelCount>& Rows() {
  static const std::array<PanelRow, kGamePanelCount> rows = [] {
    std::array<PanelRow, kGamePanelCount> r{};
    for (int i = 0; i < kGamePanelCount; ++i) {
      const code::PanelInfo& info = code::Panels()[i];
      r[i] = {kStage[i].value, info.name, kStage[i].setter, info.templateName, info.hint, kStage[i].special};
    }
    return r;
  }();
  return rows;
}

}  // namespace

const PanelRow* PanelRows() { return Rows().data(); }

const PanelRow* FindPanelRow(GamePanel value) {
  if (value < 1 || value > kGamePanelCount) return nullptr;
  return &Rows()[value - 1];
}

std::string_view GamePanelName(GamePanel value) {
  if (value == kGamePanelNone) return "None";
  const PanelRow* row = FindPanelRow(value);
  return row ? row->name : std::string_view();
}

// The setters: one line each, so the table stays the single source.
void SM::SetPrologueData() { panels.OpenGamePanel(1); }
void SM::SetWaterPipePanel() { panels.OpenGamePanel(2); }
void SM::SetDiaryPanel() { panels.OpenGamePanel(3); }
void SM::SetHanoiPanel() { panels.OpenGamePanel(4); }
void SM::SetRatHolePanel() { panels.OpenGamePanel(5); }
void SM::SetMatryoshkaDollPanel() { panels.OpenGamePanel(6); }
void SM::SetDeskObjPanel() { panels.OpenGamePanel(7); }
void SM::SetPigHeadPanel() { panels.OpenGamePanel(8); }
void SM::SetPasswordBox() { panels.OpenGamePanel(9); }
void SM::SetTurntable() { panels.OpenGamePanel(10); }
void SM::SetWindowGame() { panels.OpenGamePanel(11); }
void SM::SetClockGame() { panels.OpenGamePanel(12); }
void SM::SetStrongBoxGame() { panels.OpenGamePanel(13); }
void SM::SetTempleGame() { panels.OpenGamePanel(14); }
void SM::SetScreeningRoomGame() { panels.OpenGamePanel(15); }
void SM::SetCameraGame() { panels.OpenGamePanel(16); }
void SM::SetEndingPanel() { panels.OpenGamePanel(17); }
void SM::SetCameraDiaryGame() { panels.OpenGamePanel(18); }
void SM::SetMazePanel() { panels.OpenGamePanel(19); }
void SM::SetDistributionBoxPanel() { panels.OpenGamePanel(20); }
void SM::SetChangingFacesPanel() { panels.OpenGamePanel(21); }
void SM::SetVasePicturePuzzlePanel() { panels.OpenGamePanel(22); }
void SM::SetChessGamePanel() { panels.OpenGamePanel(23); }
void SM::SetObjectSearchGamePanel() { panels.OpenGamePanel(24); }
void SM::SetVasesGamePanel() { panels.OpenGamePanel(25); }
void SM::SetBlessingGamePanel() { panels.OpenGamePanel(26); }
void SM::SetCatEyeGamePanel() { panels.OpenGamePanel(27); }
void SM::SetChickenHeadGamePanel() { panels.OpenGamePanel(28); }
void SM::SetTelevisionGamePanel() { panels.OpenGamePanel(29); }
void SM::SetLanternGamePanel() { panels.OpenGamePanel(30); }
void SM::SetExhaustionGamePanel() { panels.OpenGamePanel(31); }
void SM::SetTheEightTrigramsPanel() { panels.OpenGamePanel(32); }
void SM::SetMapGamePanel() { panels.OpenGamePanel(33); }
void SM::SetHangingPictureGame() { panels.OpenGamePanel(34); }
void SM::SetCalculatorGame() { panels.OpenGamePanel(35); }
void SM::SetMagazineGame() { panels.OpenGamePanel(36); }
void SM::SetEnding2Panel() { panels.OpenGamePanel(37); }
void SM::SetDaughterDiaryPanel() { panels.OpenGamePanel(38); }
void SM::SetBagGamePanel() { panels.OpenGamePanel(39); }
void SM::SetTreeHoleGamePanel() { panels.OpenGamePanel(40); }
void SM::SetToadPanel() { panels.OpenGamePanel(41); }
void SM::SetBottlePanel() { panels.OpenGamePanel(42); }
void SM::SetToadDoorPanel() { panels.OpenGamePanel(43); }

}  // namespace yh
