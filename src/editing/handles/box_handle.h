#pragma once

#include "engine/core/component.h"
#include "engine/input/collider_pointer.h"

namespace kastrell {

class SpriteBounds;
class TransformInteractorController;

/// Base of the handles of a box. It runs the press, drag and release of one gesture that the
/// handle gesture gives it, and does nothing once the controller, the box or the part is gone.
class BoxHandle : public Component, public ColliderPointerHandler {
 public:
  Ref<SpriteBounds> spriteBounds;

  bool IsBound() const;
  Object& Part() const;

  void Press();
  void Drag();
  void Release();
  void Cancel() const { RestoreCursor(); }

 protected:
  virtual void ShowCursor(TransformInteractorController& controller) const = 0;
  virtual void BeginGesture(Vec2 pointer) = 0;
  virtual void StepGesture(Vec2 pointer) = 0;
  /// Settles the part once the gesture is let go.
  virtual void EndGesture() {}

  /// A locked part keeps its size and angle as well as its place.
  bool IsLocked() const;
  static void RestoreCursor();

  Vec2 lastMousePosition{0};
  Vec3 startLocalScale{1};  ///< The part's at the press.

 private:
  void OnDisable() override;
  void OnPointerOver() override;
  void OnPointerExit() override;

  Vec2 pressPoint{0};
  bool hasMoved = false;
};

}  // namespace kastrell
