#pragma once
// Typed publish/subscribe. Sending runs every handler registered for the
// message's type, synchronously, before Send returns; a type nobody listens to
// is dropped. Handlers may subscribe, unsubscribe or destroy things while a
// message is being delivered: a handler removed during a send is not called
// afterwards, a handler added during a send first hears the next message.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Lifetime.h"

namespace yh {

class Bus;

// Unsubscribes when destroyed or reset. Movable, not copyable. Outliving the
// bus is harmless.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& o) noexcept;
  Subscription& operator=(Subscription&& o) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset();
  bool Active() const;

 private:
  friend class Bus;
  struct Impl;
  std::weak_ptr<Impl> entry_;
};

class Bus {
 public:
  struct State;  // opaque
  Bus();
  ~Bus();
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // The game's bus.
  static Bus& Instance();

  // `owner` (optional) guards the handler: once it is dead the handler is
  // skipped even if the Subscription was leaked.
  template <class T>
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler, LifeRef owner = {}) {
    return SubscribeRaw(std::type_index(typeid(T)),
                        [h = std::move(handler)](const void* m) { h(*static_cast<const T*>(m)); },
                        std::move(owner));
  }

  template <class T>
  void Send(const T& message) {
    SendRaw(std::type_index(typeid(T)), &message);
  }

  template <class T>
  int HandlerCount() const {
    return HandlerCountRaw(std::type_index(typeid(T)));
  }

  // Drops every handler (used between games in one process).
  void Clear();

 private:
  Subscription SubscribeRaw(std::type_index type, std::function<void(const void*)> fn, LifeRef owner);
  void SendRaw(std::type_index type, const void* message);
  int HandlerCountRaw(std::type_index type) const;

  std::shared_ptr<State> state_;
};

}  // namespace yh
