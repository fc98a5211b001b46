#pragma once

#include "model/selectable_unit.h"

namespace kastrell {

// How a click chooses the selection, for the presses on parts and on the empty canvas.

bool IsShiftHeld();
/// A picker that blocks editing is open.
bool IsPickerOpen();
/// The object's unit or, for a member of a group, the holder. Null when it is no unit.
SelectableUnit* UnitToSelect(const Object* object);
void SelectOnly(SelectableUnit& unit);
/// A group's members go with it.
void ToggleSelected(SelectableUnit& unit);

}  // namespace kastrell
