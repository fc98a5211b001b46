#pragma once

#include <cstdint>

#include "editing/handles/box_handle.h"

namespace kastrell {

/// An edge of a box, which resizes it in one direction.
class Line final : public BoxHandle {
 public:
  enum class Position : std::uint8_t { Left, Right, Top, Bottom };

  explicit Line(Position position) : position(position) {}

  const Position position;

  /// The unit vector from the box's centre to this edge.
  static Vec2 SideOf(Position position);

  /// Moves the edge across by as much as the pointer has moved since the last step.
  void MoveObjects(Vec2 newPosition);

 private:
  void ShowCursor(TransformInteractorController& controller) const override;
  void BeginGesture(Vec2 pointer) override { lastMousePosition = pointer; }
  void StepGesture(Vec2 pointer) override { MoveObjects(pointer); }
};

}  // namespace kastrell
