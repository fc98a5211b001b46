#include "engine/input/box_collider.h"

#include "engine/gfx/renderer.h"

namespace kastrell {

void BoxCollider::FitToRenderer() {
  if (const Renderer* renderer = Get<Renderer>()) {
    const Rect bounds = renderer->LocalBounds();
    offset = bounds.Center();
    size = bounds.Size();
  }
}

void BoxCollider::OnWake() {
  if (fitsOnWake && offset == Vec2(0) && size == Vec2(1)) FitToRenderer();
}

}  // namespace kastrell
