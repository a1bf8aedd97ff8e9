#include "minigames/HoldButton.h"

namespace yh {

int HoldButton::AddPressListener(std::function<void()> fn) {
  listeners_.push_back({nextId_, true, std::move(fn)});
  return nextId_++;
}

int HoldButton::AddReleaseListener(std::function<void()> fn) {
  listeners_.push_back({nextId_, false, std::move(fn)});
  return nextId_++;
}

void HoldButton::RemoveListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->id == id) {
      listeners_.erase(it);
      return;
    }
}

void HoldButton::Run(bool press) {
  // A listener may remove listeners or destroy the panel: run a copy and stop
  // once this control is gone.
  LifeRef life = Life();
  auto copy = listeners_;
  for (auto& e : copy) {
    if (!life.Alive()) return;
    if (e.press == press && e.fn) e.fn();
  }
}

void HoldButton::OnPointerDown(const PointerEvent&) {
  if (!interactable || held_) return;
  held_ = true;
  Run(true);
}

void HoldButton::OnPointerUp(const PointerEvent&) {
  if (!held_) return;
  held_ = false;
  Run(false);
}

}  // namespace yh
