/*
 * Holds the rules that turn a clicked object into a change of the selection.
 */
#include "editing/selection_picks.h"

#include "engine/input/input.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {

bool IsShiftHeld() { return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift); }

bool IsPickerOpen() { return PartFunctions::Instance().IsUIopen(); }

// Gives null for a null object as well as for one without a unit. It goes up one step, to the
// direct holder.
SelectableUnit* UnitToSelect(const Object* object) {
  auto* unit = object ? object->Get<SelectableUnit>() : nullptr;
  return unit && unit->Holder() ? unit->Holder() : unit;
}

void SelectOnly(SelectableUnit& unit) {
  SelectionManager::Instance().DeselectAll();
  SelectionManager::Instance().Select(unit);
}

// The two directions differ: selecting adds just this unit, while deselecting goes through its
// whole tree.
void ToggleSelected(SelectableUnit& unit) {
  auto& selection = SelectionManager::Instance();
  if (!selection.IsSelected(unit)) return selection.Select(unit);

  // They show no frame, so nobody would see that they had stayed.
  for (SelectableUnit* member : unit.Owner().GetAllInTree<SelectableUnit>()) {
    selection.Deselect(member);
  }
}

}  // namespace kastrell
