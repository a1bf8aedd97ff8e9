/*
 * Keeps a node swaying by chaining rotation shakes: each tween's completion calls Shake again, and
 * destroying the component kills the node's tweens.
 */
#include "story/ShakeObj.h"

#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"

namespace yh {

void ShakeObj::Start() { Shake(); }

void ShakeObj::Shake() {
  Node* node = GetNode();
  if (!node || IsDestroyed()) return;
  Tw::ShakeRotation(node, kShakeSeconds, kStrength, kVibrato, kRandomness, false)
      .SetLink(Life())
      .OnComplete([this] { Shake(); }, Life());
}

void ShakeObj::StopShake() {
  if (Node* node = GetNode()) Tw::Kill(node);
}

void ShakeObj::OnDestroy() { StopShake(); }

}  // namespace yh
