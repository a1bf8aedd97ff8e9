#pragma once
// A short notice over everything near the bottom of the screen ("广告正在加载"):
// it stays kSeconds, fades out and removes itself. Taps pass through it. A
// toast shown while others are up stacks above them instead of hiding them.
#include <string>

#include "engine/scene/Component.h"

namespace yh {

class Text;
class CanvasGroup;

class Toast : public Component {
 public:
  static constexpr float kSeconds = 1.6f;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr const char* kNodeName = "Toast";

  // Builds the toast under the root of `engine`; returns its node.
  static Node* Show(Engine& engine, const std::string& text);
  // The toasts now up, oldest first (tests and the stacking rule).
  static int CountShown(Engine& engine);

  void Update(float dt) override;

 private:
  float age_ = 0;
};

}  // namespace yh
