/*
 * Works from the copies that Take makes, so Take has to run before Restore or Record.
 */
#include "editing/press_start.h"

#include "model/commands/command_manager.h"
#include "model/selection_manager.h"

namespace kastrell {

void PressStart::Take(const UnitList& units) {
  selection = SelectionManager::Instance().SelectedUnits.ToList();
  // The selection is held along with `units`, so both are covered by Restore and Record even where
  // the two lists differ.
  UnitList held = selection;
  held.insert(held.end(), units.begin(), units.end());
  parts = PartsSnapshot::Of(held);
}

void PressStart::Restore() const {
  parts.Restore();
  SelectionManager& manager = SelectionManager::Instance();
  manager.DeselectAll();
  for (const auto& unit : selection) {
    if (unit) manager.Select(unit);
  }
}

void PressStart::Record() const { CommandManager::Instance().RecordChangeSince(parts); }

}  // namespace kastrell
