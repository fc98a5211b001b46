#include "editing/handles/box_handle.h"

#include "editing/handles/interactor.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "editing/picking.h"
#include "model/commands/command_manager.h"
#include "model/selectable_unit.h"

namespace kastrell {

namespace {

void RestoreCursor() {
  if (const auto& controller = TransformInteractorController::instance) {
    controller->SetDefaultMouseCursor();
  }
}

}  // namespace

bool BoxHandle::IsBound() const {
  return TransformInteractorController::instance && spriteBounds && spriteBounds->interactor &&
         spriteBounds->interactor->targetObject;
}

Object& BoxHandle::Part() const { return *spriteBounds->interactor->targetObject; }

bool BoxHandle::IsLocked() const {
  const auto* unit = Part().Get<SelectableUnit>();
  return unit && unit->isLocked;
}

void BoxHandle::RecordGesture() {
  if (!pressed.IsEmpty()) CommandManager::Instance().RecordChangeSince(std::exchange(pressed, {}));
}

void BoxHandle::OnDisable() {
  RestoreCursor();
  // Grouping in the middle of a gesture takes the handles away before the release.
  RecordGesture();
}

void BoxHandle::OnPointerOver() {
  if (IsBound()) ShowCursor(*TransformInteractorController::instance);
}

void BoxHandle::OnPointerExit() {
  RestoreCursor();
  if (!IsBound()) return;
  if (auto* element = Part().Get<TransformInteractor>()) element->EndHover();
}

void BoxHandle::OnPointerPress() {
  if (!IsBound()) return;
  startLocalScale = Part().transform.LocalScale();
  pressed = PartsSnapshot::Of(std::vector{&Part()});
  pressPoint = PointerWorldPoint();
  hasMoved = false;
  BeginGesture(pressPoint);

  auto* element = Part().Get<TransformInteractor>();
  if (element && !element->IsSelected()) element->Select();
}

void BoxHandle::OnPointerDrag() {
  if (!IsBound() || IsLocked()) return;
  ShowCursor(*TransformInteractorController::instance);
  const Vec2 pointer = PointerWorldPoint();
  // A corner jumps onto the pointer, which a mere click must not make it do.
  hasMoved = hasMoved || pointer != pressPoint;
  if (hasMoved) StepGesture(pointer);
}

void BoxHandle::OnPointerRelease() {
  if (!IsBound()) return;
  if (ObjectUnderPointer() != &Owner()) RestoreCursor();
  if (auto* unit = Part().Get<SelectableUnit>()) EndGesture(*unit);
}

}  // namespace kastrell
