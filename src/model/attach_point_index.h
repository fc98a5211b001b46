#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/vectors.h"

namespace kastrell {

/// Attach points filed by where they lie, in square cells as wide as the snap distance, so that
/// the points within reach of a place are among a few cells rather than anywhere on the canvas.
/// Points are the caller's numbers; depth is not filed, as it only lengthens a distance.
class AttachPointIndex {
 public:
  explicit AttachPointIndex(float snapDistance);

  /// Files the point at `position`, or takes it out when the position is not finite. A point
  /// that was filed already moves to its new cell.
  void File(int point, Vec3 position);
  void Clear();

  /// Whether `test` holds for a point filed within the snap distance of `position`, or a little
  /// further; it is asked of such points until it holds.
  template <class Test>
  bool AnyNear(Vec3 position, Test test) const {
    if (cells.empty() || !IsFinite(position)) return false;
    const auto [minX, minY] = CellOf(Vec2(position) - reach);
    const auto [maxX, maxY] = CellOf(Vec2(position) + reach);
    for (std::int64_t y = minY; y <= maxY; ++y) {
      for (std::int64_t x = minX; x <= maxX; ++x) {
        const auto cell = cells.find(KeyOf(x, y));
        if (cell == cells.end()) continue;
        if (std::ranges::any_of(cell->second, test)) return true;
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
  struct Place {
    std::int64_t x;
    std::int64_t y;
  };

  Place CellOf(Vec2 position) const;
  static Key KeyOf(std::int64_t x, std::int64_t y);
  void TakeOut(int point);

  float width;
  /// A little over the snap distance, so that rounding cannot hide a point that is in range.
  float reach;
  std::unordered_map<Key, std::vector<int>> cells;
  /// By point: the cell it is filed in, if any.
  std::vector<std::optional<Key>> filedIn;
};

}  // namespace kastrell
