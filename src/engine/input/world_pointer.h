#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// Where the pointer is in the world, at z = 0, as the main camera sees it. Throws without one.
Vec3 PointerWorldPoint();

/// The object whose collider is topmost under the pointer; null without a camera, and when a
/// finger has lifted and the pointer points at nothing.
Object* ObjectUnderPointer();

}  // namespace kastrell
