#pragma once
// The grave maze behind the witch's house, seen in the first person: one
// picture of the way ahead, four direction buttons for the neighbouring
// cells, a compass that turns with the player, and a ghost that wanders from
// cell to cell at random. Near it a bell rings and shakes; meeting it costs a
// hit point and throws the player out. The goal cell shows the way out.
//
// The cells come from the content ("MazeData"): a cell's neighbours are the
// cells one step up, down, left or right; a missing one is a wall. Nothing
// of a walk is saved: every opening starts at the entrance facing up, with
// the ghost at its own start.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/core/Math.h"
#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
struct MazeObj;
struct Sprite;

class MazeGame : public PanelBase {
 public:
  static constexpr int kProgressVariable = 5;
  static constexpr int kProgressOnOpen = 47;
  static constexpr int kSwitchIntroSeen = 537;
  static constexpr int kSwitchGoal = 480;
  static constexpr int kSwitchOff = 507;
  static constexpr int kSwitchOn = 509;
  static constexpr int kItemLamp = 236;
  static constexpr int kItemPlate = 242;
  static constexpr int kReviveHp = 3;  // the hearts a revive after the maze's death gives
  static constexpr int kDialogIntro = 1107;
  static constexpr int kGoalMap = 2036;
  static constexpr float kNear = 1.7f;
  static constexpr float kBellAngle = 15;
  static constexpr float kBellSwing = 0.1f;
  static const Vec2 kStart;
  static const Vec2 kGoal;

  // The direction buttons, in the order the neighbours are looked up.
  enum Direction { Up, Down, Left, Right };
  struct Facing {
    Vec2 offset;
    int faceCount;    // picture slot
    int rotateCount;  // compass quarter turns
  };
  static Facing FacingOf(Direction d);

  Node* arrowObj = nullptr;
  Button* UpButton = nullptr;
  Button* BottomButton = nullptr;
  Button* LeftButton = nullptr;
  Button* RightButton = nullptr;
  Button* showMap = nullptr;
  Button* mapMask = nullptr;
  Button* goalDoor = nullptr;
  Node* bellObj = nullptr;
  Image* MapImg = nullptr;
  Image* MaskImg = nullptr;
  Image* GhostImg = nullptr;
  Node* deathTips = nullptr;
  Image* BloodMaskImg = nullptr;
  Node* endGhost = nullptr;
  Vec2 selfPos;
  Vec2 enemyPos;
  float enemyMoveTime = 0.8f;
  float enemyMoveTimer = 0.8f;
  float playSeTime = 10;
  float playSeTimer = 10;
  int rotateCount = 0;
  int faceCount = 0;
  std::shared_ptr<const MazeObj> selfMaze;
  std::shared_ptr<const MazeObj> goalMazeObj;
  bool onMove = false;
  bool isSkip = false;
  bool isClose = false;
  std::vector<std::shared_ptr<const Sprite>> mapSpriteList;

  void AwakePanel() override;
  void OnDestroy() override;

  void OnMove(Direction d);
  void Redraw();
  void MoveEnemy();
  void CheckEnemy();
  void OnGoal();
  // Leaving: by the exit button (not forced: refused while busy or moving),
  // or thrown out after a death (forced).
  void OnHide(bool forced);
  bool IsMoving() const override { return onMove; }

  // The intro line is still showing: the ghost waits for it.
  bool IntroRunning() const { return introRunning_; }
  bool Dying() const { return dying_; }

 private:
  Controls PanelControls() const override { return {.skip = true}; }
  // Not during the intro, a death or the way out; once.
  bool SkipOffered() const override;
  void Skip() override;
  bool BeforeLeave() override;
  void WhileLeaving() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  std::shared_ptr<const MazeObj> Cell(Vec2 pos) const;
  void Near();
  void Far();
  void StopBell();
  void Die();
  void LoseHp();
  Routine SkipWhenFree();
  bool introRunning_ = false;
  bool dying_ = false;
  bool leaving_ = false;
  bool skipping_ = false;
  Tween bellTween_;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
