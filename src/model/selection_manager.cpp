/*
 * Adds units to SelectedUnits and takes them out, raising an event for each one. Select widens the
 * choice of a member to its holder's whole member list, nested groups included, and then adds the
 * holder itself. IsSelectingAllowed stops Select but not the deselecting.
 */
#include "model/selection_manager.h"

#include <utility>

#include "engine/input/collider.h"
#include "model/tags.h"

namespace kastrell {

void SelectionManager::Select(const Ref<SelectableUnit>& unit) {
  if (!IsSelectingAllowed) return;
  if (unit->isGroupedHolder) SelectMembers(*unit);
  SelectableUnit* holder = unit->Holder();
  if (!holder) return AddToSelection(unit);
  SelectMembers(*holder);
  AddToSelection(holder);
}

void SelectionManager::Deselect(const Ref<SelectableUnit>& unit) {
  if (!unit) return;
  // Taken first, for `unit` may be the set's own entry.
  Ref<SelectableUnit> taken = SelectedUnits.Take(unit);
  // Raised even when the set did not hold `unit`, which is then passed on itself.
  OnPartDeselected.Raise({taken ? std::move(taken) : unit});
}

void SelectionManager::DeselectAll() {
  for (const auto& unit : SelectedUnits.ToList()) Deselect(unit);
  // Deselect skips units that are gone; this drops their entries.
  SelectedUnits.Clear();
}

UnitList SelectionManager::GetUnitsBeingDragged() const {
  UnitList units = SelectedUnits.ToList();
  std::erase_if(units, [](const auto& unit) { return !unit || !unit->isDragging; });
  return units;
}

bool SelectionManager::IsMouseOverASelectedPart(Vec2 pointer) const {
  if (SelectedUnits.empty()) return false;
  const Collider* hit = Collider::At(pointer);
  return hit && IsSelected(hit->Get<SelectableUnit>());
}

void SelectionManager::GroupSelectedUnits() const {
  const UnitList units = SelectedUnits.ToList();
  for (const auto& unit : units) unit->SetGroupedUnits(units);
}

void SelectionManager::UnGroupSelectedUnits() const {
  for (const auto& unit : SelectedUnits) unit->RemoveGroupedUnits();
}

void SelectionManager::SelectMembers(SelectableUnit& holder) {
  // Copied, since a handler of OnPartSelected could change the list during the loop.
  for (const auto& member : UnitList(holder.GetGroupedUnits())) {
    if (!member) continue;
    // A list from GroupSelectedUnits includes its own unit, which would recurse without end.
    if (Tags::IsGroup(&member->Owner()) && member != &holder) SelectMembers(*member);
    AddToSelection(member);
  }
}

void SelectionManager::AddToSelection(const Ref<SelectableUnit>& unit) {
  SelectedUnits.Add(unit);
  OnPartSelected.Raise({unit});
}

}  // namespace kastrell
