#pragma once
// The old tree by the broken temple. Mud and moss over its bark wash off
// with the bottle of water (313), which leaves the rainwater from the hollow
// (314) and uncovers seventeen hexagonal tiles of carved bark; a tap turns a
// tile a sixth of a turn clockwise. When every tile stands at its angle the
// carving is whole (a toad on the river's waves under the moon) and the slab
// slides aside into the trunk on the shrine behind it. The hollow only
// smells of fish; the ring of stones at the roots takes the fire-starter
// (315), and once the fire has burnt out (2064, set by the story) holds an
// iron box in its ashes (302).
//
// Saved: washed (2061), solved (2062), fire lit (2063), box taken (2065).
// The tiles' angles are not: every opening before the solve starts from the
// template's. The wash writes its switch, the used bottle and the water in
// one step when its line has been read, and holds the player until then, so
// leaving cannot keep the switch without the water.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
struct Sprite;

class TreeHoles : public PanelBase {
 public:
  static constexpr int kSwitchWashed = 2061;
  static constexpr int kSwitchSolved = 2062;
  static constexpr int kSwitchFireLit = 2063;
  static constexpr int kSwitchBurntOut = 2064;
  static constexpr int kSwitchBoxTaken = 2065;
  static constexpr int kSwitchFireOn = 2077;
  static constexpr int kSwitchColdMist = 2008;
  static constexpr int kItemWater = 313;
  static constexpr int kItemRainwater = 314;
  static constexpr int kItemFireStarter = 315;
  static constexpr int kItemBox = 302;
  static constexpr int kDialogNoWater = 1238;
  static constexpr int kDialogHollow = 1240;
  static constexpr int kDialogNoFire = 1241;
  static constexpr int kDialogFireLit = 1242;
  static constexpr int kDialogBox = 1243;
  static constexpr int kDialogWashed = 1245;
  static constexpr int kTiles = 17;
  static constexpr float kStep = 60;
  static constexpr float kSolvedX = -800;
  static constexpr float kSlideSeconds = 2;
  static constexpr float kWashSeconds = 1;
  static constexpr float kFireSeconds = 2;
  static constexpr float kFireLineAfter = 1;

  Node* bg = nullptr;
  Node* hexagon = nullptr;  // its 17 children are the tiles 0 to 16
  Button* stainsBtn = nullptr;
  Button* btn1 = nullptr;
  Button* btn2 = nullptr;
  Node* fire = nullptr;  // its children are the flames
  std::shared_ptr<const Sprite> sprite;       // the fire spot once burnt out
  std::shared_ptr<const Sprite> emptySprite;  // the same once the box is taken
  std::array<int, kTiles> answer = {60, 60, 60, 0, 0, 0, 60, 120, 0, 120, 300, 60, 60, 60, 0, 60, 120};

  void OnDestroy() override;

  void Wash();
  void Turn(int i);
  void LightFire();
  void TakeBox();
  void Remark();
  Node* Tile(int i) const;
  // A tile's angle as a whole number of degrees in 0..359.
  int Angle(int i) const;
  bool Solved() const;

 protected:
  void AwakePanel() override;
  Controls PanelControls() const override { return {.skip = true}; }
  void WhileLeaving() override;
  // Offered once the tiles are free, until they are solved.
  bool SkipOffered() const override;
  void Skip() override;

 private:
  void Solve();
  void SetAllTiles();
  Image* SpotImage() const;
  std::vector<std::pair<Button*, int>> listeners_;
  bool washing_ = false;
  bool taking_ = false;
};

}  // namespace yh
