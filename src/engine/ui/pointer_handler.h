#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// What the primary button or first finger did. Distances are in screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};    ///< Since the previous frame.
  float wheel = 0;  ///< Notches, positive away from the user.
  bool isTouch = false;
  Ref<Object> hit{};  ///< The topmost element under the pointer.
};

/// For components of interface elements. Enter and exit reach the element under the pointer and
/// all above it. The rest go to the nearest of them that takes the gesture.
class PointerHandler {
 public:
  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesWheel() const { return false; }

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerPress(const PointerEvent&) {}
  virtual void OnPointerRelease(const PointerEvent&) {}
  /// Released where it was pressed, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  /// Every frame of the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace kastrell
