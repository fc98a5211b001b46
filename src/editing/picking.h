#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// Where the pointer is in the world, as the main camera sees it.
Vec3 PointerWorldPoint();

/// The object whose collider is topmost under the pointer, or null.
Object* ObjectUnderPointer();

/// The point that stands for an object. A drawn shape may lie far from its origin, so it is the
/// centre of its collider.
Vec3 FocusPoint(const Object& object);

}  // namespace kastrell
