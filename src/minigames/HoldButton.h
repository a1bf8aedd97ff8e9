#pragma once
// A control that is held rather than tapped: it reports the press and the
// release separately (the safe dial's turn buttons). A release is reported
// only for a press this control took, wherever the finger lifts.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace yh {

class HoldButton : public Component {
 public:
  bool interactable = true;

  int AddPressListener(std::function<void()> fn);
  int AddReleaseListener(std::function<void()> fn);
  void RemoveListener(int id);
  bool IsHeld() const { return held_; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  bool HandlesClick() const override { return true; }

 private:
  struct Entry {
    int id;
    bool press;
    std::function<void()> fn;
  };
  void Run(bool press);
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  bool held_ = false;
};

}  // namespace yh
