#pragma once

#include <memory>

#include "engine/input/collider.h"
#include "engine/input/outline.h"

namespace kastrell {

/// A free shape. It mirrors with the flip of its object's SpriteRenderer.
class PolygonCollider final : public Collider {
 public:
  std::shared_ptr<const Outline> outline;

  Rect WorldBounds() const override;
  Rect LocalBounds() const override;

 private:
  bool ContainsLocal(Vec2 point) const override;
  Vec2 Mirror() const;
};

}  // namespace kastrell
