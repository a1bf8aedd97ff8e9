#pragma once
// The 福 on the 冯 family's gate, cut into four concentric rings (ring 1
// the outermost). A drag turns two coupled rings at once, by the angle the
// finger sweeps round the centre: ring 1 four times and ring 3 twice the
// other way, or ring 2 three times and ring 4 once the other way, whichever
// of a pair is grabbed. So ring 1 + 2 x ring 3 and ring 2 + 3 x ring 4 never
// change (mod 360), and the template's start angles keep both at 0: every
// start it offers can be turned upright.
//
// Upright opens the door on 阿婆 (538); she takes the chicken blood, the
// incense ash and the well water (524, 525, 526), and the third starts the
// ghosts' finale, which sets the story's big batch of switches and closes
// the panel onto map 2032 in one step. Once 538 is on the rings stay shut:
// solving them again would rewrite switches later events have changed.
#include <memory>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class Routine;
struct PointerEvent;
struct Sprite;
class BlessingGame : public PanelBase {
 public:
  static constexpr int kSwitchDoorOpen = 538;
  static constexpr int kSwitchBlood = 524;
  static constexpr int kSwitchAsh = 525;
  static constexpr int kSwitchWater = 526;
  static constexpr int kItemBlood = 225;
  static constexpr int kItemAsh = 226;
  static constexpr int kItemWater = 227;
  static constexpr int kFinaleMap = 2032;
  static constexpr int kDialogDoorOpens = 1115;
  static constexpr int kDialogGiven = 1123;
  static constexpr int kDialogFinale1 = 1124;
  static constexpr int kDialogFinale2 = 1125;
  static constexpr int kDialogFinale3 = 1126;
  static constexpr int kRings = 4;
  // A ring counts as upright within this many degrees either side.
  static constexpr float kUpright = 7.0f;

  Button* blessBtn = nullptr;
  Node* blessing = nullptr;  // child 0 the ground, 1..4 the rings
  int num = 0;               // the ring grabbed by this drag, 0 for none
  Node* door = nullptr;
  Node* doorOpen = nullptr;
  Button* APOBtn = nullptr;
  Node* bigAPO = nullptr;
  Node* adMask = nullptr;  // the skip dialog's container
  Image* map2032 = nullptr;
  std::shared_ptr<const Sprite> map2;
  Node* mask = nullptr;
  Node* ghost = nullptr;  // children 0..2
  bool isComplete = false;

  void AwakePanel() override;
  void OnDestroy() override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;

  // One step of a ring following (dir) or going against the finger.
  void SetDraggedRotation(const PointerEvent& ev, Node* t, bool dir);
  void APODialog();
  void FinishGame();
  void SetSwitch();
  void OnBless();
  void OnExit();

  Node* Ring(int i) const;  // 1..4
  Node* RingView() const;
  // A ring's angle about the screen axis, in [0, 360).
  static float AngleOf(const Node& ring);
  static bool Upright(float degrees) { return !(degrees > kUpright && degrees < 360.0f - kUpright); }

 private:
  // The exit is the panel's own: from the rings back to the door, from the
  // door out at once, without covering the screen.
  Controls PanelControls() const override { return {.exit = nullptr, .skip = true}; }
  // Offered while the rings are shown and not yet upright.
  bool SkipOffered() const override;
  void Skip() override;
  Routine GameComplete();
  void Finale();
  void GhostsLeave();
  void StopOwnTweens();
  bool finale_ = false;
  bool ghostsLeaving_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
