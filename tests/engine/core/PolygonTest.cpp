// The tap-area test of drawn outlines: inside, outside, on the outline, the
// rays through corners that trip naive crossing counts, concave and
// self-crossing outlines, and outlines that enclose nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Polygon.h"

namespace yh {
namespace {

using Poly = std::vector<Vec2>;

const Poly kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// A "C" opening to the right: the notch (40..100 x 30..70) is outside.
const Poly kNotched = {{0, 0}, {100, 0}, {100, 30}, {40, 30}, {40, 70}, {100, 70}, {100, 100}, {0, 100}};
// An arrow head pointing up with a deep V cut from below (concave at (50, 40)).
const Poly kChevron = {{0, 0}, {50, 100}, {100, 0}, {50, 40}};
// A bow tie: the two lobes are inside, the crossing point is on the outline.
const Poly kBowTie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
// The same square with its corners running clockwise.
const Poly kSquareCw = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

struct Case {
  const char* what;
  const Poly* poly;
  Vec2 p;
  bool inside;
};

TEST(Polygon, ContainsInsideOutsideAndOnTheOutline) {
  const Case cases[] = {
      {"square centre", &kSquare, {50, 50}, true},
      {"square, clockwise corners", &kSquareCw, {50, 50}, true},
      {"left of the square", &kSquare, {-1, 50}, false},
      {"above the square", &kSquare, {50, 100.5f}, false},
      {"far away", &kSquare, {1e6f, -1e6f}, false},
      {"on the bottom edge", &kSquare, {50, 0}, true},
      {"on the right edge", &kSquare, {100, 37}, true},
      {"on the closing edge", &kSquare, {0, 63}, true},
      {"a corner", &kSquare, {100, 100}, true},
      {"just outside a corner", &kSquare, {100.1f, 100.1f}, false},
      // A ray from these points runs exactly through corners of the outline.
      {"level with the top corners, outside", &kSquare, {-10, 100}, false},
      {"level with a notch corner, inside", &kNotched, {20, 30}, true},
      {"level with a notch corner, in the notch", &kNotched, {70, 30}, true},  // on the edge
      {"in the notch", &kNotched, {70, 50}, false},
      {"level with the notch's mouth, outside right", &kNotched, {120, 70}, false},
      {"the notched shape's spine", &kNotched, {20, 50}, true},
      {"the notched shape's lower arm", &kNotched, {90, 15}, true},
      {"chevron's left wing", &kChevron, {30, 30}, true},
      {"inside the chevron's cut", &kChevron, {50, 20}, false},
      {"the chevron's inner corner", &kChevron, {50, 40}, true},
      {"the chevron's tip", &kChevron, {50, 100}, true},
      {"level with the chevron's base, between the feet", &kChevron, {50, 0}, false},
      {"bow tie's left lobe", &kBowTie, {10, 50}, true},
      {"bow tie's right lobe", &kBowTie, {90, 50}, true},
      {"bow tie's upper gap", &kBowTie, {50, 90}, false},
      {"bow tie's crossing", &kBowTie, {50, 50}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(polygon::Contains(*c.poly, c.p), c.inside) << c.what << " (" << c.p.x << ", " << c.p.y << ")";
}

TEST(Polygon, AnOutlineThatEnclosesNothingTakesNoTap) {
  const Poly none;
  const Poly point = {{5, 5}};
  const Poly segment = {{0, 0}, {100, 0}};
  const Poly collinear = {{0, 0}, {50, 0}, {100, 0}};
  const Poly repeated = {{10, 10}, {10, 10}, {10, 10}, {10, 10}};
  const Poly backAndForth = {{0, 0}, {100, 100}, {0, 0}};
  for (const Poly* p : {&none, &point, &segment, &collinear, &repeated, &backAndForth}) {
    EXPECT_FALSE(polygon::Encloses(*p)) << p->size() << " corners";
    for (Vec2 q : std::vector<Vec2>{{0, 0}, {5, 5}, {10, 10}, {50, 0}, {50, 50}})
      EXPECT_FALSE(polygon::Contains(*p, q)) << p->size() << " corners at (" << q.x << ", " << q.y << ")";
  }
}

TEST(Polygon, RepeatedCornersAndAWideToleranceBehave) {
  // A corner written twice (a common slip in hand-made outlines) changes nothing.
  const Poly doubled = {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  EXPECT_TRUE(polygon::Encloses(doubled));
  EXPECT_TRUE(polygon::Contains(doubled, {50, 50}));
  EXPECT_TRUE(polygon::Contains(doubled, {100, 50}));
  EXPECT_FALSE(polygon::Contains(doubled, {150, 50}));
  // A tolerance widens the outline outwards only by that much.
  EXPECT_TRUE(polygon::Contains(kSquare, {104, 50}, 5));
  EXPECT_FALSE(polygon::Contains(kSquare, {106, 50}, 5));
}

TEST(Polygon, ANonFinitePointIsOutside) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(polygon::Contains(kSquare, {nan, 50}));
  EXPECT_FALSE(polygon::Contains(kSquare, {50, nan}));
  EXPECT_FALSE(polygon::Contains(kSquare, {-inf, 50}));
}

TEST(Polygon, SignedAreaFollowsTheCornerOrder) {
  EXPECT_FLOAT_EQ(polygon::SignedArea2(kSquare), 20000);
  EXPECT_FLOAT_EQ(polygon::SignedArea2(kSquareCw), -20000);
  EXPECT_FLOAT_EQ(polygon::SignedArea2(kNotched), 2 * (10000 - 60 * 40));
}

}  // namespace
}  // namespace yh
