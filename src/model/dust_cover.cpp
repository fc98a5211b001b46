#include "model/dust_cover.h"

namespace kastrell {

void DustCover::Interact() { isOpen ? CloseCover() : OpenCover(); }

void DustCover::OpenCover() {
  Transform& transform = GetTransform();
  defaultRotation = transform.Rotation();
  const Vec3 angles = transform.LocalEulerAngles();
  transform.SetEulerAngles({180, angles.y, angles.z});
  isOpen = true;
}

void DustCover::CloseCover() {
  GetTransform().SetRotation(defaultRotation.value_or(noRotation));
  isOpen = false;
}

}  // namespace kastrell
