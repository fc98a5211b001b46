#pragma once

#include "engine/core/rect.h"
#include "engine/core/service.h"

namespace kastrell {

/// The window's drawing area, in pixels from its lower left corner.
class Screen final : public Service<Screen> {
 public:
  /// Never zero, also while the window is minimised.
  static Vec2 Size() { return Instance().size; }
  static Rect Bounds() { return {Vec2(0), Size()}; }
  static void SetSize(Vec2 pixels) { Instance().size = glm::max(pixels, Vec2(1)); }

 private:
  Vec2 size{1920, 1080};
};

}  // namespace kastrell
