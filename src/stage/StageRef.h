#pragma once
// A pointer to a component that learns when the component is destroyed: the
// stage's handles on panels, small maps and event objects go through it, so
// an object destroyed by someone else is simply "none" afterwards.
#include "engine/core/Lifetime.h"

namespace yh {

template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(T* c) : ptr_(c), life_(c ? c->Life() : LifeRef()) {}  // NOLINT implicit
  T* Get() const { return ptr_ && life_.Alive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = CompRef(); }

 private:
  T* ptr_ = nullptr;
  LifeRef life_;
};

}  // namespace yh
