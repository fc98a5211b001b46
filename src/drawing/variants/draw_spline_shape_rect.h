#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/gfx/material.h"

namespace kastrell {

/// Turns one dragged rectangle into a filled and outlined shape, then disables itself.
class DrawSplineShapeRect final : public Component {
 public:
  Template DrawRectSplineShape;
  MaterialPtr lineMaterial = Material::Default();
  MaterialPtr fillMaterial = Material::Default();
  MaterialPtr outlineMaterial = Material::Default();
  bool IsDrawing = false;

  void LineToSplineShape() const;

 private:
  void OnStart() override;
  void Update() override;

  Stroke stroke{*this};
  Ref<Object> shape;
};

}  // namespace kastrell
