#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace kastrell {

class Painter;

/// The walks over laid-out elements.
class UiTree {
 public:
  static void Draw(const Object& element, Painter& painter);
  /// Appends the elements at `position` that take hits, back to front.
  static void CollectHits(Object& element, Vec2 position, std::vector<Object*>& hits);

 private:
  static const UiRect* RectInView(const Object& element);
  static void DrawChildren(const Object& parent, Painter& painter);
};

}  // namespace kastrell
