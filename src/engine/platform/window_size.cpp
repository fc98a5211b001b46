#include "engine/platform/window_size.h"

#include <algorithm>

namespace kastrell {

IVec2 OpeningWindowSize(IVec2 usableArea) {
  constexpr IVec2 shape{16, 9};
  // Whole steps of the shape keep the ratio exact.
  const IVec2 steps = usableArea * 4 / (shape * 5);
  const int step = std::max(std::min(steps.x, steps.y), smallestWindowSize.x / shape.x);
  return shape * step;
}

}  // namespace kastrell
