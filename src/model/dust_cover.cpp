/*
 * Toggles between two positions; CloseCover returns to the rotation that the last OpenCover stored
 * through SwingOut.
 */
#include "model/dust_cover.h"

namespace kastrell {

void DustCover::Interact() { isOpen ? CloseCover() : OpenCover(); }

void DustCover::OpenCover() {
  SwingOut([](Vec3 angles) { return Vec3(180, angles.y, angles.z); });
  isOpen = true;
}

void DustCover::CloseCover() {
  SwingBack();
  isOpen = false;
}

}  // namespace kastrell
