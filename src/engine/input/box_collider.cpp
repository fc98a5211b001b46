/*
 * Sets a rectangle by hand or from its object's renderer, calling Reshaped when Replace returns
 * true.
 */
#include "engine/input/box_collider.h"

#include "engine/core/replace.h"
#include "engine/gfx/renderer.h"

namespace kastrell {

void BoxCollider::FitToRenderer() {
  if (const Renderer* renderer = Get<Renderer>()) {
    const Rect bounds = renderer->LocalBounds();
    SetOffset(bounds.Center());
    SetSize(bounds.Size());
  }
}

void BoxCollider::SetOffset(Vec2 value) {
  if (Replace(offset, value)) Reshaped();
}

void BoxCollider::SetSize(Vec2 value) {
  if (Replace(size, value)) Reshaped();
}

void BoxCollider::OnWake() {
  // Offset 0 and size 1 count as no shape given, even if the setters chose them.
  if (fitsOnWake && offset == Vec2(0) && size == Vec2(1)) FitToRenderer();
}

}  // namespace kastrell
