/*
 * Settup reads the part's collider into the measures from which the box lays itself out.
 * AdaptTransform goes the other way and writes the box's size, angle and centre onto the part.
 */
#include "editing/handles/interactor.h"

#include "editing/handles/sprite_bounds.h"
#include "engine/input/box_collider.h"

namespace kastrell {

void Interactor::Settup(Object* target) {
  if (!target || !spriteBounds) return;
  targetObject = target;

  auto* collider = target->Get<BoxCollider>();
  if (!collider) collider = &target->Add<BoxCollider>(Vec2(0), Vec2(1));
  localColliderOffset = {collider->Offset(), 0};
  colliderCenter = target->transform.PointToWorld(localColliderOffset);
  originalTargetSize = collider->Size();
  originalTargetSizeScaled = originalTargetSize * Vec2(target->transform.LocalScale());
  originalAspectRatio = originalTargetSizeScaled.x / originalTargetSizeScaled.y;

  // Set before the call, because SetBounds returns at once without an interactor.
  spriteBounds->interactor = this;
  spriteBounds->SetBounds();
}

// AdaptTransform divides by this size, so an axis close to zero must be kept out.
bool Interactor::CanResize() const {
  constexpr float thinnest = SpriteBounds::thinnest;
  return std::abs(originalTargetSize.x) >= thinnest && std::abs(originalTargetSize.y) >= thinnest;
}

void Interactor::AdaptTransform() {
  if (!spriteBounds || !targetObject) return;
  Transform& part = targetObject->transform;
  const Vec2 size = spriteBounds->Size();

  // A collider 2 wide under a box 6 wide gives a scale of 3. A box turned inside out has a
  // negative size, which mirrors the part.
  if (CanResize()) part.SetLocalScale({size / originalTargetSize, part.LocalScale().z});
  // The offset below must already be turned the new way, or the part would trail the box.
  part.SetRotation(spriteBounds->GetTransform().Rotation());
  const Vec2 offset = part.VectorToWorld(localColliderOffset);
  part.SetPosition({spriteBounds->WorldPoint({0, 0}) - offset, part.Position().z});

  originalAspectRatio = size.x / size.y;
  OnPartTransformChanged.Raise();
}

}  // namespace kastrell
