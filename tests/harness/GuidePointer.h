/*
 * Works out the world-space boxes of two nodes and compares them. The result is a gtest assertion
 * whose failure text carries both boxes, so a test can wrap the call in EXPECT_TRUE and read the
 * numbers.
 */
#pragma once
// The guide's arrow must touch what it teaches: on screen, centred on the
// target across, its tip on the target's top edge (or bottom edge, when it
// points up from below).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"

namespace yh::test {

struct WorldBox {
  float left, right, bottom, top;
};

// Transforms two opposite corners and sorts them again, because a turn of 90 or -90 degrees swaps
// which one is left or lower. The box is exact at quarter turns only, which is how the pointer
// stands when it passes.
inline WorldBox BoxOf(const Node& n) {
  const Rect r = n.LocalRect();
  const Affine t = n.WorldTransform();
  const Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

inline ::testing::AssertionResult PointsAt(const Node* pointer, const Node* target) {
  if (!pointer || !target) return ::testing::AssertionFailure() << "no pointer or no target";
  const WorldBox p = BoxOf(*pointer), t = BoxOf(*target);
  const float px = (p.left + p.right) / 2, tx = (t.left + t.right) / 2;
  auto where = [&] {
    return ::testing::Message() << "pointer [" << p.left << ", " << p.right << "] x [" << p.bottom << ", " << p.top
                                << "], target [" << t.left << ", " << t.right << "] x [" << t.bottom << ", "
                                << t.top << "]";
  };
  // World coordinates have their origin mid-screen, so the limits describe an area 720 wide and
  // 1600 high.
  if (p.left < -360 || p.right > 360 || p.bottom < -800 || p.top > 800)
    return ::testing::AssertionFailure() << "the pointer is off the screen: " << where();
  if (std::abs(px - tx) > 2) return ::testing::AssertionFailure() << "the pointer is beside its target: " << where();
  // Angles are compared unwrapped: -90 passes, 270 does not.
  const bool above = std::abs(p.bottom - t.top) <= 8 && std::abs(pointer->rotation + 90) < 0.5f;
  const bool below = std::abs(p.top - t.bottom) <= 8 && std::abs(pointer->rotation - 90) < 0.5f;
  if (!above && !below)
    return ::testing::AssertionFailure() << "the pointer's tip is not on its target: " << where()
                                         << ", rotation " << pointer->rotation;
  return ::testing::AssertionSuccess();
}

}  // namespace yh::test
