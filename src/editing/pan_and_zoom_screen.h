#pragma once

#include "engine/core/component.h"

namespace kastrell {

class Button;
class Camera;

/// Steps the camera with on-screen buttons. Any of them may be missing.
class PanAndZoomScreen final : public Component {
 public:
  Ref<Button> panUpButton;
  Ref<Button> panDownButton;
  Ref<Button> panLeftButton;
  Ref<Button> panRightButton;
  Ref<Button> zoomInButton;
  Ref<Button> zoomOutButton;
  Ref<Button> centerScreenButton;
  float zoomSensitivity = 5;  ///< Orthographic size per step.
  float panSensitivty = 1;    ///< World units per step.

  void OnPanUpButtonClick() { Pan({0, 1}); }
  void OnPanDownButtonClick() { Pan({0, -1}); }
  void OnPanLeftButtonClick() { Pan({-1, 0}); }
  void OnPanRightButtonClick() { Pan({1, 0}); }
  void OnZoomInButtonClick();
  void OnZoomOutButtonClick();
  /// Back to the view that the camera had when this component started.
  void OnCenterScreenButtonClick();

 private:
  void OnStart() override;
  void Pan(Vec2 direction);

  Ref<Camera> cam;
  float defaultCamSize = 20;
  Vec3 defaultCameraPosition{0, 8.85f, -10};
};

}  // namespace kastrell
