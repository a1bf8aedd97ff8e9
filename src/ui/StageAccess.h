#pragma once
// The stage's access point: the few things the player interface (and the
// panels and story above it) read from or ask of the stage, declared here,
// below the stage, and implemented by the stage, which installs itself while
// it lives. The busy authority is reached only through it.
//
// Each call is a no-op (not busy, no hint, nothing in hand) while no stage
// is running, so panels and the mask work on their own in tests and tools.
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace yh {

class BusyAuthority;
class Button;
struct TipsData;

class StageAccess {
 public:
  virtual ~StageAccess() = default;
  virtual BusyAuthority& Busy() = 0;
  // The hint record of the open mini-game panel; -1: none.
  virtual int GamePanelTips() const = 0;
  virtual int HeldItem() const = 0;  // SelectItemIndex: -1, nothing in hand
  virtual void UnSelectItem() = 0;          // every slot hears UnSelectItem
  virtual void ShowText(int dialogGroup) = 0;
  virtual void SetTargetTips(std::shared_ptr<const TipsData> tips) = 0;
  virtual Button* BackgroundButton() = 0;  // the map's background button
  // The open panel's hold on the busy flag, kept by the panel host: the
  // panels and their pieces take it while they animate or talk.
  virtual void HoldForPanel(bool busy) = 0;
  // Asks the stage's saver for a write at the end of the frame (ui/Saver.h).
  virtual void RequestSave(const std::string& who) = 0;
};

namespace stage_access {
// Installs the running stage (nullptr: none); `life` is the stage's, so a
// destroyed stage reads as none.
void Install(StageAccess* stage, LifeRef life);
StageAccess* Current();

// The running stage's busy authority, or nullptr.
BusyAuthority* Authority();
bool Busy();
// The holder's name while busy, else "".
std::string BusyHolder();
// Ends the busy time, for a step whose owner is gone: the player must not
// be left locked out.
void EndBusy();
int GamePanelTips();    // -1: none
int SelectItemIndex();  // -1: nothing in hand
void UnSelectItem();    // without a stage the slots still hear UnSelectItem
void ShowText(int dialogGroup);
void SetTargetTips(std::shared_ptr<const TipsData> tips);
Button* BackgroundButton();  // or nullptr
// The one way to save: through the running stage's saver, coalesced to one
// write at the end of the frame; written at once while no stage runs.
void RequestSave(const std::string& who);
}  // namespace stage_access

}  // namespace yh
