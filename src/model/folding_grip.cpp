#include "model/folding_grip.h"

namespace kastrell {

void FoldingGrip::Interact() { isFolded ? UnFoldGrip() : FoldGrip(); }

void FoldingGrip::OnStart() {
  if (!defaultRotation) defaultRotation = GetTransform().Rotation();
}

void FoldingGrip::FoldGrip() {
  const Vec3 angles = GetTransform().LocalEulerAngles();
  GetTransform().SetEulerAngles({angles.x, angles.y, -90});
  isFolded = true;
}

void FoldingGrip::UnFoldGrip() {
  GetTransform().SetRotation(defaultRotation.value_or(noRotation));
  isFolded = false;
}

}  // namespace kastrell
