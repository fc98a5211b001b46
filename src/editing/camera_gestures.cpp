#include "editing/camera_gestures.h"

#include <algorithm>
#include <utility>

#include "editing/raycast_utilities.h"
#include "engine/core/frame_time.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"

namespace kastrell {

void CameraGestures::UpdateWithMouse() {
  const Vec2 mouse = Input::MousePosition();
  if (!isTouching && Input::IsPressed(MouseButton::Middle)) TryBegin(mouse);
  if (isTouching && Input::IsHeld(MouseButton::Middle)) Follow(mouse);
  if (isTouching && Input::IsReleased(MouseButton::Middle)) End(mouse);

  const float wheel = Input::WheelDelta().y;
  if (wheel != 0 && !RaycastUtilities::IsPointerOverUIObject()) {
    OnPinch(mouse, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
  }
}

void CameraGestures::UpdateWithTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    UpdateTwoFingers(touches[0], touches[1]);
  } else if (touches.size() != 1) {
    if (std::exchange(isTouching, false)) onEndTouch.Raise(touch0LastPosition);
    cameraControlEnabled = true;
  }
}

bool CameraGestures::Claim() {
  if (!isPanToolOn || isTouching) return false;
  TryBegin(Input::MousePosition());
  return isTouching;
}

void CameraGestures::Follow(Vec2 pointer) {
  const Vec2 last = std::exchange(touch0LastPosition, pointer);
  if (isTouching && !NearlyEqual(pointer, last)) OnSwipe(pointer - last);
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
