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

  /// Without a handler there is no one to tell, so the pointer need not be tested against every
  /// collider each frame.
  static bool AnyExists() { return count > 0; }

 protected:
  ColliderPointerHandler() { ++count; }
  ColliderPointerHandler(const ColliderPointerHandler& /*other*/) { ++count; }
  ColliderPointerHandler& operator=(const ColliderPointerHandler&) = default;
  ~ColliderPointerHandler() { --count; }

 private:
  static inline int count = 0;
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
