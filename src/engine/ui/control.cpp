/*
 * Tracks hover, press and interactability, and after a change derives the dimming and the image's
 * wash from all of them anew.
 */
#include "engine/ui/control.h"

#include "engine/ui/tones.h"

namespace kastrell {

void Control::SetInteractable(bool value) {
  isInteractable = value;
  ShowState();
}

void Control::SetDimsWhenNotInteractable(bool value) {
  dimsWhenNotInteractable = value;
  ShowState();
}

void Control::OnDisable() {
  // Without this, a control disabled under the pointer would come back still looking hovered or
  // pressed.
  isHovered = isPressed = false;
  if (IsAlive()) ShowState();
}

void Control::OnPointerEnter(const PointerEvent&) {
  isHovered = true;
  ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
  isHovered = false;
  ShowState();
}

void Control::OnPointerPress(const PointerEvent&) {
  isPressed = true;
  ShowState();
}

void Control::OnPointerRelease(const PointerEvent&) {
  isPressed = false;
  ShowState();
}

void Control::ShowState() {
  RectOf(*this).isDimmed = !isInteractable && dimsWhenNotInteractable;
  if (Image* image = face ? face.Get() : Get<Image>()) {
    const float strength = isPressed ? 0.38f : 0.2f;
    // A pressed control loses its wash when the pointer leaves it and regains the stronger one on
    // return.
    image->wash = tones::midGrey.WithAlpha(isInteractable && isHovered ? strength : 0);
  }
}

}  // namespace kastrell
