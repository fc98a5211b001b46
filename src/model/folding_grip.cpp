#include "model/folding_grip.h"

namespace kastrell {

void FoldingGrip::Interact() { isFolded ? UnFoldGrip() : FoldGrip(); }

void FoldingGrip::FoldGrip() {
  Transform& transform = GetTransform();
  defaultRotation = transform.Rotation();
  const Vec3 angles = transform.LocalEulerAngles();
  // A quarter turn back from wherever its weapon has turned it.
  transform.SetEulerAngles({angles.x, angles.y, angles.z - 90});
  isFolded = true;
}

void FoldingGrip::UnFoldGrip() {
  GetTransform().SetRotation(defaultRotation.value_or(noRotation));
  isFolded = false;
}

}  // namespace kastrell
