#pragma once

#include "engine/input/collider.h"

namespace kastrell {

/// A disc, which stretches with its object.
class CircleCollider final : public Collider {
 public:
  Vec2 offset{0};
  float radius = 0.5f;

  Rect WorldBounds() const override;
  Rect LocalBounds() const override { return Rect::Around(offset, Vec2(2 * std::abs(radius))); }

 private:
  bool ContainsLocal(Vec2 point) const override;
};

}  // namespace kastrell
