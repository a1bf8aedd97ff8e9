#pragma once
// Point-in-polygon for tap areas drawn as outlines (a hidden object in a
// carpet's pattern, a leg of a drawn compass). Header only; no allocation.
//
// A point on the outline counts as inside: a finger that lands on the edge
// of a drawn shape meant it. The rule inside is even-odd, so a concave
// outline works as drawn and a self-crossing one leaves out what it winds
// round twice (a five-pointed star's middle). An outline that encloses nothing (fewer than three distinct corners,
// or every corner on one line) contains no point at all, not even its own
// corners: such an area is a content mistake and must not take taps.
//
// Outlines are in a node's own pivot space; test a tap at design point p
// with Contains(outline, node->WorldToLocal(p)).
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/core/Math.h"

namespace yh::polygon {

// Twice the signed area (positive when the corners run counter-clockwise).
inline float SignedArea2(std::span<const Vec2> poly) {
  const std::size_t n = poly.size();
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[(i + 1) % n];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(sum);
}

// Whether `p` lies on the segment a-b, within `tolerance` design pixels.
inline bool OnSegment(Vec2 a, Vec2 b, Vec2 p, float tolerance) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double px = p.x - a.x, py = p.y - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) return px * px + py * py <= static_cast<double>(tolerance) * tolerance;
  double t = (px * dx + py * dy) / len2;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double ex = px - t * dx, ey = py - t * dy;
  return ex * ex + ey * ey <= static_cast<double>(tolerance) * tolerance;
}

// Whether the outline encloses any area: some three of its corners do not
// lie on one line. (The signed area is no test: a bow tie's lobes cancel.)
inline bool Encloses(std::span<const Vec2> poly) {
  const std::size_t n = poly.size();
  std::size_t second = 1;
  while (second < n && poly[second] == poly[0]) ++second;
  if (second >= n) return false;
  const double dx = poly[second].x - poly[0].x, dy = poly[second].y - poly[0].y;
  const double len = std::sqrt(dx * dx + dy * dy);
  for (std::size_t i = second + 1; i < n; ++i) {
    const double cross = dx * (poly[i].y - poly[0].y) - dy * (poly[i].x - poly[0].x);
    if (std::fabs(cross) > 1e-6 * len) return true;  // a distance off the line
  }
  return false;
}

// Whether the outline `poly` (corners in order, closing edge implied)
// contains `p`; points within `edgeTolerance` of the outline count as in.
inline bool Contains(std::span<const Vec2> poly, Vec2 p, float edgeTolerance = 0.01f) {
  if (!Encloses(poly) || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  const std::size_t n = poly.size();
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    if (OnSegment(a, b, p, edgeTolerance)) return true;
    // Half-open in y, so a ray through a corner counts that corner once.
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = a.x + (static_cast<double>(p.y) - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace yh::polygon
