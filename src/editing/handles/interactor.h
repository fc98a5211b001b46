#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace kastrell {

class SpriteBounds;

/// Binds a box to a part. The handles change the box, and this writes the box onto the part.
class Interactor final : public Component {
 public:
  Event<> OnPartTransformChanged;

  Ref<SpriteBounds> spriteBounds;
  Ref<Object> targetObject;

  // The part's box collider at set-up.
  Vec2 colliderCenter{0};  ///< In the world.
  Vec2 originalTargetSizeScaled{1};
  float originalAspectRatio = 1;  ///< Follows the box from step to step.

  void Settup(Object* target);
  /// A part whose collider has no width or height has no scale that a box could give it.
  bool CanResize() const;
  void AdaptTransform();

 private:
  Vec2 originalTargetSize{1};
  Vec3 localColliderOffset{0};
};

}  // namespace kastrell
