/*
 * Each step turns the box by the angle that the pointer has swept around the pivot since the step
 * before, and the interactor then carries the turn over to the part.
 */
#include "editing/handles/rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "editing/handles/interactor.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor_controller.h"

namespace kastrell {

void Rotator::RotateObjects(float degrees) {
  if (!IsBound()) return;
  Transform& box = spriteBounds->GetTransform();
  const Quat turn = FromEuler({0, 0, degrees});
  const Vec3 pivot{rotationPoint, 0};
  // The box's origin is no longer its centre once an edge has been dragged, so the position must
  // swing round the pivot too.
  box.SetPosition(pivot + turn * (box.Position() - pivot));
  // Normalized because rounding would build up over many small turns.
  box.SetRotation(glm::normalize(turn * box.Rotation()));
  spriteBounds->interactor->AdaptTransform();
}

void Rotator::ShowCursor(TransformInteractorController& controller) const {
  controller.SetRotatorMouseCursor();
}

void Rotator::BeginGesture(Vec2 pointer) {
  lastMousePosition = pointer;
  rotationPoint = spriteBounds->WorldPoint({0, 0});
}

void Rotator::StepGesture(Vec2 pointer) {
  const Vec2 from = std::exchange(lastMousePosition, pointer) - rotationPoint;
  const Vec2 to = pointer - rotationPoint;
  // A pointer on the pivot has no direction to measure.
  if (from == to || glm::length(from) * glm::length(to) < 1e-15f) return;
  // From {1, 0} to {0, 1} the cross product is 1 and the dot product 0, which gives 90 degrees.
  RotateObjects(glm::degrees(std::atan2(from.x * to.y - to.x * from.y, glm::dot(from, to))));
}

void Rotator::EndGesture() {
  // Every step writes the scale anew from the box, which rounds it.
  Part().transform.SetLocalScale(startLocalScale);
}

}  // namespace kastrell
