/*
 * Stores a new colour or width before raising its event, because the events carry no value and
 * subscribers read it back from here.
 */
#include "drawing/drawing_settings.h"

#include "model/part_state.h"
#include "model/selection_manager.h"

namespace kastrell {

void DrawingSettings::SetDrawingColor(Color value) {
  drawingColor = value;
  OnDrawingColorChange.Raise();
}

void DrawingSettings::SetLineWidth(float value) {
  // A refused width raises no event.
  if (!IsSettableWidth(value)) return;
  lineWidth = value;
  OnLineWidthChange.Raise();
}

void DrawingSettings::SetIsDrawing(bool value) {
  isDrawing = value;
  SelectionManager::Instance().IsSelectingAllowed = !value;
  if (value) SelectionManager::Instance().DeselectAll();
}

}  // namespace kastrell
