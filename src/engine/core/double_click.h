#pragma once

#include <limits>
#include <utility>

#include "engine/core/frame_time.h"

namespace kastrell {

/// Tells the second of two quick clicks from the first.
class DoubleClick {
 public:
  /// Notes a click. True when the one before it came within the time limit.
  bool Click() {
    const double now = FrameTime::Now();
    return now - std::exchange(lastClickTime, now) <= doubleClickTimeLimit + rounding;
  }

 private:
  static constexpr double doubleClickTimeLimit = 0.25;
  static constexpr double rounding = 1e-6;  ///< Frame steps are floats and do not sum exactly.

  double lastClickTime = -std::numeric_limits<double>::infinity();
};

}  // namespace kastrell
