#pragma once
// The chess room at the witch's house: a door, a rack of shoes and a chess
// table, each a close-up. The shoes slide into free places beside them (no
// win: the rack only shows whose shoes stood there). The board is usable
// once the missing piece is set on it; then a piece moves one step along a
// drawn line into an empty neighbouring point. With every piece on the
// point carved for it, the lines light up, the door opens and a hand holds
// out the soul lamp.
//
// Saved: the piece placed (515), the board solved (514), the lamp taken
// (516). The arrangement of the pieces and the shoes is the template's on
// every opening.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class ChessRoom;
class Routine;

// One piece.
class ChessItem : public Component {
 public:
  static constexpr float kSkipGlide = 0.5f;

  int selfIndex = 0;
  Node* selectItem = nullptr;  // the highlight while selected
  Node* resultTran = nullptr;  // where the piece ends in the solution
  std::string resultPath;      // read from the template, bound in Awake

  void Awake() override;
  void Start() override;
  void OnSelect(bool value);
  // The skip: glides to the solution place (the points keep their pieces).
  void OnSkip();
};

// The drawn line between two points: its waypoints in order.
class ChessMovePath : public Component {
 public:
  std::vector<Node*> movePath;
  void Awake() override;
};

// One point of the board.
class ChessObj : public Component {
 public:
  ChessRoom* selfManager = nullptr;
  std::vector<ChessObj*> nextObjList;
  std::vector<ChessMovePath*> pathList;
  std::vector<bool> reverseList;
  ChessItem* selfChess = nullptr;
  Button* selfBtn = nullptr;
  int targetIndex = -1;
  // As the template names them; the room resolves them once every point exists.
  std::vector<std::string> nextNames;
  std::vector<std::string> pathNames;
  std::vector<int> reverseFlags;

  void Awake() override;
  void OnDestroy() override;
  void DoMove();
  void UnSelect();
  bool CheckResult() const;
  bool HasEmptyNeighbour() const;
  int NeighbourSlot(const ChessObj* other) const;  // -1: not a neighbour

 private:
  int clickId_ = 0;
};

// One place of the shoe rack; neighbours differ by (1, 0).
class ShoesObj : public Component {
 public:
  static constexpr float kSlide = 0.5f;

  ChessRoom* selfManager = nullptr;
  Button* selfBtn = nullptr;
  Vec2 selfPos;
  Node* selfShoes = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnBtnClick();

 private:
  int clickId_ = 0;
};

class ChessRoom : public PanelBase {
 public:
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnOpen = 45;
  static constexpr int kSwitchPiecePlaced = 515;
  static constexpr int kSwitchSolved = 514;
  static constexpr int kSwitchItemTaken = 516;
  static constexpr int kItemPiece = 230;
  static constexpr int kItemLamp = 232;
  static constexpr int kTipsRecord = 41;
  static constexpr int kTipsPage = 2;
  static constexpr int kDialogDoorClosed = 1101;
  static constexpr int kDialogBoardSolved = 1110;
  static constexpr int kDialogWrongItem = 1111;
  static constexpr int kDialogPiecePlaced = 1207;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kFade = 0.5f;

  std::vector<ShoesObj*> shoesObjList;
  std::vector<ChessObj*> chessObjList;
  Button* shoesGameExitBtn = nullptr;
  Button* chessGameExitBtn = nullptr;
  Button* showShoesBtn = nullptr;
  Button* showChessBtn = nullptr;
  Button* chessMask = nullptr;
  Node* shoesGameObj = nullptr;
  Node* chessGameObj = nullptr;
  Node* closeDoorObj = nullptr;
  Node* openedDoorObj = nullptr;
  Image* targetChess = nullptr;
  Node* targetTrans = nullptr;
  ChessItem* inputChess = nullptr;
  Button* handObj = nullptr;
  ChessObj* selectChessObj = nullptr;
  Image* finishChessLine = nullptr;

  void AwakePanel() override;
  void OnDestroy() override;

  void ShowShoesGame();
  void HideShoesGame();
  void ShowChessGame();
  void HideChessGame();
  void PutChess();
  void CheckResult();
  void OnChessGameFinish();
  void OnDoorOpen();
  void GetItem();
  void OnDoorClick();

  // Every point holds what its target asks for.
  bool Solved() const;
  // A piece is on its way along a line.
  bool IsMoving() const override { return moving_; }
  void SetMoving(bool moving) { moving_ = moving; }

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Once, and only for a board with its piece on it: skipping before that
  // would leave the piece in the bag with nothing to use it on.
  bool SkipOffered() const override;
  void Skip() override;
  void ToggleView(Node* view, bool show);
  Routine WhenFree(std::function<void()> then);
  bool finishing_ = false;
  bool skipping_ = false;
  bool moving_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
