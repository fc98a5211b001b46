#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "model/unit_set.h"

namespace kastrell {

/// What is selected and what could be. Selecting a member of a group selects the whole group.
class SelectionManager final : public Service<SelectionManager> {
 public:
  struct OnPartSelectedEventArgs {
    Ref<SelectableUnit> selectedPart;
  };
  struct OnPartDeselectedEventArgs {
    Ref<SelectableUnit> deselectedPart;
  };

  UnitSet SelectedUnits;
  UnitSet AvailableUnits;  ///< Every unit on the canvas, in the order they started.
  Event<const OnPartSelectedEventArgs&> OnPartSelected;
  Event<const OnPartDeselectedEventArgs&> OnPartDeselected;
  bool IsDraggingPart = false;
  bool IsSelectingAllowed = true;
  bool DoSelectionBox = true;  ///< Cleared while something else owns the pointer.

  void Select(const Ref<SelectableUnit>& unit);
  void Deselect(const Ref<SelectableUnit>& unit);
  void DeselectAll();

  bool IsSelected(const Ref<SelectableUnit>& unit) const { return SelectedUnits.Contains(unit); }
  bool IsAnyUnitSelected() const { return !SelectedUnits.empty(); }
  int GetCountOfUnitsSelected() const { return static_cast<int>(SelectedUnits.size()); }
  UnitList GetUnitsBeingDragged() const;
  /// Whether a selected unit's own collider lies under the pointer's world point.
  bool IsMouseOverASelectedPart(Vec2 pointer) const;

  bool IsUnitInAvailableUnits(const Ref<SelectableUnit>& unit) const {
    return AvailableUnits.Contains(unit);
  }
  void RemoveFromAvailableUnits(const Ref<SelectableUnit>& unit) { AvailableUnits.Remove(unit); }
  void RemoveAllAvailableUnits() { AvailableUnits.Clear(); }

  static UnitList& GetGroupedUnitsForSelected(SelectableUnit& unit) {
    return unit.GetGroupedUnits();
  }
  /// Gives every selected unit the whole selection as its member list.
  void GroupSelectedUnits() const;
  void UnGroupSelectedUnits() const;

 private:
  void SelectMembers(SelectableUnit& holder);
  void AddToSelection(const Ref<SelectableUnit>& unit);
};

}  // namespace kastrell
