#include "drawing/stroke.h"

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"

namespace kastrell {

Stroke::Phase Stroke::Advance() {
  if (isUnderWay) {
    if (Input::HasSecondFinger()) {
      isUnderWay = false;
      return Phase::Dropped;
    }
    isUnderWay = Input::IsHeld(MouseButton::Left);
    return isUnderWay ? Phase::Held : Phase::Released;
  }
  // A press that the interface took counts as one even when its control has hidden itself.
  const bool isOnUi = UiEvents::IsPressOnUi() || UiEvents::IsPointerOverUi();
  isUnderWay = Input::IsPressed(MouseButton::Left) && !isOnUi && !Input::HasSecondFinger();
  return isUnderWay ? Phase::Pressed : Phase::None;
}

Vec3 Stroke::Pointer() { return Ref(Camera::Main())->ScreenToWorld(Input::MousePosition()); }

}  // namespace kastrell
