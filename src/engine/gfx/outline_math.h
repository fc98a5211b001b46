#pragma once

#include <algorithm>
#include <numbers>

#include "engine/core/vectors.h"

// Edges are smoothed by a fringe of triangles, one pixel wide, that fades to nothing. Unlike
// multisampling or distance fields, that costs nothing for the pixels inside a shape.
namespace kastrell {

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A quarter turn anticlockwise.
inline Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// False for pixels that are not finite, or so far away that lengths would overflow.
inline bool IsDrawable(Vec2 pixel) { return std::abs(pixel.x) < 1e9f && std::abs(pixel.y) < 1e9f; }

/// How many straight pieces make a quarter circle of that many pixels look round.
inline int QuarterCircleSteps(float radius) {
  return static_cast<int>(std::clamp(std::ceil(1.6f * std::sqrt(radius)), 1.f, 32.f));
}

/// The direction after `step` of a quarter circle's `steps`, starting at +x.
inline Vec2 ArcDirection(int step, int steps) {
  const float angle =
      std::numbers::pi_v<float> / 2 * static_cast<float>(step) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace kastrell
