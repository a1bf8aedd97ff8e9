#pragma once
// The dressing room behind the opera stage: a locked door (item 222), and
// behind it a face-changing performer who shows a row of opera masks, one
// after another, that the player repeats on eight mask buttons. Three rows
// of 3, 5 and 8 masks in a row win item 231; a wrong mask starts again from
// the row of 3. Masks are drawn at random, repeats allowed.
//
// The mask buttons take taps only between the end of a show and the next
// tap that ends a row or misses (gameStart), and never while the game is
// busy: a wrong mask's dialogue and the next show refuse them. gameStart is
// cleared on every opening, so a row left half done does not carry over.
// Progress through the rows is not kept; the door is (switch 484).
#include <memory>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
struct SelectFace;
struct Sprite;

// One of the eight mask buttons.
class FaceBtn : public Component {
 public:
  static constexpr float kHighlight = 0.05f;
  Node* OnSelect = nullptr;  // the tap highlight
  int selfIndex = 0;
  Button* selfBtn = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnSelfSelect();

 private:
  int listener_ = 0;
};

class ChangingFacesGame : public PanelBase {
 public:
  static constexpr int kItemKey = 222;
  static constexpr int kItemReward = 231;
  static constexpr int kSwitchDoorOpen = 484;
  static constexpr int kSwitchFirstLook = 495;
  static constexpr int kSwitchWon = 494;
  static constexpr int kSwitchTrunkStory = 465;  // cleared by the win
  static constexpr int kSwitchWonStory = 710;
  static constexpr int kDialogFirstLook = 1091;
  static constexpr int kDialogWrongItem = 1092;
  static constexpr int kDialogPerformer = 1093;
  static constexpr int kDialogWrongMask = 1094;
  static constexpr int kDialogWin = 1095;
  static constexpr int kTipsRecord = 41;
  static constexpr int kTipsPage = 1;
  static constexpr int kMasks = 8;
  static constexpr int kLevels = 3;
  static constexpr int kLevelLength[kLevels] = {3, 5, 8};

  Node* openedDoor = nullptr;
  Button* closedDoor = nullptr;
  Image* closedDoorImage = nullptr;
  Node* bigPeopleObj = nullptr;
  Node* showFace = nullptr;
  Node* changingFace = nullptr;
  Image* faces = nullptr;
  std::vector<std::shared_ptr<const Sprite>> faceList;
  std::shared_ptr<const Sprite> defaulFace;
  std::vector<int> resultArray;
  int faceIndex = 0;
  int gameCount = 0;
  static bool gameStart;
  float waitingTime = 1;

  void AwakePanel() override;
  void OnDestroy() override;

  void OnCloseDoorClick();
  void OnOpenDoor();
  void SelectFaceEvent(const SelectFace& message);
  void OnFinishGame();

  // The performer is showing a row (from the start of a show to its end).
  bool Showing() const { return showing_; }
  bool Finished() const { return finished_; }

 protected:
  Controls PanelControls() const override { return {.skip = true}; }
  // Not while the win closes the room, nor once a paid skip is under way.
  bool BeforeLeave() override { return !finished_ && !skipping_; }
  // Only behind the open door (the key is used by then), before the win.
  bool SkipOffered() const override;
  void Skip() override;

 private:
  Routine Opening();
  Routine ShowRoutine();
  Routine SkipRoutine();
  Routine CloseAfterWin();
  void StartShow();
  bool showing_ = false;
  bool finished_ = false;
  bool skipping_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
