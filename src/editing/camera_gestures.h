#pragma once

#include "editing/press_gesture.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vectors.h"
#include "engine/input/input.h"
#include "engine/platform/window_event.h"

namespace kastrell {

class Camera;
struct Touch;

/// Pans with the middle button, and zooms with the wheel or a pinch. In the pan tool a press of
/// the left button or of one finger pans too. Positions and distances are in screen pixels.
class CameraGestures final : public PressGesture {
 public:
  explicit CameraGestures(const bool& isPanToolOn) : isPanToolOn(isPanToolOn) {}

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

  void UpdateWithMouse();
  void UpdateWithTouch();

  bool Claim() override;
  bool Move() override {
    Follow(Input::MousePosition());
    return true;
  }
  void Finish() override { End(Input::MousePosition()); }
  void Cancel() override { isTouching = false; }

  void OnSwipe(Vec2 delta);
  void OnClick(Vec2 position) const;
  /// The world point under `center` stays under it.
  void OnPinch(Vec2 center, float oldDistance, float newDistance);

 private:
  void Follow(Vec2 pointer);
  void UpdateTwoFingers(const Touch& first, const Touch& second);
  void TryBegin(Vec2 position);
  void End(Vec2 position);
  bool IsBlockedByUi() const;
  /// Null while gestures may not move it.
  Camera* ControlledCamera();

  const bool& isPanToolOn;
  Vec2 touch0StartPosition{0};
  Vec2 touch0LastPosition{0};
  double touch0StartTime = 0;
  bool cameraControlEnabled = true;
};

}  // namespace kastrell
