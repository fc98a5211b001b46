#pragma once

#include <cstdint>

#include "engine/core/vectors.h"

namespace kastrell {

/// Follows the primary button from a press on the canvas to its release, wherever that falls.
class Stroke {
 public:
  enum class Phase : std::uint8_t { None, Pressed, Held, Released };

  /// Call once a frame.
  Phase Advance();
  bool IsUnderWay() const { return isUnderWay; }

  /// The pointer's place in the world, at z = 0.
  static Vec3 Pointer();

 private:
  bool isUnderWay = false;
};

}  // namespace kastrell
