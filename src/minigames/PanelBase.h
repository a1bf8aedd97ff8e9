#pragma once
// The base every mini-game panel builds on: the standard close (busy, the
// phone button allowed back, cover the screen, then the stage destroys the
// panel and searches again), the item in hand, hint-page unlocks, and the
// paid skip through the shared dialog "SkipObj".
//
// Every callback that comes back later (the mask, the video reward, a
// dialogue's end) goes through Guard(): once the stage has destroyed the
// panel it runs nothing. A panel never destroys itself.
#include <functional>

#include "engine/scene/Component.h"

namespace yh {

class Button;
struct TargetTipsData;

class PanelBase : public Component {
 public:
  // The game-wide busy flag, through the stage's access point; a panel (or
  // a piece of one) takes it through the panel host's hold.
  static bool Busy();
  static void SetBusy(bool busy);

  // The standard close; refused (false) while busy. `beforeHide` runs once
  // the screen is covered, just before the stage closes the panel.
  bool ClosePanel(std::function<void()> beforeHide = {});
  // The same, continuing on another map (the screen stays covered).
  bool ClosePanelAndMoveMap(int mapIndex, bool isCloseEye, std::function<void()> beforeHide = {});

  // The item in hand, -1 for none.
  static int HandItem();
  // Whether `item` is in hand; if so the hand is emptied.
  static bool TakeHandItem(int item);
  static void UnlockTips(const TargetTipsData& page);
  // The hint record the hint book offers while this panel is open, for a
  // panel that chooses it itself once it is ready.
  static void SetOwnTips(int record);
  // Uses up an item whose finding the panel knows by a switch: from the bag
  // or, when the player has put it into one of the nesting dolls, from that
  // doll (the dolls take any item and keep it outside the bag).
  static void UseUpItem(int item);

  // The skip dialog: "SkipObj" inside `container` (hidden); confirm asks for
  // a video and, once watched, runs `onSkip`; cancel hides the container.
  bool SetUpSkip(Node* container, std::function<void()> onSkip);
  // The panel's skip button: shows the dialog unless busy or moving.
  void ShowSkip();
  void HideSkip();
  void OnConfirmSkip();
  // Panels with an animated move in progress refuse the skip dialog.
  virtual bool IsMoving() const { return false; }

  // Shows a dialogue group through the stage; onEnd runs while the panel lives.
  void ShowDialog(int group, std::function<void()> onEnd);
  std::function<void()> Guard(std::function<void()> fn) const;

  void OnDestroy() override;

 protected:
  Node* skipObj = nullptr;   // the container
  Node* skipItem = nullptr;  // the dialog inside it
  Button* confirmSkip = nullptr;
  Button* cancelSkip = nullptr;

 private:
  bool Cover(std::function<void()> then);
  std::function<void()> onSkip_;
  int confirmId_ = 0;
  int cancelId_ = 0;
};

}  // namespace yh
