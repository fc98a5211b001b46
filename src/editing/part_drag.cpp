#include "editing/part_drag.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"
#include "model/commands/command_manager.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"
#include "model/tags.h"

namespace kastrell {

bool PartDrag::Gate() {
  const auto& parts = PartFunctions::Instance();
  const bool isPinch = Input::HasSecondFinger();
  if (SelectionManager::Instance().DoSelectionBox && !parts.IsUIopen() && !isPinch) return true;
  if (isDraggingPart) parts.HideHighlightedWpnPartAttachPoints();
  if (isPinch) PutBack();
  Reset();
  return false;
}

bool PartDrag::Press(Vec3 pointer, bool ignoreUI) {
  if (!Input::IsPressed(MouseButton::Left)) return true;
  Reset();
  const auto& selection = SelectionManager::Instance();
  if (!selection.IsAnyUnitSelected() || (!ignoreUI && UiEvents::IsPressOnUi())) return false;

  pressPoint = pointer;
  pressPixel = Input::MousePosition();
  isMouseOverSelectedPart = selection.IsMouseOverASelectedPart();
  for (const auto& unit : selection.SelectedUnits) {
    if (!unit || unit->Holder()) continue;
    Object& object = unit->Owner();
    if (object.Tag() != Tags::part && object.Tag() != Tags::group) return false;
    ChangePartParentToPartContainerHolder(&object);
    const Vec3 position = object.transform.Position();
    selectedObjects.push_back({unit, position, position});
  }
  // Every part, as a snap may move a whole group and a click on a held bolt its cover too.
  pressed = PartsSnapshot::OfAllParts();
  return true;
}

void PartDrag::Drag(Vec3 pointer) {
  const auto& selection = SelectionManager::Instance();
  SetDragging(HoldsParts() && selection.IsAnyUnitSelected());
  if (!isDraggingPart) return;

  // A double click glides the camera while the button is still down, which is no wish to drag.
  if (pressPixel == Input::MousePosition()) {
    pressPoint = pointer;
  } else {
    pressPixel.reset();
  }

  KeepOutsideMoves();
  for (auto& [unit, startPosition, placedAt] : selectedObjects) {
    if (!unit || !CanPartBeMoved(&unit->Owner()) || !selection.IsSelected(unit)) continue;
    unit->isDragging = true;
    unit->GetTransform().SetPosition(startPosition + (pointer - pressPoint));
    placedAt = unit->GetTransform().Position();
  }
  if (SettingsManager::Instance().ShowAttachPoints) {
    areAttachPointsInRange = PartFunctions::Instance().ShowHighlightedWpnPartAttachPoints(false);
  }
}

void PartDrag::Release() {
  if (!Input::IsReleased(MouseButton::Left)) return;
  if (HoldsParts()) {
    const auto& settings = SettingsManager::Instance();
    const auto& parts = PartFunctions::Instance();
    if (settings.ShowAttachPoints) {
      if (areAttachPointsInRange && settings.SnapParts) {
        parts.ShowHighlightedWpnPartAttachPoints(true);
      }
      parts.HideHighlightedWpnPartAttachPoints();
    }
    // After the snap, which is part of the move; a click that worked a held bolt joins the step.
    CommandManager::Instance().RecordChangeSince(pressed);
  }
  Reset();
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

// A click on a held bolt slides it in the frame of the release, before the drag's turn. The drag
// takes such a move along rather than put the part back, and leaves it out of the recorded move.
void PartDrag::KeepOutsideMoves() {
  for (auto& [unit, startPosition, placedAt] : selectedObjects) {
    if (!unit) continue;
    const Vec3 position = unit->GetTransform().Position();
    startPosition += position - placedAt;
    placedAt = position;
  }
}

void PartDrag::SetDragging(bool value) {
  if (isDraggingPart && !value) SetIsDraggingFalseForAllObjects();
  isDraggingPart = SelectionManager::Instance().IsDraggingPart = value;
}

void PartDrag::PutBack() const {
  if (!isDraggingPart) return;
  for (const auto& held : selectedObjects) {
    if (held.unit) held.unit->GetTransform().SetPosition(held.startPosition);
  }
}

void PartDrag::Reset() {
  SetDragging(false);
  isMouseOverSelectedPart = false;
  areAttachPointsInRange = false;
  selectedObjects.clear();
}

}  // namespace kastrell
