/*
 * Passes one pointer stroke to the tool that was waiting when it was claimed; Finish and Cancel
 * empty `tool` as they call it, so a stroke ends only once.
 */
#include "panels/stroke_gesture.h"

#include "drawing/stroke.h"

namespace kastrell {

bool StrokeGesture::Claim() {
  tool = manager ? manager->WaitingTool() : nullptr;
  if (tool) tool->PressStroke(Stroke::Pointer());
  return static_cast<bool>(tool);
}

bool StrokeGesture::Move() {
  if (tool) tool->MoveStroke(Stroke::Pointer());
  return true;
}

void StrokeGesture::Finish() {
  if (tool) std::exchange(tool, nullptr)->FinishStroke(Stroke::Pointer());
}

void StrokeGesture::Cancel() {
  if (tool) std::exchange(tool, nullptr)->CancelStroke();
}

}  // namespace kastrell
