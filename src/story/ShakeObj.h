#pragma once
// A leaf by the river: it sways for as long as it exists, by restarting a
// five-second rotation shake each time the last one ends. The shake is tied
// to the leaf's lifetime, so a destroyed leaf never restarts it.
#include "engine/scene/Component.h"

namespace yh {

class ShakeObj : public Component {
 public:
  static constexpr float kShakeSeconds = 5;
  static constexpr float kStrength = 10;    // degrees
  static constexpr int kVibrato = 1;
  static constexpr float kRandomness = 45;  // degrees

  void Start() override;
  void OnDestroy() override;

  // Starts one shake; its end starts the next.
  void Shake();
  // Stops the swaying (the leaf keeps its current angle).
  void StopShake();
};

}  // namespace yh
