#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vectors.h"
#include "engine/input/input.h"
#include "engine/input/press_gesture.h"
#include "engine/platform/window_event.h"

namespace kastrell {

class Camera;
struct Touch;

/// Pans with the middle button, and zooms with the wheel or a pinch. In the pan tool a press of
/// the left button or of one finger pans too, and so does the finger left over from a pinch. Each
/// of these pointers has a swipe of its own. Positions and distances are in screen pixels.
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
  /// While set, as when a part is held, the gestures follow their pointers but neither pan nor
  /// zoom.
  bool isViewHeld = false;
  Ref<Camera> cam;  ///< The main camera when missing.

  /// A camera gesture is under way.
  bool IsTouching() const { return middle.isUnderWay || pointer.isUnderWay || isPinching; }

  void UpdateWithMouse();
  void UpdateWithTouch();

  bool Claim() override;
  bool Move() override {
    Follow(pointer, Input::MousePosition());
    return true;
  }
  void Finish() override { End(pointer, Input::MousePosition()); }
  void Cancel() override { pointer.isUnderWay = false; }

  void OnSwipe(Vec2 delta);
  void OnClick(Vec2 position) const;
  /// The world point under `center` stays under it.
  void OnPinch(Vec2 center, float oldDistance, float newDistance);

 private:
  /// One pointer's pan, from where it began.
  struct Swipe {
    Vec2 startPosition{0};
    Vec2 lastPosition{0};
    double startTime = 0;
    bool isUnderWay = false;
  };

  void UpdateTwoFingers(const Touch& first, const Touch& second);
  /// In the pan tool a pinch that loses a finger goes on as a pan of the other, from where it is.
  void FollowLeftover(const Touch& touch);
  void EndPinch();
  void TryBegin(Swipe& swipe, Vec2 position);
  void Begin(Swipe& swipe, Vec2 position);
  void Follow(Swipe& swipe, Vec2 position);
  void End(Swipe& swipe, Vec2 position);
  bool IsBlockedByUi() const;
  /// Null while gestures may not move it.
  Camera* ControlledCamera();

  const bool& isPanToolOn;
  Swipe middle;   ///< The middle button's.
  Swipe pointer;  ///< The left button's or a finger's.
  std::optional<std::int64_t> leftoverFinger;
  bool isPinching = false;
  bool cameraControlEnabled = true;
};

}  // namespace kastrell
