#pragma once
// Stops the tweens of one panel's own nodes (and their widgets), and no
// others: a panel that leaves in mid-move must not cut short the mask's fade
// or another part of the game still moving.
#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"

namespace yh {

inline int KillPanelTweens(const Node* root) {
  if (!root) return 0;
  int killed = Tw::Kill(root);
  for (const auto& child : root->Children()) killed += KillPanelTweens(child.get());
  return killed;
}

}  // namespace yh
