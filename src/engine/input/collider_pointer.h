#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace kastrell {

/// Implemented by a component that wants to know when the pointer is over its object's colliders,
/// which count as one. Only running components are called. Presses go through the PressOwner.
class ColliderPointerHandler {
 public:
  virtual void OnPointerEnter() {}
  /// Every frame, that of entering included.
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}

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
  Ref<Object> hovered;
};

}  // namespace kastrell
