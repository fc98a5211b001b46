#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace kastrell {

/// A rounded box in `color`, or a picture tinted by it and fitted keeping its aspect.
class Image final : public Graphic {
 public:
  explicit Image(Color fill = Color::white, float cornerRadius = 0) : cornerRadius(cornerRadius) {
    color = fill;
  }

  Sprite sprite;
  MaterialPtr material;  ///< For the sprite.
  bool flipX = false;
  bool flipY = false;
  bool isPicture = false;  ///< Shows nothing, rather than a box, while it has no sprite.
  float fillAmount = 1;    ///< The share that is shown, from the left.

  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor = Color::clear;
  float shadowSize = 0;
  Color shadowColor = Color::black.WithAlpha(0.25f);
  /// Laid over the box by a control that is hovered or pressed.
  Color wash = Color::clear;

  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  void DrawBox(Painter& painter, const Rect& area, float scale) const;
  void DrawSprite(Painter& painter, const Rect& area) const;
};

}  // namespace kastrell
