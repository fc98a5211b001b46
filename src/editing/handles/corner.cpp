/*
 * Names a corner by two signs and, on each step, hands SpriteBounds::MoveSide the pointer's offset
 * since the last accepted step.
 */
#include "editing/handles/corner.h"

#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor_controller.h"

namespace kastrell {

Vec2 Corner::SideOf(Position position) {
  const bool isRight = position == Position::TopRight || position == Position::BottomRight;
  const bool isTop = position == Position::TopLeft || position == Position::TopRight;
  // TopLeft gives {-1, 1}.
  return {isRight ? 1 : -1, isTop ? 1 : -1};
}

void Corner::MoveBoundsObjects(Vec2 newPosition) {
  // A refused step leaves lastMousePosition alone, so the next offset still starts where the
  // corner really is and the corner catches up.
  if (IsBound() && spriteBounds->MoveSide(SideOf(position), newPosition - lastMousePosition)) {
    lastMousePosition = newPosition;
  }
}

void Corner::ShowCursor(TransformInteractorController& controller) const {
  controller.SetCornerMouseCursor(position, Part().transform.EulerAngles().z);
}

void Corner::StepGesture(Vec2 pointer) {
  TransformInteractorController::instance->AdaptNewMousePosition(pointer, *spriteBounds->interactor,
                                                                 position);
  MoveBoundsObjects(pointer);
}

}  // namespace kastrell
