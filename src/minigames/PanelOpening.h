#pragma once
// For a panel that starts a sequence by itself when it opens (a reading, a
// play, a scene): the host opens it behind the mask and the mask, once it
// has faded, ends the busy time whoever took it last. A sequence started in
// Awake would lose its hold there and hand the panel's controls to the
// player in the middle of it; it waits for the opening to be over instead,
// then takes the busy flag.
#include "engine/time/Routine.h"

namespace yh {

// The screen is uncovered and nothing holds the busy flag.
bool PanelOpened();
// co_await WaitForOpening(): resumes once PanelOpened() holds, never in the
// frame the panel was made (the host uncovers the screen after creating it,
// even when nothing covered it).
Routine WaitForOpening();

}  // namespace yh
