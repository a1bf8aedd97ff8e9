#pragma once
// The television in the television room: a puppet stage seen through the
// set's screen (a camera view of a stage kept out of the panel's own
// drawing), two puppets driven by sprite animators, the noise of an
// untuned set. What it shows follows the switches only: dark (560 off), the
// first play (568 off), the chess piece behind the moved desk, the second
// play once the mirror has cracked (561, 575 off), and the broken set with
// the map. Nothing of a play can be left: the exit is hidden and the pick
// buttons refuse taps while one runs.
//
// The camera view belongs to the panel: it is set up when the panel is made
// and let go when it is destroyed, so the renderer frees its target. A play
// waits until the host has lifted its opening mask; the noise and its sound
// run only while the set works, never over the broken one.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class RawImage;
class Routine;
class SpriteAnimator;
struct Sprite;

struct TelevisionShowDollItem {
  bool isWitch = false;
  int textIndex = 0;
};

class TelevisionGame : public PanelBase {
 public:
  static constexpr int kSwitchPower = 560;
  static constexpr int kSwitchFirstSeen = 568;
  static constexpr int kSwitchChessTaken = 569;
  static constexpr int kSwitchChessStory = 711;
  static constexpr int kSwitchSecondReady = 561;
  static constexpr int kSwitchBroken = 575;
  static constexpr int kSwitchMapTaken = 576;
  static constexpr int kSwitchMapStory = 725;
  static constexpr int kItemChess = 230;
  static constexpr int kItemMap = 237;
  static constexpr int kDialogNoPower = 1144;
  static constexpr int kDialogMap = 1184;
  static constexpr int kTipsRecord = 46;
  static constexpr int kTipsPage = 1;

  Node* brokenImg = nullptr;
  Image* sceneCloseImg = nullptr;
  Image* sceneOpenImg = nullptr;
  Image* snowSceneImg = nullptr;
  RawImage* dollImg = nullptr;
  Node* dollCamera = nullptr;  // the doll stage the view shows
  std::vector<std::shared_ptr<const Sprite>> snowImg;
  Button* blackBtn = nullptr;
  Button* chessBtn = nullptr;
  Button* deskHole = nullptr;
  Button* mapBtn = nullptr;
  Node* moveTrans = nullptr;
  SpriteAnimator* fatherDoll = nullptr;
  SpriteAnimator* witchDoll = nullptr;
  bool showSnow = false;
  float showTime = 0.1f;
  float showTimer = 0.1f;
  int targetIndex = 0;
  std::vector<TelevisionShowDollItem> showItem01 = {{false, 1145}, {true, 1146}, {false, 1147}};
  std::vector<TelevisionShowDollItem> showItem02 = {{false, 1148}, {true, 1149}, {false, 1150}, {true, 1151}};

  void AwakePanel() override;
  void OnDestroy() override;

  void OnBlackClick();
  void GetChess();
  void GetMap();

  // A play is under way (from its start, after the opening, to its end).
  bool Playing() const { return playing_; }
  // Whether the panel holds a camera view (the render target) now.
  bool HoldsView() const;

 protected:
  // No way out of a play; the set's sound stops once the screen is covered.
  bool BeforeLeave() override { return !playing_; }
  void WhileLeaving() override { StopNoise(); }

 private:
  void Update(float dt) override;
  Routine StartPlay(bool second);
  Routine FirstPlay();
  Routine SecondPlay();
  Routine Flicker();
  Routine Speak(const TelevisionShowDollItem& line, bool fatherTalks);
  void StartNoise();
  void StopNoise();
  void ReleaseView();
  bool playing_ = false;
  bool loopStarted_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
