#pragma once
// The playable opening on the riverside (template "PrologueObj"): the
// figure walks, the scenery scrolls past, three ghosts each leave a paper
// flower, the flowers go into the water at the stick, the stick waves and
// the first small map opens. It also runs the first-play guide steps 0, 2
// and 3 (preference "Guide"); steps 1 and 4 belong to the item popup.
//
// The stage opens it as panel 1 whenever the start map shows with no panel
// open, sends PlayPrologue once the screen is uncovered, and HidePrologue at
// the start of every map display, which ends it. Progress is kept only
// through the flower items: a restart resumes at the ghosts when any flower
// is owned.
//
// Every tween, delayed step and dialogue ending is tied to this panel's
// lifetime, so nothing runs on it once it is destroyed.
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/scene/Component.h"
#include "ui/BusyAuthority.h"

namespace yh {

class Button;
class Node;
class Routine;
class ShakeObj;
class TemplateRegistry;

class PrologueManager : public Component {
 public:
  static constexpr int kItemGhost1 = 213;  // white paper flower
  static constexpr int kItemGhost2 = 212;  // yellow
  static constexpr int kItemGhost3 = 214;  // red
  static constexpr int kDialogIntro = 13;
  static constexpr int kDialogGhost1 = 14;
  static constexpr int kDialogGhost2 = 15;
  static constexpr int kDialogGhost3 = 16;
  static constexpr int kDialogStick = 17;
  static constexpr int kFirstSmallMap = 1;
  static constexpr float kStickFlipSeconds = 0.5f;
  // The figure bobs about this local height while it walks.
  static constexpr float kPlayerBaseY = -96;

  // "PrologueManager" (with its walk times, flip count and leaves) and
  // "ShakeObj".
  static void Register(TemplateRegistry& registry);

  // --- scene (bound by name in Awake)
  Node* player = nullptr;        // "Player"
  Node* background = nullptr;    // "Background": the scrolling scenery
  Button* ghost1 = nullptr;      // "Ghost01", inside its holder
  Button* ghost2 = nullptr;      // "Ghost02"
  Button* ghost3 = nullptr;      // "Ghost03"
  Button* stick = nullptr;       // "Stick"
  Node* leftStick = nullptr;     // "LeftStick": the pole that waves
  Node* targetPos01 = nullptr;   // "TargetPos01": where the first walk ends
  Node* targetPos02 = nullptr;   // "TargetPos02": the scenery's parent after it
  std::vector<ShakeObj*> leavesList;
  Button* moveBtn = nullptr;     // "MoveBtn"

  // --- tuning (template fields)
  float firstMoveTime = 5;
  float secondMoveTime = 5;
  std::vector<std::string> leafPaths;  // the "leavesList" field

  // --- progress
  int count = 0;            // walks started
  int stickCount = 5;       // flips of the pole at the end
  int ghostClickCount = 0;
  int flowerCount = 0;
  Tween tweener;            // the scenery scroll

  void Awake() override;
  void OnDestroy() override;

  // Bus handlers.
  void OnPlay();
  void HideObj();

  // Button handlers.
  void StartMove();
  void Ghost01();
  void Ghost02();
  void Ghost03();
  void Stick();

  // A one-second hop to (x, -96 - value), then again with -value: started
  // with -0.1 the figure bobs until its tweens are stopped.
  void PlayerMove(float value);
  void ShowOrHideStick(bool value);
  Routine MoveStick();

 private:
  BusyHold busy_{"prologue"};
  struct GhostSlot {
    Button* button = nullptr;
    int dialog = 0;
    int item = 0;
    int listener = 0;
  };
  void ResumeFromSave();
  void OnGhost(GhostSlot& ghost);
  void SetGhostsInteractable(bool value);
  void OnFirstWalkEnd();
  void OnSecondWalkEnd();
  void ConnectButton(Button* button, int& id, void (PrologueManager::*fn)());

  GhostSlot ghosts_[3];
  int moveListener_ = 0;
  int stickListener_ = 0;
  bool waving_ = false;  // the pole has started its last wave
};

// The first-play guide overlay of the UI root (child 1 the pointer, child 2
// a text box whose first child is its text) and its counter. Each step is
// shown only while "Guide" holds the step's value, and advances it.
namespace guide {
// The overlay, or nullptr (logged once per call site by the caller's check).
Node* Overlay();
void Hide();
// Step 0: the pointer at the scene's "Ghost01", 120 to its right.
void ShowGhostStep();
// Step 2: the pointer 1000 left and 50 below the stick's anchored position.
void ShowStickStep(const Node* stickNode);
// Step 3: the pointer at the first item slot ("Content"'s first child's
// first child), 100 right and 100 down; no text.
void ShowItemSlotStep();
}  // namespace guide

}  // namespace yh
