#pragma once

#include "engine/core/vectors.h"

namespace kastrell {

/// An upright rectangle. Everywhere in the engine y grows upwards, so `min` is its lower left.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }

  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Including(const Rect& other) const { return Including(other.min).Including(other.max); }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  /// The smallest upright rectangle around this one after `matrix` has moved it.
  Rect Transformed(const Mat4& matrix) const {
    const Vec2 size = Size();
    return Around(matrix * Vec4(Center(), 0, 1),
                  glm::abs(Vec2(matrix[0]) * size.x) + glm::abs(Vec2(matrix[1]) * size.y));
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace kastrell
