#include "editing/part_drag.h"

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
    if (!unit || unit->Holder()) continue;
    Object& object = unit->Owner();
    if (object.Tag() != Tags::part && object.Tag() != Tags::group) {
      selectedObjects.clear();
      return;
    }
    ChangePartParentToPartContainerHolder(&object);
    selectedObjects.push_back({unit, object.transform.Position()});
  }
}

void PartDrag::Follow(Vec3 pointer) {
  const auto& selection = SelectionManager::Instance();
  SetDragging(!selectedObjects.empty() && selection.IsAnyUnitSelected());
  if (!isDraggingPart) return;
  if (!pressPoint) pressPoint = Ref(Camera::Main())->ScreenToWorld(pressPixel);

  for (const auto& [unit, startPosition] : selectedObjects) {
    if (!unit || !CanPartBeMoved(&unit->Owner()) || !selection.IsSelected(unit)) continue;
    unit->isDragging = true;
    unit->GetTransform().SetPosition(startPosition + (pointer - *pressPoint));
  }
  const SettingsManager& settings = SettingsManager::Instance();
  if (settings.ShowAttachPoints) {
    if (!survey || !survey->IsCurrent(settings.SnapDistance)) survey.emplace(settings.SnapDistance);
    areAttachPointsInRange = PartFunctions::Instance().ShowAttachPoints(*survey);
  }
}

void PartDrag::Finish() {
  const auto& settings = SettingsManager::Instance();
  if (isDraggingPart && areAttachPointsInRange && settings.ShowAttachPoints && settings.SnapParts) {
    PartFunctions::Instance().ShowHighlightedWpnPartAttachPoints(true);
  }
  Cancel();
}

void PartDrag::Cancel() {
  if (isDraggingPart) PartFunctions::Instance().HideHighlightedWpnPartAttachPoints();
  SetDragging(false);
  areAttachPointsInRange = false;
  selectedObjects.clear();
  survey.reset();
}

void PartDrag::ChangePartParentToPartContainerHolder(Object* object) {
  const Object* parent = object ? object->Parent() : nullptr;
  if (!parent || Tags::IsGroup(parent)) return;
  Object* container = World::FindWithTag(Tags::partContainer);
  if (container && parent != container) object->SetParentKeepingLook(container);
}

bool PartDrag::CanPartBeMoved(const Object* object) {
  const auto* unit = object ? object->Get<SelectableUnit>() : nullptr;
  return unit && !unit->isLocked;
}

void PartDrag::SetIsDraggingFalseForAllObjects() {
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    if (unit) unit->isDragging = false;
  }
}

void PartDrag::SetDragging(bool value) {
  if (isDraggingPart && !value) SetIsDraggingFalseForAllObjects();
  isDraggingPart = SelectionManager::Instance().IsDraggingPart = value;
}

}  // namespace kastrell
