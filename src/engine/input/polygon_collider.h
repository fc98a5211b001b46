#pragma once

#include <memory>

#include "engine/input/collider.h"
#include "engine/input/outline.h"

namespace kastrell {

/// A free shape. It mirrors with the flip of its object's SpriteRenderer.
class PolygonCollider final : public Collider {
 public:
  const std::shared_ptr<const Outline>& GetOutline() const { return outline; }
  void SetOutline(std::shared_ptr<const Outline> value);

  Rect WorldBounds() const override;
  Rect LocalBounds() const override;

 private:
  bool ContainsLocal(Vec2 point) const override;
  Vec2 Mirror() const;

  std::shared_ptr<const Outline> outline;
};

}  // namespace kastrell
