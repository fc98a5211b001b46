/*
 * Routes one press to the handle or the part under the pointer, which Claim picks and the later
 * calls reuse. The units at stake go to `start` before anything is pressed, and Finish or Cancel
 * ends with its Record or Restore.
 */
#include "editing/handles/handle_gesture.h"

#include "editing/handles/box_handle.h"
#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "editing/picking.h"

namespace kastrell {

bool HandleGesture::Claim() {
  TransformInteractorController* controller = TransformInteractorController::instance.Get();
  if (!controller || !controller->IsEnabled) return false;
  Object* hit = ObjectUnderPointer();
  handle = hit ? hit->Get<BoxHandle>() : nullptr;
  element = hit ? hit->Get<TransformInteractor>() : nullptr;

  UnitList held;
  if (handle && handle->IsBound()) held.emplace_back(handle->Part().Get<SelectableUnit>());
  if (element) held.emplace_back(element->Get<SelectableUnit>());
  // Must precede Press, which can already change the selection.
  start.Take(held);
  if (handle) {
    handle->Press();
  } else if (element) {
    element->Press();
  } else {
    controller->PressOutside();
  }
  return true;
}

bool HandleGesture::Move() {
  // One object may carry both, but then only the handle was pressed, and the element ignores a
  // drag without its own press.
  if (handle) handle->Drag();
  if (element) element->Drag();
  return true;
}

void HandleGesture::Finish() {
  if (handle) handle->Release();
  if (element) element->Release();
  start.Record();
}

void HandleGesture::Cancel() {
  if (handle) handle->Cancel();
  if (element) element->Cancel();
  // Selecting again gives every box a fresh fit to its part as it was.
  start.Restore();
}

}  // namespace kastrell
