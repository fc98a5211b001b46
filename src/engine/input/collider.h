#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/roster.h"

namespace kastrell {

/// A shape in its object's own space that the pointer can hit while the component runs.
class Collider : public Component, public RosterPlace {
 public:
  /// The topmost drawn of the colliders at a world point, or null. One without a renderer counts as
  /// the topmost of its object's descendants.
  static Collider* At(Vec2 worldPoint);

  /// The smallest upright rectangle around the shape.
  virtual Rect WorldBounds() const;
  virtual Rect LocalBounds() const = 0;
  bool Contains(Vec2 worldPoint) const;

 protected:
  virtual bool ContainsLocal(Vec2 point) const = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace kastrell
