#include "model/attach_point_index.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kastrell {
namespace {

/// Far beyond any canvas, yet clear of overflow when a cell's neighbours are visited.
constexpr float cellLimit = 1 << 30;

}  // namespace

AttachPointIndex::AttachPointIndex(float snapDistance)
    : width(std::max(snapDistance, std::numeric_limits<float>::min())),
      reach(std::max(snapDistance, 0.f) * 1.001f) {}

void AttachPointIndex::File(int point, Vec3 position) {
  if (std::cmp_greater_equal(point, filedIn.size())) filedIn.resize(static_cast<size_t>(point) + 1);
  const bool isFinite = IsFinite(position);
  const Place place = isFinite ? CellOf(Vec2(position)) : Place{0, 0};
  const Key key = KeyOf(place.x, place.y);
  std::optional<Key>& filed = filedIn[static_cast<size_t>(point)];
  if (filed && isFinite && *filed == key) return;
  TakeOut(point);
  if (!isFinite) return;
  cells[key].push_back(point);
  filed = key;
}

void AttachPointIndex::Clear() {
  cells.clear();
  filedIn.clear();
}

AttachPointIndex::Place AttachPointIndex::CellOf(Vec2 position) const {
  const Vec2 cell = glm::clamp(glm::floor(position / width), Vec2(-cellLimit), Vec2(cellLimit));
  return {static_cast<std::int64_t>(cell.x), static_cast<std::int64_t>(cell.y)};
}

AttachPointIndex::Key AttachPointIndex::KeyOf(std::int64_t x, std::int64_t y) {
  return (static_cast<Key>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void AttachPointIndex::TakeOut(int point) {
  std::optional<Key>& filed = filedIn[static_cast<size_t>(point)];
  if (!filed) return;
  const auto cell = cells.find(*filed);
  std::vector<int>& points = cell->second;
  // Order within a cell means nothing, so the last point takes the leaving one's place.
  *std::ranges::find(points, point) = points.back();
  points.pop_back();
  if (points.empty()) cells.erase(cell);
  filed.reset();
}

}  // namespace kastrell
