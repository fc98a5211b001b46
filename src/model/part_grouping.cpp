/*
 * Binds parts into groups, frees them again, and locks or unlocks the selection. A group is an
 * object under the part container that carries the group tag and a holder unit, with its members
 * as children. The grouping commands first reduce the selection to its outermost units, then pass
 * those to the operations that rearrange the object tree.
 */
#include <algorithm>

#include "engine/core/world.h"
#include "model/grouped_object.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/tags.h"

namespace kastrell {
namespace {

// Drops each unit whose direct parent is a group, so a holder selected with its members counts
// once. The units must not be null.
UnitList TopLevel(UnitList units) {
  std::erase_if(units, [](const auto& unit) { return Tags::IsGroup(unit->Owner().Parent()); });
  return units;
}

}  // namespace

void PartFunctions::GroupSelectedParts() const {
  const UnitList units = GetAllSelecteUnits();
  if (units.empty()) return;
  SelectableUnit* holder = GroupUnits(TopLevel(units));
  SelectionManager::Instance().DeselectAll();
  if (holder) SelectionManager::Instance().Select(holder);
}

void PartFunctions::UnGroupParts() const {
  UnitList freed;
  for (const auto& unit : TopLevel(GetAllSelecteUnits())) {
    std::ranges::copy(UnGroupFromGroupHolderUnit(*unit), std::back_inserter(freed));
  }
  for (const auto& unit : freed) SelectionManager::Instance().Select(unit);
}

SelectableUnit* PartFunctions::GroupUnits(const UnitList& units) const {
  Object* container = World::FindWithTag(Tags::partContainer);
  if (units.empty() || !units.front() || !container) return nullptr;

  Object& group = container->AddChild("Group");
  group.SetTag(Tags::group);
  // Placed while still empty, since moving it later would carry its children along.
  group.transform.SetPosition(units.front()->GetTransform().Position());
  auto& holder = group.Add<SelectableUnit>();
  for (const auto& unit : units) {
    if (!unit) continue;
    unit->Owner().SetParentKeepingLook(&group);
    holder.AddGroupedUnit(unit);
  }
  holder.isGroupedHolder = true;
  group.Add<GroupedObject>();
  return &holder;
}

UnitList PartFunctions::UnGroupFromGroupHolderUnit(SelectableUnit& holder) const {
  Object* container = World::FindWithTag(Tags::partContainer);
  Object& group = holder.Owner();
  if (!container || !Tags::IsGroup(&group)) return {};

  if (const auto* grouped = group.Get<GroupedObject>()) grouped->EnableChildColliders();
  // From here on a search by tag no longer finds this group, though its children have yet to
  // leave.
  group.SetTag(Tags::untagged);
  UnitList freed;
  // Each round takes the last child, which leaves the list by getting the container as its parent;
  // that is what ends the loop.
  while (!group.Children().empty()) {
    Object& child = *group.Children().back();
    child.SetParentKeepingLook(container);
    auto* unit = child.Get<SelectableUnit>();
    if (!unit || Tags::IsGroup(&child)) continue;
    SelectionManager::Instance().AvailableUnits.Add(unit);
    freed.emplace_back(unit);
  }
  group.Destroy();
  return freed;
}

UnitList PartFunctions::GetGroupedHolders() const {
  UnitList holders = SelectionManager::Instance().AvailableUnits.ToList();
  std::erase_if(holders, [](const auto& unit) { return !unit || !Tags::IsGroup(&unit->Owner()); });
  return holders;
}

// A holder with its three members comes down to one unit and gives true; a holder with a loose
// part leaves two and gives false.
bool PartFunctions::AreAllSelectedPartsInSameGrouped() const {
  if (!World::FindWithTag(Tags::group)) return false;
  const UnitList outermost = TopLevel(GetAllSelecteUnits());
  return outermost.empty() || (outermost.size() == 1 && Tags::IsGroup(&outermost[0]->Owner()));
}

void PartFunctions::LockPart() const {
  for (const auto& unit : GetAllSelecteUnits()) unit->isLocked = true;
}

void PartFunctions::UnlockPart() const {
  for (const auto& unit : GetAllSelecteUnits()) unit->isLocked = false;
}

}  // namespace kastrell
