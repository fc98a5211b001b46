#pragma once

#include "engine/input/collider.h"

namespace kastrell {

/// A rectangle.
class BoxCollider final : public Collider {
 public:
  Vec2 offset{0};
  Vec2 size{1};

  /// Fits the object's renderer on waking, unless it has been given a shape by then.
  BoxCollider() = default;
  BoxCollider(Vec2 offset, Vec2 size) : offset(offset), size(size), fitsOnWake(false) {}

  /// Does nothing without a renderer.
  void FitToRenderer();
  Rect LocalBounds() const override { return Rect::Around(offset, glm::abs(size)); }

 private:
  void OnWake() override;
  bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }

  bool fitsOnWake = true;
};

}  // namespace kastrell
