#include "model/dust_cover.h"

namespace kastrell {

void DustCover::Interact() { isOpen ? CloseCover() : OpenCover(); }

void DustCover::OpenCover() {
  const Vec3 angles = GetTransform().LocalEulerAngles();
  GetTransform().SetEulerAngles({180, angles.y, angles.z});
  isOpen = true;
}

void DustCover::CloseCover() {
  GetTransform().SetRotation(defaultRotation.value_or(noRotation));
  isOpen = false;
}

void DustCover::OnStart() {
  if (!defaultRotation) defaultRotation = GetTransform().Rotation();
}

}  // namespace kastrell
