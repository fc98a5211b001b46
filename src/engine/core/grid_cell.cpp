#include "engine/core/grid_cell.h"

namespace kastrell {
namespace {

/// Far beyond any canvas, yet clear of overflow when a cell's neighbours are visited.
constexpr float cellLimit = 1 << 30;

}  // namespace

GridCell GridCell::Holding(Vec2 point, float width) {
  const Vec2 cell = glm::clamp(glm::floor(point / width), Vec2(-cellLimit), Vec2(cellLimit));
  return {static_cast<std::int64_t>(cell.x), static_cast<std::int64_t>(cell.y)};
}

}  // namespace kastrell
