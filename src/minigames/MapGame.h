#pragma once
// The map table in the machine room: the hand-drawn map (item 237 laid on
// it by the event), the magnifier (234) slid over it to find three hidden
// places, then the compasses (235): their head is turned to open the moving
// leg over a scale of five openings, and a tap on a found place draws a
// circle of that opening round it. Circles 4, 3 and 1 round the ferry, the
// graves and the well meet on the mountain.
//
// A circle counts only once its stroke is finished; while one is drawn
// nothing else is taken, a wrong set is cleared only when no stroke runs,
// and leaving stops this panel's strokes, nobody else's tweens.
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class PolygonArea;
class Routine;
struct PointerEvent;

class MapGame;

// Passes a drag on the magnifier's handle (1) or the compasses' head (2) to
// the panel.
class MapDragRelay : public Component {
 public:
  int kind = 0;
  MapGame* panel = nullptr;
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
};

class MapGame : public PanelBase {
 public:
  static constexpr int kSwitchGlass = 686;
  static constexpr int kSwitchFound = 652;
  static constexpr int kSwitchCompasses = 687;
  static constexpr int kSwitchFirstLook = 658;
  static constexpr int kSwitchSolved = 662;
  static constexpr int kSwitchMapOpen = 553;  // cleared by the solve
  static constexpr int kSwitchSolvedStory = 727;
  static constexpr int kItemGlass = 234;
  static constexpr int kItemCompasses = 235;
  static constexpr int kDialogNoGlass = 1178;
  static constexpr int kDialogWrong = 1181;
  static constexpr int kDialogFirstLook = 1182;
  static constexpr int kDialogTooEarly = 1183;
  static constexpr int kDialogSolved = 1186;
  static constexpr int kPlaces = 3;
  static constexpr float kFindSeconds = 1.3f;
  static constexpr float kFindDistance = 28;
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kLegMin = -24, kLegMax = 34;
  static constexpr Vec2 kGlassOffset{-100, 100};
  // The opening each place needs: circle 4, 3 and 1 (counted from 0).
  static constexpr int kSolution[kPlaces] = {4, 3, 1};

  Node* magnifyGlass = nullptr;
  Node* compasses = nullptr;
  Node* map = nullptr;
  Node* mapMark = nullptr;
  Vec2 mgPos;
  Vec2 cpPos;
  float multiples = 2;
  int selectIndex = 0;
  int markIndex = -1;
  float duration = 0;

  void AwakePanel() override;
  void OnDestroy() override;

  // A tap on the table (-1) or on found place p.
  void OnPanelClick(int place);
  void BeginDrag(int kind, const PointerEvent& e);
  void Drag(const PointerEvent& e);
  void EndDrag();
  void DrawCircle(int place);

  // Which opening the leg stands over now, or -1.
  int Opening() const;
  // The circle drawn (finished) round place p, or -1.
  int Drawn(int place) const;
  bool Drawing() const { return drawing_ >= 0; }
  float LegAngle() const;
  Node* Place(int p) const;
  Image* Circle(int place, int opening) const;

 protected:
  // The strokes of this panel stop; nothing else is touched.
  void WhileLeaving() override;

 private:
  void Update(float dt) override;
  void MoveGlass(Vec2 to);
  void CheckCircle();
  void ClearCircles();
  void ShowPlace(int p);
  Routine Opening_();
  Routine Solved();
  Node* magnified_ = nullptr;
  Node* glassHandle_ = nullptr;
  Node* compassHead_ = nullptr;
  Node* leg_ = nullptr;
  PolygonArea* legArea_ = nullptr;
  std::vector<Node*> markers_;
  std::vector<int> drawn_ = std::vector<int>(kPlaces, -1);
  int drawing_ = -1;  // the place whose circle is being drawn
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
