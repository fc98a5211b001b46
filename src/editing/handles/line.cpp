/*
 * Gives an edge one signed axis and feeds it the pointer's offsets; the zero on the other axis
 * makes MoveSide ignore movement along the edge.
 */
#include "editing/handles/line.h"

#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor_controller.h"

namespace kastrell {

Vec2 Line::SideOf(Position position) {
  if (position == Position::Left) return {-1, 0};
  if (position == Position::Right) return {1, 0};
  return {0, position == Position::Top ? 1 : -1};
}

void Line::MoveObjects(Vec2 newPosition) {
  if (IsBound() && spriteBounds->MoveSide(SideOf(position), newPosition - lastMousePosition)) {
    // Stays as it was after a refused step, so no movement is lost.
    lastMousePosition = newPosition;
  }
}

void Line::ShowCursor(TransformInteractorController& controller) const {
  controller.SetLineMouseCursor(position, Part().transform.EulerAngles().z);
}

}  // namespace kastrell
