// The panel host's table, made from the panel rows (content/PanelRows.h):
// value, setter, template, hint record, special behaviour. Nothing registers
// itself.
#include <array>

#include "content/CodeConstants.h"
#include "stage/GamePanel.h"
#include "stage/StageManager.h"

namespace yh {

namespace {

using K = GamePanelKind;
using S = PanelSpecial;
using SM = StageManager;

// What only the stage makes of a row: the setter and what the opening does
// beyond the common steps.
struct StageSide {
  K value;
  void (SM::*setter)();
  S special;
};

constexpr S SpecialOf(code::PanelOpens opens) {
  switch (opens) {
    case code::PanelOpens::Runner:
    case code::PanelOpens::Prologue: return S::PlayPrologue;
    case code::PanelOpens::OwnTips: return S::OwnTips;
    case code::PanelOpens::SceneCopy: return S::SceneCopy;
    case code::PanelOpens::Event: break;
  }
  return S::None;
}

constexpr StageSide kStage[kGamePanelCount] = {
#define YH_PANEL_STAGE(value, name, templateName, hint, chapter, opens, setter, unit) \
  {K::name, &SM::setter, SpecialOf(code::PanelOpens::opens)},
    YH_PANEL_ROWS(YH_PANEL_STAGE)
#undef YH_PANEL_STAGE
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

}  // namespace yh
