/*
 * Remembers the main camera's starting view and changes its orthographic size or local position by
 * one fixed step per button click.
 */
#include "editing/pan_and_zoom_screen.h"

#include "engine/gfx/camera.h"
#include "engine/ui/button.h"

namespace kastrell {

void PanAndZoomScreen::OnStart() {
  cam = Camera::Main();
  // Saved as a local position because Pan and the centre button also work in local space.
  defaultCameraPosition = cam->GetTransform().LocalPosition();
  defaultCamSize = cam->orthographicSize;

  const auto connect = [this](const Ref<Button>& button, auto handler) {
    if (button) button->OnClick.Subscribe(*this, handler);
  };
  connect(panUpButton, &PanAndZoomScreen::OnPanUpButtonClick);
  connect(panDownButton, &PanAndZoomScreen::OnPanDownButtonClick);
  connect(panLeftButton, &PanAndZoomScreen::OnPanLeftButtonClick);
  connect(panRightButton, &PanAndZoomScreen::OnPanRightButtonClick);
  connect(zoomInButton, &PanAndZoomScreen::OnZoomInButtonClick);
  connect(zoomOutButton, &PanAndZoomScreen::OnZoomOutButtonClick);
  connect(centerScreenButton, &PanAndZoomScreen::OnCenterScreenButtonClick);
}

void PanAndZoomScreen::OnZoomInButtonClick() {
  // With a step of 5, a size of 6 goes to 1 but 5.9 stays, so zooming in never takes the size
  // below 1.
  if (cam->orthographicSize >= zoomSensitivity + 1) cam->orthographicSize -= zoomSensitivity;
}

void PanAndZoomScreen::OnZoomOutButtonClick() { cam->orthographicSize += zoomSensitivity; }

void PanAndZoomScreen::OnCenterScreenButtonClick() {
  cam->orthographicSize = defaultCamSize;
  cam->GetTransform().SetLocalPosition(defaultCameraPosition);
}

void PanAndZoomScreen::Pan(Vec2 direction) {
  Transform& view = cam->GetTransform();
  // Depth is left alone, and the step does not scale with the zoom, so it covers less of a
  // zoomed-out view.
  view.SetLocalPosition(view.LocalPosition() + Vec3(direction * panSensitivty, 0));
}

}  // namespace kastrell
