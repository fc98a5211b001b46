#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"
#include "engine/gfx/material.h"

namespace kastrell {

/// Turns one free-hand outline into a filled shape. It starts disabled, and ends so.
class DrawSplineShape final : public Component {
 public:
  float minimumVertexDistance = 1;
  MaterialPtr lineMaterial = Material::Default();
  MaterialPtr fillMaterial = Material::Default();

  void LineToSplineShape() const;
  void CommitToSplineShape();

 private:
  void OnStart() override { SetEnabled(false); }
  void Update() override;
  void Begin();

  Stroke stroke{*this};
  Ref<Object> shape;
};

}  // namespace kastrell
