/*
 * Finds the part that a click works, looking inside groups, and the point that stands for an
 * object.
 */
#include "editing/picking.h"

#include <optional>

#include "engine/gfx/renderer.h"
#include "engine/input/collider.h"
#include "model/grouped_object.h"
#include "model/i_drawable.h"
#include "model/i_interactable.h"

namespace kastrell {

namespace {

/// The topmost member of a group whose collider, switched off or not, holds `point`.
Object* MemberAt(const Object& holder, Vec2 point) {
  Object* topmost = nullptr;
  std::optional<DrawOrder> topmostOrder;
  for (Collider* collider : holder.GetAllInTree<Collider>()) {
    Object& member = collider->Owner();
    const auto* renderer = member.Get<Renderer>();
    if (&member == &holder || !renderer || !collider->Contains(point)) continue;
    // An empty order is less than any other, so the first match is taken. On a tie the later one
    // wins: orders 3, 5, 5 give the third.
    if (renderer->Order() >= topmostOrder) {
      topmost = &member;
      topmostOrder = renderer->Order();
    }
  }
  return topmost;
}

}  // namespace

Object* MovingPartAt(Object& hit, Vec2 point) {
  Object* part = hit.Get<GroupedObject>() ? MemberAt(hit, point) : &hit;
  // Only the topmost member counts; an interactable one beneath it is not reached.
  return part && part->Get<IInteractable>() ? part : nullptr;
}

Vec3 FocusPoint(const Object& object) {
  const Collider* collider = object.Get<IDrawable>() ? object.Get<Collider>() : nullptr;
  // The collider's centre is given at depth 0, while the fallback keeps the object's own depth.
  return collider ? Vec3(collider->WorldBounds().Center(), 0) : object.transform.Position();
}

}  // namespace kastrell
