/*
 * Tells a click from a rubber band by how long the press lasts: Claim notes the time, Move resizes
 * the band after the delay, and Finish applies it.
 */
#include "editing/selection_input.h"

#include "editing/raycast_utilities.h"
#include "editing/selection_picks.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "model/selection_manager.h"

namespace kastrell {

bool SelectionInput::Claim() {
  if (!isToolOn) return false;
  mouseDownTime = FrameTime::Now();
  box.Begin();
  return true;
}

bool SelectionInput::Move() {
  // A band that has been called off, by a zoom for one, must select nothing.
  const bool mayResize = box.IsShown() && Elapsed() > dragDelay && !IsShiftHeld() &&
                         !IsPickerOpen() && SelectionManager::Instance().DoSelectionBox;
  if (mayResize) box.ResizeSelectionBox();
  return true;
}

void SelectionInput::Finish() {
  // Move needs more than `dragDelay` and a click less, so a press that resized the band is no
  // click.
  const bool isClick = Elapsed() < dragDelay;
  // Has to come before the reset, which discards the band.
  if (!IsPickerOpen()) box.Apply();
  box.ResetSelectionBox();
  if (isClick && !IsPickerOpen() && !RaycastUtilities::PointerIsOverUI(Input::MousePosition())) {
    SelectionManager::Instance().DeselectAll();
  }
}

double SelectionInput::Elapsed() const { return FrameTime::Now() - mouseDownTime; }

}  // namespace kastrell
