#pragma once

#include "engine/core/component.h"
#include "engine/input/collider_pointer.h"
#include "model/parts_snapshot.h"

namespace kastrell {

class SelectableUnit;
class SpriteBounds;
class TransformInteractorController;

/// Base of the handles of a box. It runs the press, drag and release of one gesture, and does
/// nothing once the controller, the box or the part is gone.
class BoxHandle : public Component, public ColliderPointerHandler {
 public:
  Ref<SpriteBounds> spriteBounds;

 protected:
  virtual void ShowCursor(TransformInteractorController& controller) const = 0;
  virtual void BeginGesture(Vec2 pointer) = 0;
  virtual void StepGesture(Vec2 pointer) = 0;
  /// Records what the gesture changed.
  virtual void EndGesture(SelectableUnit& unit) = 0;

  bool IsBound() const;
  Object& Part() const;
  /// A locked part keeps its size and angle as well as its place.
  bool IsLocked() const;
  /// Once for each press, on its release or, when the box goes first, then.
  void RecordGesture();

  Vec2 lastMousePosition{0};
  // The part at the press.
  Vec3 startLocalScale{1};
  PartsSnapshot pressed;

 private:
  void OnDisable() override;
  void OnPointerOver() override;
  void OnPointerExit() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerRelease() override;

  Vec2 pressPoint{0};
  bool hasMoved = false;
};

}  // namespace kastrell
