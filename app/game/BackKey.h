#pragma once
// The back key (Escape on a keyboard, the phone's back button): it taps the
// topmost close button the player can see (an item's details, the settings,
// the phone, a small map, a puzzle panel or its sub-view, a skip offer, the
// title's dialogs), so it does exactly what that button does and refuses
// what it refuses. On the title, with nothing to close, it asks before
// quitting.
#include <string>

namespace yh {

class Engine;
class Node;

namespace back_key {

inline constexpr const char* kQuitDialog = "QuitConfirm";
inline constexpr const char* kQuitText = "要离开幽河吗？";

// Handles one press of the back key; true when it did something.
bool Press(Engine& engine);

// The close button the back key would tap now, or nullptr.
Node* Target(Engine& engine);

}  // namespace back_key
}  // namespace yh
