#pragma once

#include "drawing/drawing_tool.h"
#include "drawing/shape_entries.h"

namespace kastrell {

/// Starts one tool object for each stroke, and hands the finished shape over to the build.
class DrawObjectManager final : public Component {
 public:
  Event<> OnDrawingEnd;  ///< After each shape has been handed over.

  void StartTool(ShapeKind kind);
  void DrawFreeMeshLine() { StartTool(ShapeKind::FreeDraw); }
  void DrawStraightLine() { StartTool(ShapeKind::Line); }
  void CreateNewRect() { StartTool(ShapeKind::Rectangle); }
  void CreateNewSpriteRect() { StartTool(ShapeKind::RectangleFill); }
  void DrawCircleOutline() { StartTool(ShapeKind::Circle); }
  void DrawCirclFilled() { StartTool(ShapeKind::CircleFill); }

  /// The tool object that waits for the press of its stroke, if any.
  DrawingTool* WaitingTool() const;
  /// Destroys the tool object that has not been handed over; a half-drawn shape is lost.
  void StopAllDrawing();
  void OnDrawingStatusChange(bool isDrawing);

  static void SetLineWidth(float width);
  /// Gives the selected lines and rectangles the present width.
  static void OnLineWidthChange();
  void OnColorChange(Color color) const;

 private:
  void OnDestroy() override;
  void OnDrawingComplete();

  Ref<DrawingTool> activeDrawing;
};

}  // namespace kastrell
