#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/grid_cell.h"
#include "engine/core/rect.h"
#include "engine/core/service.h"

namespace kastrell {

class Collider;

/// The running colliders filed by where their bounds lie, in square cells, so that a hit test
/// looks at the colliders near its point rather than at all of them. A collider is filed again
/// only after its place or shape has changed, at the next search.
class ColliderIndex final : public Service<ColliderIndex> {
 public:
  /// As wide as a large part; bigger colliders are kept apart and asked by every search.
  static constexpr float cellWidth = 16;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Its bounds are worked out again before the next search.
  void MarkMoved(Collider& collider);

  /// Calls `visit` with every collider whose bounds hold `point`.
  template <class Visit>
  void ForEachAt(Vec2 point, Visit visit) {
    FileMoved();
    const auto visitBox = [&](const std::vector<Entry>& entries) {
      for (const Entry& entry : entries) {
        if (entry.bounds.Contains(point)) visit(*entry.collider);
      }
    };
    visitBox(large);
    const auto [x, y] = GridCell::Holding(point, cellWidth);
    for (std::int64_t row = y - 1; row <= y + 1; ++row) {
      for (std::int64_t column = x - 1; column <= x + 1; ++column) {
        if (const auto cell = cells.find(GridCell::KeyOf(column, row)); cell != cells.end())
          visitBox(cell->second);
      }
    }
  }

 private:
  using Key = std::uint64_t;
  struct Entry {
    Collider* collider;
    Rect bounds;
  };
  void FileMoved();
  void File(Collider& collider);
  void TakeOut(Collider& collider);
  std::vector<Entry>& ListOf(Key key);

  std::unordered_map<Key, std::vector<Entry>> cells;
  /// Those too big for a cell, and those whose bounds are not finite.
  std::vector<Entry> large;
  /// Null where one was taken out before it was filed again.
  std::vector<Collider*> moved;
};

}  // namespace kastrell
