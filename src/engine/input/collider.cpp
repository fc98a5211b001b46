/*
 * Finds the collider under a world point and keeps ColliderIndex up to date. At takes candidates
 * from the index by their bounds, tests each exact shape with Contains and ranks the hits by draw
 * order. Enabling, moving or reshaping a collider marks it there, and disabling removes it.
 */
#include "engine/input/collider.h"

#include <optional>
#include <tuple>

#include "engine/core/shape_changes.h"
#include "engine/gfx/renderer.h"
#include "engine/input/collider_index.h"

namespace kastrell {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// None, which ranks below everything drawn, when nothing there has a renderer.
std::optional<DrawOrder> DrawOrderOf(const Object& object) {
  // An own renderer decides alone; otherwise the active children are searched, to any depth.
  if (const Renderer* own = object.Get<Renderer>()) return own->Order();
  std::optional<DrawOrder> topmost;
  for (const Object* child : object.Children()) {
    if (child->IsActiveSelf()) topmost = std::max(topmost, DrawOrderOf(*child));
  }
  return topmost;
}

}  // namespace

Collider* Collider::At(Vec2 worldPoint) {
  Collider* topmost = nullptr;
  std::optional<DrawOrder> topmostOrder;
  ColliderIndex::Instance().ForEachAt(worldPoint, [&](Collider& collider) {
    if (!collider.Contains(worldPoint)) return;
    const auto order = DrawOrderOf(collider.Owner());
    // At equal draw order the collider enabled last wins.
    if (!topmost ||
        std::tie(order, collider.enabledAt) > std::tie(topmostOrder, topmost->enabledAt)) {
      topmost = &collider;
      topmostOrder = order;
    }
  });
  return topmost;
}

Rect Collider::WorldBounds() const {
  return LocalBounds().Transformed(GetTransform().WorldMatrix());
}

bool Collider::Contains(Vec2 worldPoint) const {
  // Solved in the view's plane, so that an object tilted in depth is hit where it is seen.
  const Mat4& matrix = GetTransform().WorldMatrix();
  const Vec2 x = matrix[0];
  const Vec2 y = matrix[1];
  const Vec2 offset = worldPoint - Vec2(matrix[3]);
  // Solves offset = a * x + b * y for the local point. With x (2, 0), y (0, 3) and offset (2, 3),
  // the area is 6 and the point (1, 1). A zero area means the object is seen edge-on and cannot be
  // hit.
  const float area = Cross(x, y);
  return area != 0 && ContainsLocal({Cross(offset, y) / area, Cross(x, offset) / area});
}

void Collider::Reshaped() {
  // A collider that is not running must stay out of the index.
  if (IsRunning()) ColliderIndex::Instance().MarkMoved(*this);
  ShapeChanges::Note();
}

void Collider::OnEnable() {
  static std::uint64_t enablings = 0;
  enabledAt = ++enablings;
  ColliderIndex::Instance().Add(*this);
  GetTransform().Watch(*this);
  ShapeChanges::Note();
}

void Collider::OnDisable() {
  GetTransform().StopWatching(*this);
  ColliderIndex::Instance().Remove(*this);
  ShapeChanges::Note();
}

void Collider::OnPlacementChanged() { ColliderIndex::Instance().MarkMoved(*this); }

}  // namespace kastrell
