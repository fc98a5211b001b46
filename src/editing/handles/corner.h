#pragma once

#include <cstdint>

#include "editing/handles/box_handle.h"

namespace kastrell {

/// Resizes a box in both directions, about the opposite corner.
class Corner final : public BoxHandle {
 public:
  enum class Position : std::uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

  explicit Corner(Position position) : position(position) {}

  const Position position;

  /// 1 for right and top, -1 for left and bottom.
  static Vec2 SideOf(Position position);

  /// Moves the corner by as much as the pointer has moved since the last step.
  void MoveBoundsObjects(Vec2 newPosition);

 private:
  void ShowCursor(TransformInteractorController& controller) const override;
  void BeginGesture(Vec2) override { lastMousePosition = GetTransform().Position(); }
  void StepGesture(Vec2 pointer) override;
};

}  // namespace kastrell
