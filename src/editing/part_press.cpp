/*
 * Turns a press on a part into a click or a drag. Claim notes the starting state and prepares the
 * PartDrag, Move starts it once the pointer has gone far enough, and Finish either records the
 * drag or handles the click.
 */
#include "editing/part_press.h"

#include "editing/picking.h"
#include "editing/selection_picks.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {

bool PartPress::Claim() {
  Object* hit = isToolOn ? ObjectUnderPointer() : nullptr;
  SelectableUnit* unit = UnitToSelect(hit);
  if (!unit) return false;

  pressed = hit;
  pressPixel = Input::MousePosition();
  isDrag = false;
  // Taken before the selection or a part's parent can change, so that Cancel restores the state
  // from before the press.
  start.Take({Ref(unit)});
  const auto& selection = SelectionManager::Instance();
  // A part that is already selected keeps the others selected, so they can be dragged together.
  // Begin reads the selection and must come after this.
  if (!IsShiftHeld() && !IsPickerOpen() && !selection.IsSelected(unit)) SelectOnly(*unit);
  drag.Begin(pressPixel);
  return true;
}

bool PartPress::Move() {
  // A picker that opens, or a switch away from the select tool, ends the drag.
  const bool mayDrag = SelectionManager::Instance().DoSelectionBox && !IsPickerOpen();
  if (drag.IsDraggingPart() && !mayDrag) return false;
  // Once set it stays set, so returning to the press point does not make a click.
  isDrag = isDrag || HasLeftThreshold();
  if (isDrag && mayDrag) drag.Follow(PointerWorldPoint());
  return true;
}

void PartPress::Finish() {
  if (!isDrag) {
    drag.Cancel();
    return Click();
  }
  drag.Finish();
  start.Record();
}

void PartPress::Cancel() {
  drag.Cancel();
  start.Restore();
}

bool PartPress::HasLeftThreshold() const {
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // With a threshold of 4 and a scale of 2, the pointer must go more than 8 pixels.
  return glm::distance(Input::MousePosition(), pressPixel) > dragThreshold * scale;
}

void PartPress::Click() const {
  if (!pressed) return;
  if (Object* moving = MovingPartAt(*pressed, PointerWorldPoint())) {
    PartFunctions::Instance().WorkMovingPart(*moving);
  }
  SelectableUnit* unit = UnitToSelect(pressed.Get());
  if (!unit || IsPickerOpen()) return;
  IsShiftHeld() ? ToggleSelected(*unit) : SelectOnly(*unit);
}

}  // namespace kastrell
