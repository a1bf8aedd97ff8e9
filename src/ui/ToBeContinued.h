#pragma once
// The card shown when the story leads where no content is yet (a map with no
// record: the next chapter before it is written). It says so, and a tap or a
// few seconds take the player back to the title through the ordinary
// start-up load, so nobody is left on an empty map with nothing to tap.
#include "engine/scene/Component.h"

namespace yh {

class Engine;

class ToBeContinued : public Component {
 public:
  static constexpr const char* kNodeName = "ToBeContinued";
  static constexpr float kSeconds = 4.0f;
  static constexpr const char* kTitle = "未完待续";
  static constexpr const char* kLine = "河还在流。下一章，很快就来。";

  // Builds the card over everything under the root of `engine` (once: a
  // card already up is returned as it is).
  static Node* Show(Engine& engine);

  void Update(float dt) override;
  void Leave();

 private:
  float age_ = 0;
  bool left_ = false;
};

}  // namespace yh
