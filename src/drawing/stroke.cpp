#include "drawing/stroke.h"

#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"

namespace kastrell {

Stroke::Phase Stroke::Advance() {
  if (isUnderWay) {
    isUnderWay = Input::IsHeld(MouseButton::Left);
    return isUnderWay ? Phase::Held : Phase::Released;
  }
  isUnderWay = Input::IsPressed(MouseButton::Left) && !UiEvents::IsPointerOverUi();
  return isUnderWay ? Phase::Pressed : Phase::None;
}

Vec3 Stroke::Pointer() { return Ref(Camera::Main())->ScreenToWorld(Input::MousePosition()); }

}  // namespace kastrell
