#pragma once

#include <cstdint>

#include "engine/core/vectors.h"

namespace kastrell {

/// A square cell of a grid laid over the plane, for filing things by where they lie.
struct GridCell {
  std::int64_t x = 0;
  std::int64_t y = 0;

  /// The cell `width` wide that holds `point`. Points beyond any canvas share the outermost
  /// cells, so that neither a cell nor its neighbours overflow.
  static GridCell Holding(Vec2 point, float width);
  /// One number for the cell at column `x` and row `y`, for a table keyed by cell.
  static std::uint64_t KeyOf(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(y);
  }
  std::uint64_t Key() const { return KeyOf(x, y); }
};

}  // namespace kastrell
