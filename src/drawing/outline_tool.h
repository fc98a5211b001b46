#pragma once

#include "drawing/drawing_tool.h"
#include "engine/gfx/line_renderer.h"

namespace kastrell {

/// A tool that draws with a line renderer, and so has a width.
class OutlineTool : public DrawingTool {
 public:
  void SetThickness(float width) final;

 protected:
  LineRenderer& Path() const { return *Ref(Get<LineRenderer>()); }

  /// Fits the box collider around the points and the line's width.
  void UpdateCollider() override;
};

}  // namespace kastrell
