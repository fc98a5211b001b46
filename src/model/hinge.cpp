/*
 * Keeps the world rotation at each swing out for the way back; swinging out twice overwrites it.
 */
#include "model/hinge.h"

namespace kastrell {

void Hinge::SwingOut(Vec3 (*swung)(Vec3 worldAngles)) {
  Transform& transform = GetTransform();
  defaultRotation = transform.Rotation();
  transform.SetEulerAngles(swung(transform.EulerAngles()));
}

void Hinge::SwingBack() { GetTransform().SetRotation(defaultRotation.value_or(noRotation)); }

}  // namespace kastrell
