#pragma once
// Every message the game sends on the bus (yh::Bus::Instance()). The state is
// the lowest game layer that sends any, so all of them live here. Fields
// default to "none" and false: many senders fill in only what they need
// (the stage often sends ShowMask and HideMask with no callback).
#include <functional>
#include <string>

namespace yh {

// Cover the screen (fade, or closing eyelids when isCloseEye), then run callBack.
struct ShowMask {
  std::function<void()> callBack;
  bool isCloseEye = false;
};

// Uncover the screen (fade, or opening eyelids when isOpenEye), then run callBack.
struct HideMask {
  std::function<void()> callBack;
  bool isOpenEye = false;
};

// Show text over the mask, then run callBack.
struct ShowMaskText {
  std::string text;
  std::function<void()> callBack;
};

// A switch was written (sent on every write, also when the value is unchanged).
struct SetSwitchEvent {
  int index = 0;
};

// A variable was written. `value` is the operand of the write, not the stored
// result (an add of 2 to a variable holding 2 announces 2, not 4).
struct SetVariableEvent {
  int index = 0;
  int value = 0;
};

// The owned items changed; the item bar redraws every slot.
struct UpdateItemUI {};

// An item slot was tapped: the stage remembers the item in hand.
struct SelectItem {
  int itemIndex = 0;
};

// Every slot drops its highlight (sent before a SelectItem, and when the hand
// is cleared).
struct UnSelectItem {};

struct PlayPrologue {};
struct HidePrologue {};

// A map has been put on the stage (sent each time one is shown, also when the
// same map is shown again).
struct MapShown {
  int mapIndex = 0;
};

// The title screen is handing over to the game scene.
struct LoadDataFinish {};

// A warning toast over everything (the start-up layer shows it): the save
// lifecycle sends it when progress cannot be kept.
struct ShowWarning {
  std::string text;
};

// Changing-faces puzzle: a face button was pressed.
struct SelectFace {
  int faceIndex = 0;
};

// Calculator puzzle: a key was pressed.
struct CalculatorInput {
  int inputIndex = 0;
};

// The chess room's puzzle was skipped: every piece goes to its solved place.
struct OnSkipChessGame {};

}  // namespace yh
