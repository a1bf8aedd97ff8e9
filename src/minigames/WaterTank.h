#pragma once
// The chained water tank: the player cuts the chain, then turns pipe pieces on a 5 x 7 grid until water runs from the inlet to the outlet.
//
// A pipe's openings are four flags in the order Up, Right, Down, Left; a
// quarter turn clockwise moves the last flag to the front. The water search
// is a plain function over the openings so that any grid can be traced; the
// panel feeds it its own pipes after every turn.
//
// The busy flag of a turn (WaterPipe::isRotate) is shared by every pipe and
// outlives a panel; an open panel clears it when it is created. A paid skip
// holds the game-wide busy flag until it has written the solve, so leaving
// mid-skip cannot lose it, and one panel runs at most one skip.
#include <array>
#include <compare>
#include <functional>
#include <map>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
class WaterTankGame;

using PipeOpenings = std::array<bool, 4>;  // Up, Right, Down, Left

// A grid cell: x = column 0..4 from the left, y = row 0..6 from the top.
struct GridPos {
  int x = 0;
  int y = 0;
  auto operator<=>(const GridPos&) const = default;
};

// One cell of the fixed puzzle: the pipe type (1..6) and its quarter turns
// clockwise at the start (0..3).
struct PipeData {
  int index = 0;
  int rotateCount = 0;
};

// `count` quarter turns clockwise (any count; negative turns back).
PipeOpenings TurnClockwise(PipeOpenings openings, int count);
// The open sides other than `except`, ascending.
std::vector<int> OpenSidesExcept(const PipeOpenings& openings, int except);

// Where water gets to from `start` (entering through its Up side), depth
// first, every side in the order Up, Right, Down, Left; a neighbour is
// entered only through a matching open side and never twice. Leaving `end`
// through its Down side is success. Branches beyond success are filled too.
struct WaterFlow {
  std::vector<GridPos> cells;  // in the order reached
  bool successful = false;
};
using PipeLookup = std::function<const PipeOpenings*(GridPos)>;  // nullptr: no pipe there
WaterFlow TraceWater(const PipeLookup& openingsAt, GridPos start, GridPos end);

class WaterPipe : public Component {
 public:
  // True while any pipe turns or a skip runs: pipe taps and the skip
  // dialog are refused.
  static bool isRotate;

  int ImageIndex = 0;
  GridPos Pos;
  bool Up = false, Right = false, Down = false, Left = false;  // after the start turns
  PipeOpenings arrowList{};  // now; what the search reads
  Image* selfIcon = nullptr;
  Image* selectIcon = nullptr;
  Node* rotateObj = nullptr;
  Button* selfBtn = nullptr;
  WaterTankGame* selfManager = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init(int index, GridPos pos, int rotateCount, const PipeOpenings& valueList);
  std::vector<int> OnSearch(int index) const { return OpenSidesExcept(arrowList, index); }
  void OnBtnClick();
  // The picture only, to an absolute angle; the openings stay as they are.
  void DoRotate(int count);
  void OnSelect();
  void UnSelect();
  bool IsSelected() const;

 private:
  int listener_ = 0;
};

class WaterTankGame : public PanelBase {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 7;
  static constexpr int kSwitchChained = 121;
  static constexpr int kSwitchSolved = 140;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressChainCut = 4;
  static constexpr int kProgressSolved = 5;
  static constexpr int kItemCutter = 2;
  static constexpr int kDialogChained = 1010;
  // The fixed layout, 35 cells in row order.
  static const std::vector<PipeData>& PipeLayout();
  // The skip's absolute turns, in the order they are applied.
  static const std::vector<std::pair<GridPos, int>>& Solution();
  static const std::map<int, PipeOpenings>& PipeBaseData();

  std::map<GridPos, WaterPipe*> waterPipes;
  Node* pipeTran = nullptr;
  Image* closePanel = nullptr;
  Node* openPanel = nullptr;
  Button* chainBtn = nullptr;
  Image* leftChain = nullptr;
  Image* rightChain = nullptr;
  GridPos startPos{2, 0};
  GridPos endPos{2, 6};
  std::vector<GridPos> selectList;
  bool successful = false;

  void AwakePanel() override;
  void OnDestroy() override;
  bool IsMoving() const override;

  WaterPipe* GetPipe(GridPos value) const;
  void SearchWay();
  void OnChainClick();
  void ShowOpenPanel();
  void OnSkipOver();

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Once the cover is off (the chain cut and the cover faded), until solved.
  bool SkipOffered() const override;
  void Skip() override;  // the reward: the skip routine
  bool BeforeLeave() override;
  Routine SkipGame();
  void WriteSolved();
  bool skipping_ = false;
  bool solvedWritten_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
