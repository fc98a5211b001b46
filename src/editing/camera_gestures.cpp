#include "editing/camera_gestures.h"

#include <algorithm>
#include <utility>

#include "editing/raycast_utilities.h"
#include "engine/core/frame_time.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"

namespace kastrell {

void CameraGestures::UpdateWithMouse(bool isPanZoomToolEnabled) {
  const Vec2 mouse = Input::MousePosition();
  const bool isLeftPan = isPanZoomToolEnabled && Input::IsPressed(MouseButton::Left);
  if (!isTouching && (Input::IsPressed(MouseButton::Middle) || isLeftPan)) {
    panButton = isLeftPan ? MouseButton::Left : MouseButton::Middle;
    TryBegin(mouse);
  }
  if (isTouching && Input::IsHeld(panButton)) {
    const Vec2 last = std::exchange(touch0LastPosition, mouse);
    if (!NearlyEqual(mouse, last)) OnSwipe(mouse - last);
  }
  if (isTouching && Input::IsReleased(panButton)) End(mouse);

  const float wheel = Input::WheelDelta().y;
  if (wheel != 0 && !RaycastUtilities::IsPointerOverUIObject()) {
    OnPinch(mouse, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
  }
}

void CameraGestures::UpdateWithTouch(bool isPanZoomToolEnabled) {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    UpdateTwoFingers(touches[0], touches[1]);
  } else if (touches.size() == 1) {
    if (isPanZoomToolEnabled) UpdateOneFinger(touches[0]);
  } else {
    if (std::exchange(isTouching, false)) onEndTouch.Raise(touch0LastPosition);
    cameraControlEnabled = true;
  }
}

void CameraGestures::UpdateOneFinger(const Touch& touch) {
  // The finger left over from a pinch has no Began of its own.
  const bool isFirstSeen = !std::exchange(touchStart, true);
  if (isFirstSeen || touch.phase == TouchPhase::Began) TryBegin(touch.position);

  if (touch.phase == TouchPhase::Moved) {
    touch0LastPosition = touch.position;
    if (isTouching && !NearlyEqual(touch.deltaPosition, Vec2(0))) OnSwipe(touch.deltaPosition);
  } else if (touch.phase == TouchPhase::Ended) {
    End(touch.position);
    touchStart = false;
  }
}

void CameraGestures::UpdateTwoFingers(const Touch& first, const Touch& second) {
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) return;
  isTouching = true;
  const float oldDistance =
      glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
  const float newDistance = glm::distance(first.position, second.position);
  if (oldDistance > 0 && oldDistance != newDistance) {
    OnPinch((first.position + second.position) / 2.f, oldDistance, newDistance);
  }
}

void CameraGestures::TryBegin(Vec2 position) {
  if (IsBlockedByUi()) return;
  touch0StartPosition = touch0LastPosition = position;
  touch0StartTime = FrameTime::Now();
  isTouching = true;
  onStartTouch.Raise(position);
}

void CameraGestures::End(Vec2 position) {
  if (isTouching && FrameTime::Now() - touch0StartTime <= maxDurationForTap &&
      glm::distance(touch0StartPosition, position) <= maxDistanceForTap) {
    OnClick(position);
  }
  onEndTouch.Raise(position);
  isTouching = false;
  cameraControlEnabled = true;
}

void CameraGestures::OnSwipe(Vec2 delta) {
  onSwipe.Raise(delta);
  if (Camera* camera = ControlledCamera()) {
    camera->GetTransform().Translate({-delta / camera->PixelsPerUnit(), 0});
  }
}

void CameraGestures::OnClick(Vec2 position) const {
  if (!IsBlockedByUi()) onTap.Raise(position);
}

void CameraGestures::OnPinch(Vec2 center, float oldDistance, float newDistance) {
  onPinch.Raise(oldDistance, newDistance);
  Camera* camera = ControlledCamera();
  if (!camera) return;

  const Vec3 before = camera->ScreenToWorld(center);
  const float spread = newDistance / oldDistance;
  // The linear step falls to nothing when the fingers spread to twice their distance within one
  // frame. From about 1.6 times on the square of the spread takes over, so a fast pinch still
  // zooms by a step that follows the fingers.
  const float factor = spread > 1 ? std::max(2 - spread, 1 / (spread * spread)) : 2 - spread;
  camera->orthographicSize = std::max(camera->orthographicSize * factor, smallestSize);
  camera->GetTransform().Translate(before - camera->ScreenToWorld(center));
}

bool CameraGestures::IsBlockedByUi() const {
  return !ignoreUI && RaycastUtilities::IsPointerOverUIObject();
}

Camera* CameraGestures::ControlledCamera() {
  if (!controlCamera || !cameraControlEnabled) return nullptr;
  if (!cam) cam = Camera::Main();
  return &*cam;
}

}  // namespace kastrell
