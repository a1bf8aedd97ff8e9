#pragma once
// The mini-game panel host: at most one panel over the map. Opening runs
// while the screen is covered, builds the panel from its template under
// backGroundCanvas and uncovers the screen; the panel, when done, covers the
// screen and asks for HideGamePanel, which destroys it behind the mask and
// resumes the automatic-event search. A panel never destroys itself.
//
// It owns the open panel, the hint record offered while it is open and the
// panel's hold on the busy flag.
#include <string>

#include "content/Records.h"
#include "engine/scene/Node.h"
#include "ui/BusyAuthority.h"

namespace yh {

class StageManager;

class PanelHost {
 public:
  explicit PanelHost(StageManager& stage) : stage_(stage) {}
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  // --- scene (bound by the stage when it wakes)
  NodeRef backGroundCanvas;
  NodeRef TelevisionGame;  // the television panel, kept switched off in the scene

  // --- state
  NodeRef gamePanel;       // the open panel, or none
  int gamePanelTips = -1;  // hint to offer while a panel is open; -1 none

  // Opens the panel of a table row; false, with an error line, for a value
  // outside the table.
  bool SetGamePanel(GamePanel value);
  void HideGamePanel();
  // Destroys the panel and moves on to another map (the screen stays covered).
  void HideGamePanelAndMoveMap(int mapIndex, bool isCloseEye);
  // A panel that removed itself (the prologue's node) is no longer named.
  void Forget(const Node* panel);
  void HoldForPanel(bool busy);
  // Opens the panel of a table row (every setter of the stage ends here).
  void OpenGamePanel(int value);

 private:
  Node* CopyTelevisionPanel();

  StageManager& stage_;
  BusyHold panelBusy_{"panel"};
  std::string openPanelName_;  // the open panel's row name, for its hold
};

}  // namespace yh
