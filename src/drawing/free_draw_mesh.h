#pragma once

#include "drawing/drawing_settings.h"
#include "drawing/drawing_tool.h"
#include "drawing/ribbon.h"
#include "engine/input/box_collider.h"

namespace kastrell {

/// A ribbon that follows the pointer. Once finished it keeps its width.
class FreeDrawMesh final : public DrawingTool {
 public:
  float lineThickness = DrawingSettings::Instance().LineWidth();  ///< Of the next points.

  void SetThickness(float width) override { lineThickness = width; }
  std::optional<float> KeptWidth() const override { return lineThickness; }
  void KeepWidth(float width) override { SetThickness(width); }

 private:
  void BeginStroke(Vec3 point) override { ribbon.Begin(Owner(), point); }
  void ContinueStroke(Vec3 point) override { ribbon.Extend(point, lineThickness); }
  void EndStroke(Vec3 point) override { ribbon.End(point); }
  void UpdateCollider() override { Get<BoxCollider>()->FitToRenderer(); }
  // A finished strip keeps its width, so the width it shows when selected is that one.
  void OnLineWidthChange() override {
    if (IsDrawing) SetThickness(DrawingSettings::Instance().LineWidth());
  }

  Ribbon ribbon;
};

}  // namespace kastrell
