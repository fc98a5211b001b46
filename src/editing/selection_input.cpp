#include "editing/selection_input.h"

#include "editing/picking.h"
#include "editing/raycast_utilities.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {

namespace {

bool IsShiftHeld() { return Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift); }

bool IsPickerOpen() { return PartFunctions::Instance().IsUIopen(); }

/// The object's unit or, for a member of a group, the holder. Null when it is no unit.
SelectableUnit* UnitToSelect(const Object* object) {
  auto* unit = object ? object->Get<SelectableUnit>() : nullptr;
  return unit && unit->Holder() ? unit->Holder() : unit;
}

void SelectOnly(SelectableUnit& unit) {
  SelectionManager::Instance().DeselectAll();
  SelectionManager::Instance().Select(unit);
}

void ToggleSelected(SelectableUnit& unit) {
  auto& selection = SelectionManager::Instance();
  if (!selection.IsSelected(unit)) return selection.Select(unit);

  // A group's members go with it. They show no frame, so nobody would see that they had stayed.
  for (SelectableUnit* member : unit.Owner().GetAllInTree<SelectableUnit>()) {
    selection.Deselect(member);
  }
}

}  // namespace

void SelectionInput::Update(bool isDraggingPart) {
  if (Input::IsPressed(MouseButton::Left)) {
    Press();
  } else if (Input::IsHeld(MouseButton::Left)) {
    Hold(isDraggingPart);
  } else if (Input::IsReleased(MouseButton::Left)) {
    Release();
  }
}

void SelectionInput::Press() {
  box.ResetSelectionBox();
  mouseDownTime = FrameTime::Now();
  if (UiEvents::IsPressOnUi()) return;

  box.Begin();
  if (IsShiftHeld() || IsPickerOpen()) return;
  SelectableUnit* unit = UnitToSelect(ObjectUnderPointer());
  if (!unit || SelectionManager::Instance().IsSelected(unit)) return;
  SelectOnly(*unit);
  box.ResetSelectionBox();
}

void SelectionInput::Hold(bool isDraggingPart) {
  // A band that is hidden was never begun or has been called off, and must select nothing.
  if (!box.IsShown() || Elapsed() <= dragDelay) return;
  if (IsShiftHeld() || isDraggingPart || IsPickerOpen()) return;
  if (SelectionManager::Instance().DoSelectionBox) box.ResizeSelectionBox();
}

void SelectionInput::Release() {
  const bool isClick = Elapsed() < dragDelay;
  if (!IsPickerOpen()) box.Apply();
  box.ResetSelectionBox();
  mouseDownTime = 0;

  // The click may have closed what it was on, which leaves the pointer over the canvas.
  if (isClick && UiEvents::IsPressOnUi()) return;

  const Object* object = UiEvents::IsPointerOverUi() ? nullptr : ObjectUnderPointer();
  if (object) {
    ReleaseOver(*object, isClick);
  } else if (isClick && !IsPickerOpen() &&
             !RaycastUtilities::PointerIsOverUI(Input::MousePosition())) {
    SelectionManager::Instance().DeselectAll();
  }
}

void SelectionInput::ReleaseOver(const Object& object, bool isClick) const {
  if (auto* part = object.Get<SelectableUnit>())
    PartFunctions::Instance().WorkMovingPart(part->Owner());

  SelectableUnit* unit = UnitToSelect(&object);
  if (!unit || IsPickerOpen() || UiEvents::IsPressOnUi()) return;
  if (IsShiftHeld()) {
    ToggleSelected(*unit);
  } else if (isClick) {
    SelectOnly(*unit);
  }
}

double SelectionInput::Elapsed() const { return FrameTime::Now() - mouseDownTime; }

}  // namespace kastrell
