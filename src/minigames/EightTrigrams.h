#pragma once
// The eight-trigrams lock: eight pins round a disc. Once the plate sits in
// the centre, the disc turns in steps of 45 degrees and a tap on the centre
// drives three wooden sticks out, which toggle the three pins they face (the
// left, bottom and right stick, always two pins apart). With all eight pins
// in, the centre spins, its black and white halves part and the flower
// beneath can be taken.
//
// The pins start as the template sets them on every opening and the sticks
// face pins 2, 4 and 6; only the plate (587), the solve (585) and the flower
// (586) are saved. Any start is solvable: the eight three-pin toggles reach
// every combination, and the set of pushes that does it is unique.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;

// One pin: out, or pushed in (`value`).
class ToothObj : public Component {
 public:
  static constexpr float kMove = 0.5f;

  bool value = false;
  Node* toothObj = nullptr;  // the picture that moves
  Node* outPos = nullptr;
  Node* inPos = nullptr;

  void Awake() override;
  void Start() override;
  using Component::OnClick;  // the pointer form stays reachable beside the button's
  // Toggles the pin and slides its picture there.
  void OnClick();
  // Slides an out pin in without changing `value` (the skip's picture).
  void OnSkip();
};

class TheEightTrigrams : public PanelBase {
 public:
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnOpen = 48;
  static constexpr int kSwitchPlatePlaced = 587;
  static constexpr int kSwitchSolved = 585;
  static constexpr int kSwitchFlowerTaken = 586;
  static constexpr int kSwitchFlowerStory = 721;
  static constexpr int kItemPlate = 242;
  static constexpr int kItemFlower = 241;
  static constexpr int kDialogNoPlate = 1156;
  static constexpr int kDialogPlatePlaced = 1204;
  static constexpr int kTipsRecord = 44;
  static constexpr int kTipsPage = 3;
  static constexpr int kPins = 8;


  Button* clickBtn = nullptr;
  Button* clockWiseRotateBtn = nullptr;
  Button* counterClockWiseRotateBtn = nullptr;
  Button* flowerBtn = nullptr;
  Node* rotateObj = nullptr;
  std::vector<ToothObj*> teethList;
  std::vector<Node*> woodenStickList;
  Image* theEightTrigramsObj = nullptr;
  Node* blackObj = nullptr;
  Node* whiteObj = nullptr;
  Node* bgObj = nullptr;
  Node* blackPos = nullptr;
  Node* whitePos = nullptr;
  int leftIndex = 2;
  int bottomIndex = 4;
  int rightIndex = 6;

  void AwakePanel() override;
  void OnDestroy() override;

  using Component::OnClick;  // the pointer form stays reachable beside the button's
  void OnClick();
  void OnClockWiseRotate();
  void OnCounterClockWiseRotate();
  void OnGetFlower();

  bool AllIn() const;

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Once only, and only for a placed plate: skipping before it would leave
  // the plate in the bag with nothing left to use it on.
  bool SkipOffered() const override;
  void Skip() override;
  void PlacePlate();
  void ShowPlaced();
  void Turn(bool clockwise);
  void ScaleSticks(float y);
  Routine OnStickClick();
  Routine SkipRoutine();
  Routine OpenCentre();
  bool skipping_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
