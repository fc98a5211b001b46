#pragma once

#include "engine/input/collider.h"

namespace kastrell {

/// A rectangle.
class BoxCollider final : public Collider {
 public:
  /// Fits the object's renderer on waking, unless it has been given a shape by then.
  BoxCollider() = default;
  BoxCollider(Vec2 offset, Vec2 size) : offset(offset), size(size), fitsOnWake(false) {}

  /// Does nothing without a renderer.
  void FitToRenderer();
  Rect LocalBounds() const override { return Rect::Around(offset, glm::abs(size)); }
  Vec2 Offset() const { return offset; }
  Vec2 Size() const { return size; }
  void SetOffset(Vec2 value);
  void SetSize(Vec2 value);

 private:
  void OnWake() override;
  bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }

  Vec2 offset{0};
  Vec2 size{1};
  bool fitsOnWake = true;
};

}  // namespace kastrell
