#pragma once
// The west room's window: the player smashes the fogged glass, then slides each loose pane once along its groove until every empty frame is filled and the panes show their characters.
//
// A pane slides up, down or right into the first free frame within
// `maxRow` places of where it starts, passing over places that are no frame
// or already hold a pane. It slides once; a frame it fills stays filled for
// the opening, so a wrong order can leave the grid unsolvable until the
// panel is opened again. Row numbers grow downward. Nothing of the panes is
// saved; the glass (switch 372) is. The reward is given once: a second
// solve shows the characters and closes, and writes nothing.
#include <string>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Routine;
class WindowGame;

enum class MoveType { up = 0, down = 1, right = 2 };

// A frame of the window that a pane must fill.
class EmptyWindow : public Component {
 public:
  bool hasGrass = false;
  int x = 0, y = 0;
};

class WindowGrass : public Component {
 public:
  WindowGame* selfManager = nullptr;
  EmptyWindow* target = nullptr;      // where it slid to; none until it has
  EmptyWindow* skipTarget = nullptr;  // its frame in the solution
  Node* selfFont = nullptr;           // the character shown at the end
  Button* selfBtn = nullptr;
  int x = 0, y = 0;                   // where it starts
  MoveType selfMoveType = MoveType::up;

  std::string skipTargetPath;  // as the template names it

  void Awake() override;
  void OnDestroy() override;

  void MoveToTarget();
  void CheckTarget();
  // Slides straight to its solution frame (the skip).
  void OnMoveToTarget();

 private:
  void SlideTo(EmptyWindow* frame);
  int listener_ = 0;
};

class WindowGame : public PanelBase {
 public:
  static constexpr int kItemStone = 114;
  static constexpr int kItemRubbing = 127;
  static constexpr int kSwitchGlassBroken = 372;
  static constexpr int kSwitchWindowShown = 334;
  static constexpr int kSwitchClueFound = 371;
  static constexpr int kSwitchBoxAccepts = 373;
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnSolve = 24;
  static constexpr int kDialogGlass = 1059;
  static constexpr int kDialogStuck = 1060;


  std::vector<EmptyWindow*> emptyWindowList;
  std::vector<WindowGrass*> grassList;
  int maxRow = 3;
  Button* selfGrass = nullptr;
  Node* brokenGrass = nullptr;
  bool isSkip = false;

  void AwakePanel() override;
  void OnDestroy() override;
  bool IsMoving() const override { return sliding_ > 0; }

  EmptyWindow* GetWindowByPos(int px, int py) const;
  // The first free frame a pane starting at (px, py) reaches, or none.
  EmptyWindow* FindFreeWindow(int px, int py, MoveType type) const;
  void OnGrassClick();
  void OnGrassMoveEnd();
  void FinishGame();

 private:
  friend class WindowGrass;
  Controls PanelControls() const override { return {.skip = true}; }
  // Once the glass is smashed (skipping before would leave the stone in the
  // bag for good, with nothing left to use it on), until the end.
  bool SkipOffered() const override;
  void Skip() override;
  Routine SkipAll();
  int sliding_ = 0;       // panes on their way
  bool finished_ = false;  // the end has been reached in this opening
  bool firstSolve_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
