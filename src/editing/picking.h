#pragma once

#include "engine/core/object.h"
#include "engine/input/world_pointer.h"

namespace kastrell {

/// The part that `hit` shows at `point`, and that a click there works, or null. A group's members
/// give their colliders up to it, so for a group this is the topmost member drawn at the point.
Object* MovingPartAt(Object& hit, Vec2 point);

/// The point that stands for an object. A drawn shape may lie far from its origin, so it is the
/// centre of its collider.
Vec3 FocusPoint(const Object& object);

}  // namespace kastrell
