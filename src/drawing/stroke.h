#pragma once

#include <cstdint>

#include "engine/core/vectors.h"

namespace kastrell {

/// Follows the primary button from a press on the canvas to its release, wherever that falls. A
/// second finger makes it a pinch, which is no stroke.
class Stroke {
 public:
  /// Dropped: a second finger came down, and the stroke is to leave nothing behind.
  enum class Phase : std::uint8_t { None, Pressed, Held, Released, Dropped };

  /// Call once a frame.
  Phase Advance();
  bool IsUnderWay() const { return isUnderWay; }

  /// The pointer's place in the world, at z = 0.
  static Vec3 Pointer();

 private:
  bool isUnderWay = false;
};

}  // namespace kastrell
