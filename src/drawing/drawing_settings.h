#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

/// The drawing colour, the line width and whether drawing mode is on, for the whole run.
class DrawingSettings final : public Service<DrawingSettings> {
 public:
  Event<> OnDrawingColorChange;
  Event<> OnLineWidthChange;

  Color DrawingColor() const { return drawingColor; }
  void SetDrawingColor(Color value);
  /// World units. Ignores a width that is not IsSettableWidth.
  float LineWidth() const { return lineWidth; }
  void SetLineWidth(float value);
  bool IsDrawing() const { return isDrawing; }
  /// While it is on, nothing is or can be selected.
  void SetIsDrawing(bool value);

 private:
  Color drawingColor = Color::black;
  float lineWidth = 0.25f;
  bool isDrawing = false;
};

}  // namespace kastrell
