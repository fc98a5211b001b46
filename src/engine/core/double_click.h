#pragma once

#include <limits>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/core/vectors.h"

namespace kastrell {

/// Tells the second of two quick clicks from the first.
class DoubleClick {
 public:
  /// Notes a click. True when the one before it came within the time limit.
  bool Click() {
    const double now = FrameTime::Now();
    return now - std::exchange(lastClickTime, now) <= doubleClickTimeLimit + rounding;
  }
  /// The same, and the one before it also landed within a few pixels of `position`.
  bool Click(Vec2 position) {
    const bool isNear = glm::distance(std::exchange(lastPosition, position), position) <= reach;
    return Click() && isNear;
  }

 private:
  static constexpr double doubleClickTimeLimit = 0.25;
  static constexpr double rounding = 1e-6;  ///< Frame steps are floats and do not sum exactly.

  static constexpr float reach = 8;  ///< Pixels that a steady hand drifts between two clicks.

  double lastClickTime = -std::numeric_limits<double>::infinity();
  Vec2 lastPosition{std::numeric_limits<float>::infinity()};
};

}  // namespace kastrell
