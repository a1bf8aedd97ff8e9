#pragma once
// <coroutine>, where the standard library has it. The web build's library
// (an older libc++) has the same machinery only as <experimental/coroutine>;
// this brings its names into std so the engine's routines read the same on
// both.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
