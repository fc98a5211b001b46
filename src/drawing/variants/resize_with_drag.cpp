/*
 * Scales the object by how far the pointer has moved relative to where it was pressed. The press
 * stores the starting offset and scale, and later frames work from these, so rounding does not
 * build up.
 */
#include "drawing/variants/resize_with_drag.h"

#include "engine/input/collider.h"

namespace kastrell {

void ResizeWithDrag::Update() {
  const Stroke::Phase phase = stroke.Advance();
  if (!stroke.IsUnderWay()) return;

  const Vec2 distance = PointerWorldPoint() - GetTransform().Position();
  if (phase == Stroke::Phase::Pressed) {
    resizing = IsFirstBelow(PointerWorldPoint());
    startDistance = distance;
    startScale = GetTransform().LocalScale();
  }
  if (!resizing) return;
  // An axis that was grabbed at the very centre has nothing to scale by.
  const auto scaled = [&](int axis) {
    // Grabbed 2 from the centre at scale 1.5, a pointer at 3 gives 1.5 * 3 / 2 = 2.25. Past the
    // centre the scale turns negative.
    return startDistance[axis] == 0 ? startScale[axis]
                                    : startScale[axis] * distance[axis] / startDistance[axis];
  };
  GetTransform().SetLocalScale({scaled(0), scaled(1), 0});
}

// Samples straight down to the bottom of its own bounds; the first collider met decides.
bool ResizeWithDrag::IsFirstBelow(Vec2 point) const {
  const auto* own = Get<Collider>();
  if (!own) return false;
  constexpr int steps = 256;
  const Vec2 end(point.x, glm::min(point.y, own->WorldBounds().min.y));
  for (int i = 0; i <= steps; ++i) {
    if (const Collider* hit = Collider::At(glm::mix(point, end, static_cast<float>(i) / steps)))
      return &hit->Owner() == &Owner();
  }
  return false;
}

}  // namespace kastrell
