#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/grid_cell.h"
#include "engine/core/vectors.h"

namespace kastrell {

/// Attach points filed by where they lie, in square cells as wide as the snap distance, so that
/// the points within reach of a place are among a few cells rather than anywhere on the canvas.
/// Points are the caller's numbers; depth is not filed, as it only lengthens a distance.
///
/// A search visits many cells, so they are kept in one open table, and each cell's points in a
/// chain through one list by point: filing and searching allocate nothing.
class AttachPointIndex {
 public:
  explicit AttachPointIndex(float snapDistance);

  /// Files the point at `position`, or takes it out when the position is not finite. A point
  /// that was filed already moves to its new cell.
  void File(int point, Vec3 position);

  /// Whether `test` holds for a point filed within the snap distance of `position`, or a little
  /// further; it is asked of such points until it holds.
  template <class Test>
  bool AnyNear(Vec3 position, Test test) const {
    if (filedCount == 0 || !IsFinite(position)) return false;
    const auto [minX, minY] = GridCell::Holding(Vec2(position) - reach, width);
    const auto [maxX, maxY] = GridCell::Holding(Vec2(position) + reach, width);
    for (std::int64_t y = minY; y <= maxY; ++y) {
      for (std::int64_t x = minX; x <= maxX; ++x) {
        for (int point = FirstIn(GridCell::KeyOf(x, y)); point >= 0; point = next[point]) {
          if (test(point)) return true;
        }
      }
    }
    return false;
  }

  /// Calls `visit` with every point filed within the snap distance of `position`, and with some
  /// that are a little further.
  template <class Visit>
  void ForEachNear(Vec3 position, Visit visit) const {
    AnyNear(position, [&](int point) {
      visit(point);
      return false;
    });
  }

 private:
  using Key = std::uint64_t;
  /// No cell's, as cells stay far from the ends of their numbers.
  static constexpr Key unused = 0x8000'0000'8000'0000;
  struct Cell {
    Key key = unused;
    int first = -1;  ///< The first point in it, if any.
  };
  static constexpr int none = -1;

  int FirstIn(Key key) const;
  /// The cell's place in the table; made when missing.
  size_t SlotOf(Key key);
  size_t Probe(Key key) const;
  void Grow();
  void TakeOut(int point);

  float width;
  /// A little over the snap distance, so that rounding cannot hide a point that is in range.
  float reach;
  /// A power of two in size, at most half full; a cell once made stays.
  std::vector<Cell> table;
  size_t cellCount = 0;
  size_t filedCount = 0;
  /// By point: the next in its cell, and the cell it is filed in, if any.
  std::vector<int> next;
  std::vector<Key> filedIn;
  std::vector<bool> isFiled;
};

}  // namespace kastrell
