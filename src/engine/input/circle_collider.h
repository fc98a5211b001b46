/*
 * Declares a disc collider with its own WorldBounds, since a turned LocalBounds rectangle would
 * reach beyond the disc.
 */
#pragma once

#include "engine/input/collider.h"

namespace kastrell {

/// A disc, which stretches with its object.
class CircleCollider final : public Collider {
 public:
  Rect WorldBounds() const override;
  // A negative radius gives the same disc as its positive.
  Rect LocalBounds() const override { return Rect::Around(offset, Vec2(2 * std::abs(radius))); }
  Vec2 Offset() const { return offset; }
  float Radius() const { return radius; }
  void SetOffset(Vec2 value);
  void SetRadius(float value);

 private:
  bool ContainsLocal(Vec2 point) const override;

  Vec2 offset{0};
  float radius = 0.5f;
};

}  // namespace kastrell
