#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vectors.h"
#include "engine/platform/window_event.h"

namespace kastrell {

class Camera;
struct Touch;

/// Pans with the middle button or one finger, and zooms with the wheel or a pinch. The pan tool
/// also pans with the left button. Positions and distances are in screen pixels.
class CameraGestures {
 public:
  static constexpr float smallestSize = 0.1f;

  Event<Vec2> onStartTouch;
  Event<Vec2> onEndTouch;
  Event<Vec2> onTap;
  Event<Vec2> onSwipe;
  Event<float, float> onPinch;  ///< The old and the new distance.

  float maxDistanceForTap = 40;
  float maxDurationForTap = 0.4f;  ///< Seconds.
  float mouseScrollSpeed = 1.5f;
  bool controlCamera = true;
  bool ignoreUI = false;  ///< Lets gestures begin over the interface.
  bool isTouching = false;
  Ref<Camera> cam;  ///< The main camera when missing.

  void UpdateWithMouse(bool isPanZoomToolEnabled);
  void UpdateWithTouch(bool isPanZoomToolEnabled);

  void OnSwipe(Vec2 delta);
  void OnClick(Vec2 position) const;
  /// The world point under `center` stays under it.
  void OnPinch(Vec2 center, float oldDistance, float newDistance);

  /// Leaves the camera alone until the present gesture ends.
  void CancelCamera() { cameraControlEnabled = false; }

 private:
  void UpdateOneFinger(const Touch& touch);
  void UpdateTwoFingers(const Touch& first, const Touch& second);
  void TryBegin(Vec2 position);
  void End(Vec2 position);
  bool IsBlockedByUi() const;
  /// Null while gestures may not move it.
  Camera* ControlledCamera();

  MouseButton panButton = MouseButton::Middle;  ///< The one that began the gesture.
  Vec2 touch0StartPosition{0};
  Vec2 touch0LastPosition{0};
  double touch0StartTime = 0;
  bool touchStart = false;
  bool cameraControlEnabled = true;
};

}  // namespace kastrell
