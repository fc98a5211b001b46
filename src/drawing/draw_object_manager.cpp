/*
 * Holds at most one unfinished tool object at a time, in activeDrawing. StartTool replaces it, the
 * tool's OnDrawingEnd event leads to OnDrawingComplete, which passes the shape to PartFunctions,
 * and StopAllDrawing destroys a tool that has not got that far. Box selection is turned off when a
 * tool starts and back on when it completes or is stopped.
 */
#include "drawing/draw_object_manager.h"

#include "drawing/draw_line.h"
#include "drawing/draw_rect.h"
#include "drawing/drawing_settings.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {

void DrawObjectManager::StartTool(ShapeKind kind) {
  // This also turns box selection back on, so it has to come before the line that turns it off.
  StopAllDrawing();
  SelectionManager::Instance().DoSelectionBox = false;
  Object& shape = ShapeEntry(kind).partTemplate.Instantiate();
  if (kind != ShapeKind::RectangleFill) shape.name += std::to_string(shape.Id());
  activeDrawing = shape.Get<DrawingTool>();
  activeDrawing->IsDrawing = true;
  activeDrawing->OnDrawingEnd.Subscribe(*this, &DrawObjectManager::OnDrawingComplete);
}

DrawingTool* DrawObjectManager::WaitingTool() const {
  return activeDrawing && activeDrawing->IsWaitingForStroke() ? activeDrawing.Get() : nullptr;
}

void DrawObjectManager::StopAllDrawing() {
  if (activeDrawing) activeDrawing->Owner().DestroyNow();
  SelectionManager::Instance().DoSelectionBox = true;
}

void DrawObjectManager::OnDrawingStatusChange(bool isDrawing) {
  DrawingSettings::Instance().SetIsDrawing(isDrawing);
  if (!isDrawing) StopAllDrawing();
}

void DrawObjectManager::SetLineWidth(float width) {
  DrawingSettings::Instance().SetLineWidth(width);
}

void DrawObjectManager::OnLineWidthChange() {
  const float width = DrawingSettings::Instance().LineWidth();
  for (const auto& unit : PartFunctions::Instance().GetAllSelecteUnits()) {
    if (auto* line = unit->Get<DrawLine>()) line->SetThickness(width);
    if (auto* rectangle = unit->Get<DrawRect>()) rectangle->SetThickness(width);
  }
}

void DrawObjectManager::OnColorChange(Color color) const {
  if (activeDrawing) activeDrawing->SetColor(color);
}

// Destroys an unfinished shape and allows selecting again.
void DrawObjectManager::OnDestroy() { OnDrawingStatusChange(false); }

void DrawObjectManager::OnDrawingComplete() {
  // Emptied before the hand-over, so that StopAllDrawing can no longer destroy the finished shape,
  // even if something called below reaches it.
  const Ref<DrawingTool> tool = std::exchange(activeDrawing, nullptr);
  if (!tool) return;
  tool->OnDrawingEnd.Unsubscribe(*this);
  PartFunctions::Instance().DrawnShapePlaced(&tool->Owner(), tool->Get<SelectableUnit>());
  SelectionManager::Instance().DoSelectionBox = true;
  OnDrawingEnd.Raise();
}

}  // namespace kastrell
