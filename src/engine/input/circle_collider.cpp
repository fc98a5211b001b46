/*
 * Hit-tests a disc in local space and bounds the ellipse it becomes in the world.
 */
#include "engine/input/circle_collider.h"

#include "engine/core/replace.h"

namespace kastrell {

Rect CircleCollider::WorldBounds() const {
  const Mat4& matrix = GetTransform().WorldMatrix();
  // Each row's length is the reach along one world axis, so turning alone leaves the box its size.
  const Vec2 stretch{std::hypot(matrix[0].x, matrix[1].x), std::hypot(matrix[0].y, matrix[1].y)};
  return Rect::Around(matrix * Vec4(offset, 0, 1), 2 * std::abs(radius) * stretch);
}

void CircleCollider::SetOffset(Vec2 value) {
  if (Replace(offset, value)) Reshaped();
}

void CircleCollider::SetRadius(float value) {
  if (Replace(radius, value)) Reshaped();
}

bool CircleCollider::ContainsLocal(Vec2 point) const {
  return glm::distance(point, offset) <= std::abs(radius);
}

}  // namespace kastrell
