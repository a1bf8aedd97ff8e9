#pragma once
// The kitchen dish cupboard: the player restacks five bowls onto one peg, one bowl at a time, never a bigger one on a smaller.
//
// The panel (TowerOfHanoiGame) shows the closed cupboard; tapping it opens
// the puzzle board with three pegs (TowerObj) and five bowls (DishObj) in a
// scrambled start. Five bowls on any one peg open the cupboard's compartment
// with a key; a glass lens can be taken at any time. Leaving the board always
// puts the scrambled start back. A paid skip stacks the bowls on the left peg
// and holds the busy flag until it is done, so the board cannot be left
// halfway through a skip the player paid for.
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Node;
class Routine;
class TowerOfHanoiGame;

// One bowl. Its node's vertical size is what stacks it on a peg.
class DishObj : public Component {
 public:
  int dishIndex = 0;  // size rank: 0 the smallest .. 4 the largest
  float Height() const;
};

// One peg with the bowls on it, bottom first.
class TowerObj : public Component {
 public:
  std::vector<DishObj*> dishesList;
  Button* towerBtn = nullptr;
  TowerOfHanoiGame* hanoi = nullptr;  // set by the panel when it binds its towers
  Node* selectTran = nullptr;         // where a lifted bowl hovers
  float dishesSize = 0;               // summed bowl heights: the next bowl's offset

  void Awake() override;
  void OnDestroy() override;

  // The placement rule: refused (logged, false) when the tower's top bowl is
  // not larger than obj; otherwise AddDish.
  bool GetDish(DishObj* obj, float moveSpeed);
  // Pushes obj and animates it down onto this peg; moveSpeed is the
  // duration of each leg in seconds.
  void AddDish(DishObj* obj, float moveSpeed);
  // Lifts the top bowl to the hover point; nullptr when the peg is empty.
  DishObj* RemoveDish();
  // Forgets every bowl (their nodes stay where they are).
  void RemoveAllDishes();
  bool CheckDish() const;  // exactly five bowls here
  void OnTowerClick();

 private:
  int listener_ = 0;
};

class TowerOfHanoiGame : public PanelBase {
 public:
  static constexpr int kSwitchSolved = 294;
  static constexpr int kSwitchSolvedToo = 299;
  static constexpr int kSwitchClearedOnSolve = 290;
  static constexpr int kSwitchKeyTaken = 292;
  static constexpr int kSwitchGlassTaken = 291;
  static constexpr int kItemKey = 122;
  static constexpr int kItemGlass = 116;
  static constexpr int kDishCount = 5;

  Node* startObj = nullptr;
  Node* endObj = nullptr;
  Image* gridObj = nullptr;
  Button* key = nullptr;
  Node* HanoiObj = nullptr;
  Button* glassPiece = nullptr;
  Button* exitGameBtn = nullptr;
  std::vector<TowerObj*> towerList;   // left to right
  std::vector<DishObj*> dishesList;   // item i has dishIndex i
  DishObj* selectDish = nullptr;
  TowerObj* clickTower = nullptr;
  bool isMoving = false;
  // The paid skip is stacking the bowls: the board is not the player's.
  bool isSkipping = false;

  void AwakePanel() override;
  void Start() override;
  void OnDestroy() override;

  void InitHanoiTower();
  void ShowHanoiGamePanel();
  void HideHanoiGamePanel();
  void ShowGameView(bool on);
  void FinishGame();
  void OpenGrid();
  void GetKey();
  void GetGlass();
  // True while the board refuses taps on its pegs (and the skip dialog).
  bool TowersLocked() const { return isMoving || isSkipping; }
  bool IsMoving() const override { return TowersLocked(); }

 private:
  // The panel's close is "ExitPanelBtn" (over the cabinet); the board's own
  // close ("ExitGameBtn") only puts the board away.
  Controls PanelControls() const override { return {.exit = "ExitPanelBtn", .skip = true}; }
  bool SkipOffered() const override { return !isSkipping; }
  void Skip() override;
  Routine OnSkipFixed();
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
