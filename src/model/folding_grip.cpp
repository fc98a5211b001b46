#include "model/folding_grip.h"

namespace kastrell {

void FoldingGrip::Interact() { isFolded ? UnFoldGrip() : FoldGrip(); }

void FoldingGrip::FoldGrip() {
  // A quarter turn back from wherever its weapon has turned it.
  SwingOut([](Vec3 angles) { return Vec3(angles.x, angles.y, angles.z - 90); });
  isFolded = true;
}

void FoldingGrip::UnFoldGrip() {
  SwingBack();
  isFolded = false;
}

}  // namespace kastrell
