#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// Questions about the interface at a screen position.
struct RaycastUtilities {
  /// The topmost interface object there, or null.
  static Object* GetUIObjectPointerIsOver(Vec2 screenPosition);
  /// True when that object is on the UI layer.
  static bool PointerIsOverUI(Vec2 screenPosition);
  /// True when there is any interface object at the mouse position.
  static bool IsPointerOverUIObject();
};

}  // namespace kastrell
