#pragma once

#include <vector>

#include "engine/gfx/renderer.h"

namespace kastrell {

/// Draws a smooth-edged line through its points. One of no length shows as a dot.
class LineRenderer final : public Renderer {
 public:
  std::vector<Vec3> points;  ///< In the object's own space.
  float startWidth = 1;      ///< World units, whatever the object's scale.
  float endWidth = 1;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool loop = false;

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  /// Both include the line's width.
  Rect LocalBounds() const override;
  Rect WorldBounds() const override;
  void Draw(DrawList& list) const override;
};

}  // namespace kastrell
