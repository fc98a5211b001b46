#pragma once

#include "drawing/draw_object_manager.h"
#include "engine/input/press_gesture.h"

namespace kastrell {

/// Hands a press on the canvas to the drawing tool that waits for its stroke.
class StrokeGesture final : public PressGesture {
 public:
  Ref<DrawObjectManager> manager;

  bool Claim() override;
  bool Move() override;
  void Finish() override;
  void Cancel() override;

 private:
  Ref<DrawingTool> tool;
};

}  // namespace kastrell
