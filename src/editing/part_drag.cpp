/*
 * Carries out one drag of the selection, from Begin through a Follow per frame to Finish or
 * Cancel. Begin lists the units with their start positions, and an empty list means there is
 * nothing to drag. Follow places them by the pointer's total shift and keeps a survey of attach
 * points, which Finish reuses for snapping. Both endings run through Cancel, which clears the
 * state for the next press.
 */
#include "editing/part_drag.h"

#include <unordered_set>

#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/input/world_pointer.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"
#include "model/tags.h"

namespace kastrell {

void PartDrag::Begin(Vec2 pixel) {
  Cancel();
  const auto& selection = SelectionManager::Instance();
  if (!selection.DoSelectionBox || PartFunctions::Instance().IsUIopen() ||
      !selection.IsMouseOverASelectedPart(PointerWorldPoint())) {
    return;
  }
  pressPixel = pixel;
  pressPoint.reset();
  for (const auto& unit : selection.SelectedUnits) {
    // A unit with a holder is left to its holder; listing both would apply the shift to it twice.
    if (!unit || unit->Holder()) continue;
    Object& object = unit->Owner();
    if (object.Tag() != Tags::part && object.Tag() != Tags::group) {
      // One selected object that is neither part nor group calls off the whole drag, since Follow
      // does nothing with an empty list.
      selectedObjects.clear();
      return;
    }
    ChangePartParentToPartContainerHolder(&object);
    // The position is read after the change of parent, so it is the one that the drag really
    // starts from.
    selectedObjects.push_back({unit, object.transform.Position()});
  }
  selectionRevision = selection.SelectedUnits.Revision();
}

void PartDrag::Follow(Vec3 pointer) {
  const auto& selection = SelectionManager::Instance();
  SetDragging(!selectedObjects.empty() && selection.IsAnyUnitSelected());
  if (!isDraggingPart) return;
  if (!pressPoint) pressPoint = Ref(Camera::Main())->ScreenToWorld(pressPixel);

  // Measured from the press and not added up frame by frame, so no error builds up. A press at (2,
  // 1) and a pointer at (5, 3) give (3, 2), which takes a part from (10, 0) to (13, 2).
  shift = pointer - *pressPoint;
  // Every unit listed was selected at the press, so while the selection is as it was, all are.
  const bool isSelectionAsPressed = selection.SelectedUnits.Revision() == selectionRevision;
  bool isFollowingAsSurveyed = true;
  VisitAhead(
      selectedObjects, [](const SelectedObject& each) { prefetchTarget(each.unit); },
      [](const SelectedObject& each) { prefetchOwner(each.unit); },
      [&](SelectedObject& each) {
        auto& [unit, startPosition, follows] = each;
        // An unchanged revision spares the lookup of each unit in the selection. A unit that is
        // locked or deselected during the drag stops where it is.
        const bool moves = unit && CanPartBeMoved(unit.Get()) &&
                           (isSelectionAsPressed || selection.IsSelected(unit));
        // Compared before follows is overwritten: the survey was built from the old flags, so one
        // difference makes it out of date.
        isFollowingAsSurveyed = isFollowingAsSurveyed && follows == moves;
        follows = moves;
        if (!moves) return;
        unit->isDragging = true;
        unit->GetTransform().SetPosition(startPosition + shift);
      });
  const SettingsManager& settings = SettingsManager::Instance();
  if (settings.ShowAttachPoints) {
    if (!isFollowingAsSurveyed || !IsSurveyCurrent()) survey.emplace(Survey());
    areAttachPointsInRange = PartFunctions::Instance().ShowAttachPoints(*survey, shift);
  }
}

void PartDrag::Finish() {
  const auto& settings = SettingsManager::Instance();
  if (isDraggingPart && areAttachPointsInRange && settings.ShowAttachPoints && settings.SnapParts) {
    // The survey of the last frame already stands where the parts were let go.
    if (!IsSurveyCurrent()) survey.emplace(Survey());
    // Asked again because a survey rebuilt just above may find nothing in range any more.
    if (PartFunctions::Instance().ShowAttachPoints(*survey, shift)) {
      PartFunctions::Instance().SnapSelection(*survey);
    }
  }
  Cancel();
}

void PartDrag::Cancel() {
  // The markers go first, as this needs both the survey and isDraggingPart, which the lines below
  // clear.
  if (isDraggingPart && IsSurveyCurrent()) {
    PartFunctions::Instance().HideAttachPoints(*survey);
  } else if (isDraggingPart) {
    PartFunctions::Instance().HideHighlightedWpnPartAttachPoints();
  }
  SetDragging(false);
  areAttachPointsInRange = false;
  selectedObjects.clear();
  survey.reset();
}

void PartDrag::ChangePartParentToPartContainerHolder(Object* object) {
  const Object* parent = object ? object->Parent() : nullptr;
  // A group's member must stay in its group, and an object without a parent is left at the top.
  if (!parent || Tags::IsGroup(parent)) return;
  Object* container = World::FindWithTag(Tags::partContainer);
  if (container && parent != container) object->SetParentKeepingLook(container);
}

bool PartDrag::CanPartBeMoved(const SelectableUnit* unit) { return unit && !unit->isLocked; }

void PartDrag::SetIsDraggingFalseForAllObjects() {
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    if (unit) unit->isDragging = false;
  }
}

bool PartDrag::IsSurveyCurrent() const {
  // A missing survey counts as out of date, so the first frame that needs one builds it.
  return survey && survey->IsCurrent(SettingsManager::Instance().SnapDistance);
}

AttachPointSurvey PartDrag::Survey() const {
  std::unordered_set<const Object*> moving;
  for (const auto& [unit, startPosition, follows] : selectedObjects) {
    if (follows && unit) moving.insert(&unit->Owner());
  }
  const auto isInsideMoving = [&moving](const SelectableUnit& unit) {
    // Walks up the parents, so that everything inside a moving group counts as moving too.
    for (const Object* object = &unit.Owner(); object; object = object->Parent()) {
      if (moving.contains(object)) return true;
    }
    return false;
  };
  // The predicate refers to the local set above, so it is valid only during this constructor call.
  return AttachPointSurvey(SettingsManager::Instance().SnapDistance, isInsideMoving, shift);
}

void PartDrag::SetDragging(bool value) {
  // Tests the old value, so the sweep over all available units runs only when a drag really ends.
  if (isDraggingPart && !value) SetIsDraggingFalseForAllObjects();
  isDraggingPart = SelectionManager::Instance().IsDraggingPart = value;
}

}  // namespace kastrell
