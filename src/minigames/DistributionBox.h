#pragma once
// The fuse room's distribution box: the cover swung aside (once switch 478
// is on), then five left terminals wired to five right ones, each marked
// with a character: the five elements on the left (金 木 水 火 土, terminals
// 0-4) and the five directions on the right (中 南 北 西 东, 5-9). With all
// five left terminals wired the whole is judged: 3→6, 1→9, 2→7, 0→8, 4→5
// (fire south, wood east, water north, metal west, earth centre) brings
// the power back; anything else pulls every wire out.
//
// A left terminal holds one wire (the last made); a right one may take
// several. The success runs once: terminals, the cover and the skip are
// refused from the moment it starts. Nothing but the success is kept.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
struct Sprite;

class DistributionBoxGame : public PanelBase {
 public:
  static constexpr int kSwitchCoverFree = 478;
  static constexpr int kDialogStuck = 1087;
  static constexpr int kDialogWrong = 1088;
  static constexpr int kDialogLight = 1089;
  static constexpr int kTerminals = 10;
  static constexpr int kLeft = 5;
  static constexpr float kCoverSeconds = 0.5f;
  static constexpr float kCoverAngle = -30;
  static constexpr Color kSelected{220 / 255.f, 150 / 255.f, 150 / 255.f, 1};

  Node* composeImage = nullptr;
  Node* composeWire = nullptr;
  Node* patterns = nullptr;
  std::vector<std::shared_ptr<const Sprite>> sprites;
  Button* boxClose = nullptr;
  int curSelect = -1;
  std::vector<std::pair<int, int>> dic;  // left → right, in the order they were first made
  std::vector<int> correctCompose = {3, 6, 1, 9, 2, 7, 0, 8, 4, 5};
  std::vector<int> correctCompose1 = {3, 1, 2, 0, 4};
  std::vector<int> correctCompose2 = {6, 9, 7, 8, 5};

  void AwakePanel() override;
  void OnDestroy() override;

  void PatternSelect(int i);
  void Open();
  void ConnectSuccess();

  bool Opened() const { return opened_; }
  bool Succeeded() const { return succeeded_; }
  // The right terminal wired to left terminal `left`, or -1.
  int WiredTo(int left) const;

 protected:
  Controls PanelControls() const override { return {.skip = true}; }
  bool BeforeLeave() override { return !succeeded_; }
  bool SkipOffered() const override { return opened_ && !succeeded_; }
  void Skip() override { ConnectSuccess(); }

 private:
  void ComposeImageShow();
  void Tint(int i, bool selected);
  Button* Terminal(int i) const;
  bool opened_ = false;
  bool succeeded_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
