/*
 * Ties a press to the tool waiting when it began. Finish and Cancel clear the tool before calling
 * it, so a call that leads back here finds none.
 */
#include "drawing/stroke_gesture.h"

#include "engine/input/world_pointer.h"

namespace kastrell {

bool StrokeGesture::Claim() {
  tool = manager ? manager->WaitingTool() : nullptr;
  if (tool) tool->PressStroke(PointerWorldPoint());
  return static_cast<bool>(tool);
}

bool StrokeGesture::Move() {
  if (tool) tool->MoveStroke(PointerWorldPoint());
  return true;
}

void StrokeGesture::Finish() {
  if (tool) std::exchange(tool, nullptr)->FinishStroke(PointerWorldPoint());
}

void StrokeGesture::Cancel() {
  if (tool) std::exchange(tool, nullptr)->CancelStroke();
}

}  // namespace kastrell
