#pragma once
// The shadow overlay of the UI root: while it is shown, a dark spot flickers
// at a random place, size and angle inside it every 4 seconds. Its first
// child is the spot image.
#include "engine/scene/Component.h"

namespace yh {

class BlackPointPanel : public Component {
 public:
  static constexpr float kInterval = 4.0f;  // seconds between spots
  float startTime = 0;                      // seconds since the last spot

  void Update(float dt) override;
  // Places the spot and flickers it (0.15 s to alpha 0.6, 0.15 s back to 0).
  void PlaceSpot();
};

}  // namespace yh
