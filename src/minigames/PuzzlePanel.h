#pragma once
// What every puzzle panel of the cupboard and the temple does the same way:
// the game-wide busy flag, the house close (busy, phone button allowed back,
// mask, then the stage destroys the panel), the shared skip dialog "SkipObj"
// inside the panel's own container, the rewarded video that pays for a
// skip, sound effects and dialogue groups.
//
// Callbacks that come back later (the video's reward, the dialogue's end)
// are tied to the panel's lifetime: once the stage has destroyed the panel
// they run nothing.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace yh {

class Button;
class Node;

class PuzzlePanel : public Component {
 public:
  // StageManager.autoEventRunning.
  static bool Busy();
  static void SetBusy(bool busy);

  // Ignored while busy; otherwise busy, allowShowPhoneBtn, ShowMask whose
  // callback asks the stage to close the panel.
  void ClosePanel();
  // Instantiates "SkipObj" under `container` and connects its confirmSkip
  // and cancelSkip buttons; both are disconnected when the panel goes.
  void CreateSkipDialog(Node* container, std::function<void()> onConfirm, std::function<void()> onCancel);
  // The rewarded-ad gate: onWatched runs once the reward is confirmed and
  // only while this panel lives.
  void AskVideo(std::function<void()> onWatched);
  void PlayEffect(const std::string& name);
  // Shows a dialogue group through the stage; onEnd runs when it ends, only
  // while this panel lives. Without a stage onEnd runs at once.
  void ShowDialog(int group, std::function<void()> onEnd);

  void OnDestroy() override;

 private:
  Button* confirmSkip_ = nullptr;
  Button* cancelSkip_ = nullptr;
  int confirmId_ = 0;
  int cancelId_ = 0;
};

}  // namespace yh
