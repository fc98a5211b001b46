#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace kastrell {

/// Implemented by a component that wants the pointer's doings on its object's colliders, which
/// count as one. Only running components are called.
class ColliderPointerHandler {
 public:
  virtual void OnPointerEnter() {}
  /// Every frame, that of entering included.
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerPress() {}
  /// Every frame after the press while the button is held, wherever the pointer is.
  virtual void OnPointerDrag() {}
  /// For the object that was pressed, wherever the pointer is.
  virtual void OnPointerRelease() {}

 protected:
  ~ColliderPointerHandler() = default;
};

/// Calls the handlers of the topmost collider under the pointer, as the main camera sees it.
class ColliderPointer final : public Service<ColliderPointer> {
 public:
  void Dispatch(bool isOverInterface);

 private:
  void Hover(Object* target);

  Ref<Object> hovered;
  Ref<Object> pressed;
};

}  // namespace kastrell
