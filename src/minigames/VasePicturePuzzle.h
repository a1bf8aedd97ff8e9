#pragma once
// The side hall's pile of shards: seven fragments of a white vase, dragged
// one by one onto their outlines. A fragment let go within 25 design pixels
// of its own outline snaps into it. The first snap starts a 20-second count;
// when it runs out the fragments scatter again. All seven in place give the
// whole vase (233), which the hall of vases lacks.
//
// Each opening of the puzzle scatters the fragments over their own start
// places in a new order; only the finished vase (510) is saved.
#include <utility>
#include <vector>

#include "minigames/PanelBase.h"

namespace yh {

class Button;
class Image;
class SelfTimer;
class Text;
struct PointerEvent;

class PicturePuzzleGame : public PanelBase {
 public:
  static constexpr int kSwitchDone = 510;
  static constexpr int kItemVase = 233;
  static constexpr int kDialogDoor = 1101;
  static constexpr int kDialogTimeOver = 1104;
  static constexpr int kFragments = 7;
  static constexpr float kSnap = 25.0f;
  static constexpr float kSeconds = 20.0f;

  Button* doorBtn = nullptr;
  Button* fragmentsBtn = nullptr;
  Node* vase = nullptr;
  Image* buttom = nullptr;
  Node* fragmentsPosition = nullptr;
  Node* vaseFragments = nullptr;
  Text* timeCount = nullptr;
  Node* adMask = nullptr;
  std::vector<Vec2> vaseFragmentsList;
  std::vector<Vec2> vaseFragmentsList2;
  std::vector<Vec2> vaseFragmentsList3;
  SelfTimer* selfTimer = nullptr;
  int num = -1;
  int completeCount = 0;

  void AwakePanel() override;
  void OnDestroy() override;
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEndDrag(const PointerEvent& ev) override;

  void RandomPosition();
  void GameStart();
  void StartTimer();
  void TimeOver();
  void TimeUpdate(float elapsed);
  void DragComplete();
  void OnExit();

  Node* Fragment(int i) const;
  Node* Outline(int i) const;
  bool Completing() const { return completing_; }

 private:
  // The exit is the panel's own: from the puzzle back to the room, from the
  // room out at once.
  Controls PanelControls() const override { return {.exit = nullptr, .skip = true}; }
  // Offered while the puzzle is open and the vase not yet whole.
  bool SkipOffered() const override;
  void Skip() override;
  void StopTimer();
  void StopOwnTweens();
  bool completing_ = false;
  std::vector<std::pair<Button*, int>> bindings_;
};

}  // namespace yh
