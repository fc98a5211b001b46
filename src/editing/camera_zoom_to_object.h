#pragma once

#include "engine/core/component.h"
#include "engine/core/double_click.h"

namespace kastrell {

class Camera;

/// Glides the camera onto a part when it is double-clicked.
class CameraZoomToObject final : public Component {
 public:
  Ref<Camera> mainCamera;  ///< The main camera when missing.
  float zoomLevel = 5;     ///< Orthographic size at the end of the glide.
  float smoothSpeed = 2;   ///< Glides per second.

  Task CenterAndZoomCamera(Vec3 target);

 private:
  void Update() override;

  DoubleClick doubleClick;
  Ref<Object> lastPressedPart;
};

}  // namespace kastrell
