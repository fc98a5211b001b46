#include "editing/handles/transform_interactor.h"

#include "editing/handles/interactor.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor_controller.h"
#include "editing/picking.h"
#include "engine/core/guarded.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "model/grouped_object.h"
#include "model/selection_manager.h"
#include "model/tags.h"

namespace kastrell {

namespace {

TransformInteractorController* Controller() {
  return TransformInteractorController::instance.Get();
}

}  // namespace

void TransformInteractor::OnStart() {
  auto* collider = Get<BoxCollider>();
  if (!collider) addedCollider = collider = &Owner().Add<BoxCollider>();
  // The holder takes the pointer for the whole group.
  if (Tags::IsGroup(Owner().Parent())) collider->SetEnabled(false);

  if (!Controller()) return Log::Info("TransformInteractorController instance is not initialized.");
  selectableUnit = Get<SelectableUnit>();
  // A group made in the tool is selected before it has a box.
  if (Controller()->IsEnabled && SelectionManager::Instance().IsSelected(selectableUnit)) {
    SelectAlongside();
  }
}

void TransformInteractor::AfterUpdate() {
  // A group fits its collider to its members after it starts, and the box must follow it.
  const auto* collider = Get<BoxCollider>();
  if (interactor && !isPressed && collider && collider->LocalBounds() != fittedTo) {
    ResetBoundingRectangle();
  }
  ChangeSizeOnZoom();
}

void TransformInteractor::OnDestroy() {
  UnSelect();
  // A group fits the box it finds and keeps it as its only collider, however young it was here.
  const bool isGroupsOwn = Get<GroupedObject>() != nullptr;
  if (addedCollider && addedCollider->IsAlive() && !isGroupsOwn) addedCollider->DestroyNow();
}

void TransformInteractor::Select() {
  SelectionManager::Instance().DeselectAll();
  SelectionManager::Instance().Select(Get<SelectableUnit>());
  SelectWithoutNotify();
}

void TransformInteractor::SelectWithoutNotify() {
  TransformInteractorController* controller = Controller();
  if (!controller) return;
  // Taken out first, so that selecting it again does not cost it its box.
  std::erase(controller->selectedElements, this);
  if (!controller->IsMultiSelecting()) controller->UnSelectUnheld();
  selected = true;
  controller->selectedElements.emplace_back(this);
  Restyle();
}

void TransformInteractor::SelectAlongside() {
  TransformInteractorController* controller = Controller();
  if (!controller || selected) return;
  if (!interactor) RecreateSelectionBox();
  selected = true;
  controller->selectedElements.emplace_back(this);
  Restyle();
}

void TransformInteractor::UnSelect() {
  selected = false;
  if (Controller()) std::erase(Controller()->selectedElements, this);
  DestroyBox();
}

void TransformInteractor::RecreateSelectionBox() {
  TransformInteractorController* controller = Controller();
  if (selected || !controller || !controller->boundingRectangleTemplate) return;
  DestroyBox();
  interactor = controller->boundingRectangleTemplate.Instantiate().Get<Interactor>();
  interactor->OnPartTransformChanged.Subscribe(*this, [this] {
    if (selected) OnSelectedTransformModified.Raise();
  });
  ResetBoundingRectangle();
}

void TransformInteractor::ResetBoundingRectangle() {
  if (!interactor) return;
  if (const auto* collider = Get<BoxCollider>()) fittedTo = collider->LocalBounds();
  interactor->Settup(&Owner());
  ChangeSizeOnZoom();
}

void TransformInteractor::EndHover() {
  if (selected) return;
  const bool isOnHandle = interactor && Input::HasPointer() && !UiEvents::IsPointerOverUi() &&
                          interactor->spriteBounds->IsResizeHandle(ObjectUnderPointer());
  if (!isOnHandle) UnSelect();
}

void TransformInteractor::ChangeSizeOnZoom() const {
  const TransformInteractorController* controller = interactor ? Controller() : nullptr;
  if (!controller || !controller->adjustSizeToZoom || !controller->mainCamera) return;
  const float density = controller->canvas ? controller->canvas->ScaleFactor() : 1;
  interactor->spriteBounds->SetHandleScale(density * controller->mainCamera->orthographicSize /
                                           Screen::Size().y);
}

// Not on entering only: a shortcut can switch the tool on while the pointer is already here.
void TransformInteractor::OnPointerOver() {
  if (!interactor) Guarded({"TransformInteractor OMEn"}, [&] { RecreateSelectionBox(); });
}

void TransformInteractor::OnPointerExit() {
  Guarded({"TransformInteractor OMEx"}, [&] { EndHover(); });
}

void TransformInteractor::Press() {
  isPressed = true;
  lastMousePosition = PointerWorldPoint();
}

void TransformInteractor::Drag() {
  if (!isPressed) return;
  EnsureSelected();
  if (!selected || (selectableUnit && selectableUnit->isLocked)) return;
  const Vec2 pointer = PointerWorldPoint();
  Controller()->MoveSelectedObjects(pointer - std::exchange(lastMousePosition, pointer));
}

void TransformInteractor::Release() {
  if (std::exchange(isPressed, false)) EnsureSelected();
}

void TransformInteractor::EnsureSelected() {
  if (selected) return;
  // A quick pointer may have left the unit, and taken its box away, before the first step.
  if (!interactor) RecreateSelectionBox();
  Select();
}

void TransformInteractor::Restyle() const {
  if (interactor) interactor->spriteBounds->SetLooks();
}

void TransformInteractor::DestroyBox() {
  if (interactor && interactor->IsAlive()) interactor->Owner().DestroyNow();
}

}  // namespace kastrell
