#include "editing/camera_zoom_to_object.h"

#include <algorithm>
#include <utility>

#include "editing/camera_gestures.h"
#include "editing/camera_glide.h"
#include "editing/picking.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"
#include "model/i_drawable.h"
#include "model/selectable_unit.h"
#include "model/selection_manager.h"

namespace kastrell {

namespace {

float SizeToShow(const Object& part) {
  constexpr float usualSize = 5;
  if (part.Get<IDrawable>()) return usualSize;
  // A mirrored part has a negative scale.
  return std::max(usualSize * std::abs(part.transform.LocalScale().x),
                  CameraGestures::smallestSize);
}

}  // namespace

Task CameraZoomToObject::CenterAndZoomCamera(Vec3 target) {
  if (!mainCamera) mainCamera = Camera::Main();
  return GlideCamera(mainCamera, target, zoomLevel, smoothSpeed);
}

void CameraZoomToObject::Update() {
  if (!Input::IsPressed(MouseButton::Left)) return;
  Object* part = ObjectUnderPointer();
  // Two quick presses on two parts are a Shift+click on each, not a wish to look at either.
  const bool isSamePart = std::exchange(lastPressedPart, part) == part;
  if (!doubleClick.Click(Input::MousePosition()) || !isSamePart || UiEvents::IsPressOnUi()) return;
  // While drawing, a quick second press starts a stroke over a part and must not move the view.
  if (!SelectionManager::Instance().IsSelectingAllowed) return;

  if (!part || !part->Get<SelectableUnit>()) return;
  zoomLevel = SizeToShow(*part);
  StartTask(CenterAndZoomCamera(FocusPoint(*part)));
}

}  // namespace kastrell
