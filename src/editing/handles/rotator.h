#pragma once

#include "editing/handles/box_handle.h"

namespace kastrell {

class LineRenderer;

/// Turns a box about its centre.
class Rotator final : public BoxHandle {
 public:
  Ref<LineRenderer> lineRenderer;  ///< The stem, on an object of its own.

  /// Anticlockwise, about where the centre was at the press.
  void RotateObjects(float degrees);

 private:
  void ShowCursor(TransformInteractorController& controller) const override;
  void BeginGesture(Vec2 pointer) override;
  void StepGesture(Vec2 pointer) override;
  void EndGesture() override;

  Vec2 rotationPoint{0};
};

}  // namespace kastrell
