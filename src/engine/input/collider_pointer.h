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

 protected:
  ~ColliderPointerHandler() = default;
};

/// Calls the handlers of the topmost collider under the pointer, as the main camera sees it.
class ColliderPointer final : public Service<ColliderPointer> {
 public:
  void Dispatch(bool isOverInterface);

 private:
  Ref<Object> hovered;
};

}  // namespace kastrell
