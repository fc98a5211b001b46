/*
 * Holds a line's drawing state and colour, which other code may set directly.
 */
#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"
#include "engine/gfx/material.h"
#include "model/i_drawable.h"

namespace kastrell {

/// A free-hand tool that draws with its object's line renderer.
class FreeDrawLine final : public Component, public IDrawable {
 public:
  // Lets Update take phases from the stroke; OnEndDrawing clears it.
  bool IsDrawing = false;
  MaterialPtr lineRendererMaterial = Material::Default();
  Color lineColor = Color::black;

  void OnEndDrawing() override;
  // Has no effect here: the line's colour goes through SetLineColor.
  void SetColor(Color /*color*/) override {}
  void SetLineColor(Color color);
  Color GetLineColor() const { return lineColor; }

 private:
  void OnStart() override;
  void Update() override;
  void Draw();

  Stroke stroke{*this};
  // Null until OnStart finds a line renderer.
  MaterialPtr clonedMaterial;
};

}  // namespace kastrell
