/*
 * Turns the middle button, the wheel, touches and a claimed press into panning, zooming and taps.
 * Single-pointer input goes through a Swipe, which Begin fills, Follow moves and End closes; two
 * fingers and the wheel share OnPinch. The events are raised whether or not a camera may be moved,
 * which ControlledCamera decides.
 */
#include "editing/camera_gestures.h"

#include <algorithm>
#include <utility>

#include "editing/raycast_utilities.h"
#include "engine/core/frame_time.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"

namespace kastrell {

void CameraGestures::UpdateWithMouse() {
  // The middle button is the mouse's own, whatever finger holds the left one.
  const Vec2 cursor = Input::CursorPosition();
  if (Input::IsPressed(MouseButton::Middle)) {
    TryBegin(middle, cursor);
  } else if (Input::IsHeld(MouseButton::Middle)) {
    Follow(middle, cursor);
  }
  // Not part of the chain above, so a press and release within one frame still begin and end a
  // swipe and can count as a tap.
  if (Input::IsReleased(MouseButton::Middle)) End(middle, cursor);

  const Vec2 mouse = Input::MousePosition();
  const float wheel = Input::WheelDelta().y;
  if (wheel != 0 && !RaycastUtilities::IsPointerOverUIObject()) {
    // The wheel acts as a pinch from distance 1. At a speed of 1.1, a step up scales the size by
    // 0.9 and a step down by about 1.09.
    OnPinch(mouse, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
  }
}

void CameraGestures::UpdateWithTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    UpdateTwoFingers(touches[0], touches[1]);
  } else if (touches.size() == 1 && isPinching) {
    FollowLeftover(touches[0]);
  } else if (touches.size() != 1) {
    // Reached with no touches or more than two. A lone touch that follows no pinch is not handled
    // here.
    EndPinch();
  }
}

bool CameraGestures::Claim() {
  if (!isPanToolOn) return false;
  TryBegin(pointer, Input::MousePosition());
  return pointer.isUnderWay;
}

void CameraGestures::UpdateTwoFingers(const Touch& first, const Touch& second) {
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) return;
  isPinching = true;
  leftoverFinger.reset();
  // The last frame's distance is rebuilt from the deltas. Fingers now at 100 and 300 that moved by
  // -10 and 10 were 180 apart and are now 200.
  const float oldDistance =
      glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
  const float newDistance = glm::distance(first.position, second.position);
  // OnPinch divides by the old distance, so it must not be 0.
  if (oldDistance > 0 && oldDistance != newDistance) {
    OnPinch((first.position + second.position) / 2.f, oldDistance, newDistance);
  }
}

void CameraGestures::FollowLeftover(const Touch& touch) {
  if (!isPanToolOn || touch.phase == TouchPhase::Ended) return;
  // Also true while no finger is stored, as after each pinch frame, so the pan starts afresh from
  // the finger that stays.
  if (leftoverFinger != touch.finger) {
    // From where the finger was as the pinch ended, so that this frame's move pans too.
    leftoverFinger = touch.finger;
    Begin(pointer, touch.position - touch.deltaPosition);
  }
  Follow(pointer, touch.position);
}

void CameraGestures::EndPinch() {
  // Stops the swipe just when FollowLeftover began it; one begun by Claim is left alone.
  if (leftoverFinger) pointer.isUnderWay = false;
  leftoverFinger.reset();
  // This runs on every frame without touches, and the exchange keeps the event to one for each
  // pinch.
  if (std::exchange(isPinching, false)) onEndTouch.Raise(pointer.lastPosition);
  cameraControlEnabled = true;
}

void CameraGestures::TryBegin(Swipe& swipe, Vec2 position) {
  if (!IsBlockedByUi()) Begin(swipe, position);
}

void CameraGestures::Begin(Swipe& swipe, Vec2 position) {
  swipe = {.startPosition = position,
           .lastPosition = position,
           .startTime = FrameTime::Now(),
           .isUnderWay = true};
  onStartTouch.Raise(position);
}

void CameraGestures::Follow(Swipe& swipe, Vec2 position) {
  // Updated even when no swipe is under way, so that the position stays current.
  const Vec2 last = std::exchange(swipe.lastPosition, position);
  if (swipe.isUnderWay && !NearlyEqual(position, last)) OnSwipe(position - last);
}

// A tap must pass both limits, on time and on distance from the start. Its event comes before the
// one for the end of the touch.
void CameraGestures::End(Swipe& swipe, Vec2 position) {
  if (!swipe.isUnderWay) return;
  if (FrameTime::Now() - swipe.startTime <= maxDurationForTap &&
      glm::distance(swipe.startPosition, position) <= maxDistanceForTap) {
    OnClick(position);
  }
  onEndTouch.Raise(position);
  swipe.isUnderWay = false;
  cameraControlEnabled = true;
}

void CameraGestures::OnSwipe(Vec2 delta) {
  onSwipe.Raise(delta);
  if (Camera* camera = ControlledCamera()) {
    // Moves against the pointer, so the world seems to follow it: 50 pixels right at 100 pixels
    // per unit shifts the camera 0.5 left.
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

  // Kept so that the shift at the end can bring the same world point back under the centre after
  // the size has changed.
  const Vec3 before = camera->ScreenToWorld(center);
  // Above 1 the view zooms in: 1.5 gives a factor of 0.5, and 2 gives 0.25 through the square. At
  // 0.5 the factor is 1.5, which zooms out.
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

// Null while control is switched off or the view is held. The main camera is looked up on first
// need and then kept.
Camera* CameraGestures::ControlledCamera() {
  if (!controlCamera || !cameraControlEnabled || isViewHeld) return nullptr;
  if (!cam) cam = Camera::Main();
  return &*cam;
}

}  // namespace kastrell
