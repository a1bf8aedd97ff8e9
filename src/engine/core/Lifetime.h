#pragma once
// Lifetimes make "a callback ran on a dead object" impossible by construction.
// An owner holds a Lifetime; everything that calls back later (tweens, delayed
// calls, routines, bus handlers, ad callbacks) holds a LifeRef and checks it
// immediately before calling. Ending the lifetime (or destroying the owner)
// turns every LifeRef dead at once.
#include <memory>

namespace yh {

class LifeRef {
 public:
  LifeRef() = default;  // an unowned ref: Alive() is true until Bind is used
  bool Alive() const { return unowned_ || !token_.expired(); }
  bool IsOwned() const { return !unowned_; }

 private:
  friend class Lifetime;
  explicit LifeRef(std::weak_ptr<const bool> token) : token_(std::move(token)), unowned_(false) {}
  std::weak_ptr<const bool> token_;
  bool unowned_ = true;
};

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<const bool>(true)) {}
  // A copy is a new owner: it never shares the original's token.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() = default;

  LifeRef Ref() const { return token_ ? LifeRef(token_) : LifeRef(std::weak_ptr<const bool>()); }
  bool Alive() const { return token_ != nullptr; }
  // Ends the lifetime early (used when destruction is deferred to frame end).
  void End() { token_.reset(); }

 private:
  std::shared_ptr<const bool> token_;
};

}  // namespace yh
