#include "engine/input/polygon_collider.h"

#include <utility>

#include "engine/gfx/sprite_renderer.h"

namespace kastrell {

void PolygonCollider::SetOutline(std::shared_ptr<const Outline> value) {
  outline = std::move(value);
  Reshaped();
}

Rect PolygonCollider::WorldBounds() const {
  const Mat4& matrix = GetTransform().WorldMatrix();
  // Unless the shape is turned, its box gives the same answer as its points.
  const bool isUpright = matrix[0].y == 0 && matrix[1].x == 0;
  if (isUpright || !outline || outline->Paths().empty()) return Collider::WorldBounds();

  const Vec2 mirror = Mirror();
  const Vec2 x = Vec2(matrix[0]) * mirror.x;
  const Vec2 y = Vec2(matrix[1]) * mirror.y;
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Outline::Path& path : outline->Paths()) {
    for (const Vec2 point : path) bounds = bounds.Including(x * point.x + y * point.y);
  }
  return Rect::FromSize(bounds.min + Vec2(matrix[3]), bounds.Size());
}

Rect PolygonCollider::LocalBounds() const {
  if (!outline) return {};
  return Rect::Around(outline->Bounds().Center() * Mirror(), outline->Bounds().Size());
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
  if (!outline) return false;
  // A point beyond the outline's reach either way needs no look at the sprite's mirroring, and
  // hit tests ask it of every collider.
  const Rect& box = outline->Bounds();
  const Vec2 reach = glm::max(glm::abs(box.min), glm::abs(box.max));
  if (glm::any(glm::greaterThan(glm::abs(point), reach))) return false;
  return outline->Contains(point * Mirror());
}

Vec2 PolygonCollider::Mirror() const {
  const SpriteRenderer* renderer = Get<SpriteRenderer>();
  return renderer ? renderer->FlipSigns() : Vec2(1);
}

}  // namespace kastrell
