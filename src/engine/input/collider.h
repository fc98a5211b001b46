#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/placement_watcher.h"
#include "engine/core/rect.h"

namespace kastrell {

/// A shape in its object's own space that the pointer can hit while the component runs.
class Collider : public Component, public PlacementWatcher {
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
  /// To be called whenever the shape changes.
  void Reshaped();

 private:
  friend class ColliderIndex;
  /// Where the index holds it.
  struct Filing {
    std::uint64_t key = 0;
    size_t slot = 0;
    bool isFiled = false;
    /// Its place in the index's list of those to file again, if it is there.
    size_t movedAt = std::numeric_limits<size_t>::max();
  };

  void OnEnable() final;
  void OnDisable() final;
  void OnPlacementChanged() final;

  Filing filing;
  /// Of two colliders at a point drawn alike, the one enabled later counts as on top.
  std::uint64_t enabledAt = 0;
};

}  // namespace kastrell
