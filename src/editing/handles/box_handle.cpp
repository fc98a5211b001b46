/*
 * Turns a press, its drag and its release into BeginGesture, StepGesture and EndGesture calls on
 * the derived handle. Press notes the scale and the point that later steps compare with, so it has
 * to come first. Steps are held back until the pointer has really moved, and a locked part gets
 * none.
 */
#include "editing/handles/box_handle.h"

#include "editing/handles/interactor.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "editing/picking.h"
#include "model/selectable_unit.h"

namespace kastrell {

bool BoxHandle::IsBound() const {
  return TransformInteractorController::instance && spriteBounds && spriteBounds->interactor &&
         spriteBounds->interactor->targetObject;
}

// Needs IsBound to hold, because no reference in the chain is checked here.
Object& BoxHandle::Part() const { return *spriteBounds->interactor->targetObject; }

bool BoxHandle::IsLocked() const {
  const auto* unit = Part().Get<SelectableUnit>();
  return unit && unit->isLocked;
}

void BoxHandle::RestoreCursor() {
  if (const auto& controller = TransformInteractorController::instance) {
    controller->SetDefaultMouseCursor();
  }
}

void BoxHandle::OnDisable() { RestoreCursor(); }

void BoxHandle::OnPointerOver() {
  if (IsBound()) ShowCursor(*TransformInteractorController::instance);
}

void BoxHandle::OnPointerExit() {
  RestoreCursor();
  if (!IsBound()) return;
  if (auto* element = Part().Get<TransformInteractor>()) element->EndHover();
}

void BoxHandle::Press() {
  if (!IsBound()) return;
  startLocalScale = Part().transform.LocalScale();
  pressPoint = PointerWorldPoint();
  hasMoved = false;
  BeginGesture(pressPoint);

  // A box shown on hover goes away when the pointer leaves, unless its part is selected.
  auto* element = Part().Get<TransformInteractor>();
  if (element && !element->IsSelected()) element->Select();
}

void BoxHandle::Drag() {
  if (!IsBound() || IsLocked()) return;
  ShowCursor(*TransformInteractorController::instance);
  const Vec2 pointer = PointerWorldPoint();
  // A corner jumps onto the pointer, which a mere click must not make it do.
  hasMoved = hasMoved || pointer != pressPoint;
  if (hasMoved) StepGesture(pointer);
}

void BoxHandle::Release() {
  if (!IsBound()) return;
  // A pointer still over the handle keeps the handle's cursor.
  if (ObjectUnderPointer() != &Owner()) RestoreCursor();
  EndGesture();
}

}  // namespace kastrell
