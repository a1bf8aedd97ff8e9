#pragma once
// The base every mini-game panel builds on: its exit and paid-skip buttons,
// the standard close (busy, the phone button allowed back, cover the screen,
// then the stage destroys the panel and searches again), the item in hand,
// hint-page unlocks.
//
// The base wires the panel's standard buttons itself, in its Awake (which a
// unit does not override: its own set-up is AwakePanel, run after the
// wiring). The exit ("ExitBtn" unless Controls names another) leaves through
// Leave(); a panel with a paid skip ("SkipBtn", its dialog "SkipObj" put into
// "SkipContainer") fills in SkipOffered() and Skip(). The skip rules hold for
// every panel: the dialog opens only while the skip is offered and nothing is
// busy or moving, the video's reward runs Skip() at most once an opening and
// only if it is still offered, and the button shows exactly while it is
// offered (RefreshSkip() after the state SkipOffered() reads has changed).
// A panel's Skip() takes the busy hold before it lets anything else run, so
// a skip paid for is not lost by leaving halfway.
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
  // What the base wires: the exit button's path (nullptr: the panel has no
  // exit, it closes itself) and whether the panel has a paid skip.
  struct Controls {
    const char* exit = "ExitBtn";
    bool skip = false;
  };

  Button* exitBtn = nullptr;
  Button* skipBtn = nullptr;  // with a skip; its dialog's container is skipObj

  void Awake() final;

  // The game-wide busy flag, through the stage's access point; a panel (or
  // a piece of one) takes it through the panel host's hold.
  static bool Busy();
  static void SetBusy(bool busy);

  // The exit button's tap (and a panel's own way out): refused (false) while
  // busy or when BeforeLeave() says to stay; otherwise the standard close.
  bool Leave();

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
  // a video and, once watched, runs `onSkip` (by the rules above); cancel
  // hides the container. The base calls it for a panel whose Controls ask
  // for a skip, with Skip().
  bool SetUpSkip(Node* container, std::function<void()> onSkip);
  // The skip button's tap: shows the dialog unless busy or moving, the skip
  // is spent or not offered now.
  void ShowSkip();
  void HideSkip();
  // The dialog's confirm: asks for the video, refused while busy.
  void OnConfirmSkip();
  // The video's reward: the skip, if it is still offered and not yet spent.
  void OnSkipRewarded();
  // The skip button shows exactly while the skip is offered.
  void RefreshSkip();
  // Panels with an animated move in progress refuse the skip dialog.
  virtual bool IsMoving() const { return false; }

  // Shows a dialogue group through the stage; onEnd runs while the panel lives.
  void ShowDialog(int group, std::function<void()> onEnd);
  std::function<void()> Guard(std::function<void()> fn) const;

  void OnDestroy() override;

 protected:
  // --- what a unit fills in ---
  // The panel's own set-up, after the base has wired its buttons.
  virtual void AwakePanel() {}
  virtual Controls PanelControls() const { return {}; }
  // Runs on the way out, not while busy: what leaving does before the close
  // (particles off), or false to stay (a face in the way; a close-up put
  // away instead, which the same exit button closes first).
  virtual bool BeforeLeave() { return true; }
  // Runs once leaving has covered the screen, just before the stage closes
  // the panel (the map's music back).
  virtual void WhileLeaving() {}
  // Whether the paid skip is offered now: only when skipping cannot strand
  // an item or a step. And what the watched skip does.
  virtual bool SkipOffered() const { return false; }
  virtual void Skip() {}

  Node* skipObj = nullptr;   // the container
  Node* skipItem = nullptr;  // the dialog inside it
  Button* confirmSkip = nullptr;
  Button* cancelSkip = nullptr;

 private:
  bool Cover(std::function<void()> then);
  std::function<void()> onSkip_;
  bool skipSpent_ = false;  // this opening's skip has been bought
  int confirmId_ = 0;
  int cancelId_ = 0;
  int exitId_ = 0;
  int skipId_ = 0;
};

}  // namespace yh
