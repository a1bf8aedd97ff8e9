/*
 * Delivers typed messages to registered handlers in subscription order. The handler lists hold the
 * lasting strong references to entries, while a Subscription and an entry's link back to the bus
 * state are weak, so neither side keeps the other alive. Sending walks a copy of one type's list
 * and rechecks each entry just before calling it.
 */
#include "engine/bus/Bus.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace yh {

struct Subscription::Impl {
  std::function<void(const void*)> fn;
  LifeRef owner;
  bool active = true;
  std::weak_ptr<Bus::State> bus;
  std::type_index type{typeid(void)};
};

struct Bus::State {
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<Subscription::Impl>>> handlers;
  void Remove(const std::shared_ptr<Subscription::Impl>& e) {
    auto it = handlers.find(e->type);
    if (it == handlers.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
  }
};

Subscription::Subscription(Subscription&& o) noexcept : entry_(std::move(o.entry_)) { o.entry_.reset(); }
Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // Drops the old handler first; entry_ is only a weak reference, so overwriting it would leave
    // that handler registered.
    Reset();
    entry_ = std::move(o.entry_);
    o.entry_.reset();
  }
  return *this;
}
void Subscription::Reset() {
  if (auto e = entry_.lock()) {
    // Clearing the flag stops a delivery already under way, whose snapshot still holds this entry
    // after Remove erases it.
    e->active = false;
    if (auto bus = e->bus.lock()) bus->Remove(e);
  }
  entry_.reset();
}
bool Subscription::Active() const {
  auto e = entry_.lock();
  return e && e->active;
}

Bus::Bus() : state_(std::make_shared<State>()) {}
Bus::~Bus() = default;

Bus& Bus::Instance() {
  static Bus bus;
  return bus;
}

Subscription Bus::SubscribeRaw(std::type_index type, std::function<void(const void*)> fn, LifeRef owner) {
  auto e = std::make_shared<Subscription::Impl>();
  e->fn = std::move(fn);
  e->owner = std::move(owner);
  e->bus = state_;
  e->type = type;
  state_->handlers[type].push_back(e);
  Subscription s;
  s.entry_ = e;
  return s;
}

void Bus::SendRaw(std::type_index type, const void* message) {
  auto it = state_->handlers.find(type);
  if (it == state_->handlers.end() || it->second.empty()) return;
  // Snapshot: handlers may change the list while we deliver.
  auto snapshot = it->second;
  for (auto& e : snapshot) {
    // Checked per entry, since an earlier handler in this snapshot may have unsubscribed this one
    // or ended its owner.
    if (!e->active || !e->owner.Alive()) continue;
    e->fn(message);
  }
}

int Bus::HandlerCountRaw(std::type_index type) const {
  auto it = state_->handlers.find(type);
  if (it == state_->handlers.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const auto& e) { return e->active && e->owner.Alive(); }));
}

void Bus::Clear() {
  for (auto& [t, v] : state_->handlers)
    for (auto& e : v) e->active = false;
  state_->handlers.clear();
}

}  // namespace yh
