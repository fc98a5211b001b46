/*
 * Drives one stroke through the hooks that each shape overrides: PressStroke shows and styles the
 * hidden object, MoveStroke extends it, and FinishStroke ends in OnEndDrawing. IsDrawing lasts
 * until that end, while isStroking covers only the time from the press to the finish or cancel.
 */
#include "drawing/drawing_tool.h"

#include <utility>

#include "drawing/drawing_settings.h"
#include "engine/gfx/renderer.h"
#include "engine/input/collider.h"
#include "model/selection_manager.h"

namespace kastrell {

void DrawingTool::OnEndDrawing() {
  IsDrawing = false;
  Get<Renderer>()->sortingLayer = SortingLayer::Default;
  Get<Collider>()->SetEnabled(true);
  UpdateCollider();
  OnDrawingEnd.Raise();
}

void DrawingTool::SetColor(Color color) { Get<SelectableUnit>()->SetTint(color); }

bool DrawingTool::FollowsSettings() const {
  return IsDrawing || SelectionManager::Instance().IsSelected(Get<SelectableUnit>());
}

void DrawingTool::OnStart() {
  if (IsDrawing) {
    // There is nothing to see or to click before the stroke.
    Get<Renderer>()->SetEnabled(false);
    Get<Collider>()->SetEnabled(false);
  }
  DrawingSettings& settings = DrawingSettings::Instance();
  settings.OnLineWidthChange.Subscribe(*this, &DrawingTool::OnLineWidthChange);
  settings.OnDrawingColorChange.Subscribe(*this, [this, &settings] {
    if (FollowsSettings()) SetColor(settings.DrawingColor());
  });
}

void DrawingTool::PressStroke(Vec3 point) {
  isStroking = true;
  Guarded(Prefixes(), [&] {
    Get<Renderer>()->SetEnabled(true);
    Get<Renderer>()->sortingLayer = SortingLayer::Markers;  // Above the parts, where it will end.
    SetColor(DrawingSettings::Instance().DrawingColor());
    // For an outline this also updates the collider, possibly before BeginStroke has laid any
    // points.
    SetThickness(DrawingSettings::Instance().LineWidth());
    BeginStroke(point);
  });
}

void DrawingTool::MoveStroke(Vec3 point) {
  if (isStroking) Guarded(Prefixes(), [&] { ContinueStroke(point); });
}

void DrawingTool::FinishStroke(Vec3 point) {
  // Does nothing without a press before it, or after a cancel.
  if (!std::exchange(isStroking, false)) return;
  Guarded(Prefixes(), [&] {
    EndStroke(point);
    OnEndDrawing();
  });
}

void DrawingTool::CancelStroke() {
  isStroking = false;
  Get<Renderer>()->SetEnabled(false);
  // FreeDrawFilledRect sets only its position on a press, so a scale left from the cancelled
  // stroke would distort the start of the next.
  GetTransform().SetLocalScale(Vec3(1));
}

void DrawingTool::OnLineWidthChange() {
  if (FollowsSettings()) SetThickness(DrawingSettings::Instance().LineWidth());
}

}  // namespace kastrell
