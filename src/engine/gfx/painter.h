#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gfx/material.h"
#include "engine/gfx/sprite.h"

namespace kastrell {

class DrawList;

struct CornerColors {
  Color bottomLeft;
  Color bottomRight;
  Color topRight;
  Color topLeft;
};

/// Paints the interface, in screen pixels from the lower left. Boxes and clips snap to whole
/// pixels, so that their edges are crisp.
class Painter {
 public:
  static constexpr Rect wholeTexture{Vec2(0), Vec2(1)};

  explicit Painter(DrawList& list);

  /// Narrows the clip until the matching pop.
  void PushClip(const Rect& rect);
  void PopClip();
  const Rect& Clip() const { return clips.back(); }
  bool IsVisible(const Rect& rect) const { return !Clip().Intersection(rect).IsEmpty(); }

  /// Multiplies the opacity until the matching pop.
  void PushOpacity(float opacity);
  void PopOpacity();
  float Opacity() const { return opacities.back(); }

  /// A radius beyond half the shorter side makes a pill or a circle.
  void FillRect(const Rect& rect, Color color, float radius = 0);
  /// The line lies inside `rect`.
  void OutlineRect(const Rect& rect, Color color, float radius, float width);
  /// The shadow of a rounded `rect`, fading from `blur` pixels inside its edge to as many outside.
  /// Whatever of it lies in `covered` may be left out: pass the opaque panel that casts it.
  void DrawShadow(const Rect& rect, Color color, float radius, float blur,
                  const Rect& covered = {});
  /// Blends the four colours bilinearly.
  void FillGradient(const Rect& rect, const CornerColors& colors);

  /// Stretches the part `uv` of the sprite (origin at its lower left) over `rect`.
  void DrawSprite(const Rect& rect, const Sprite& sprite, Color tint = Color::white,
                  const Material* material = nullptr, const Rect& uv = wholeTexture);
  /// Stretches an atlas's pixels over `rect`. `topLeft` and `size` are as in Texture::Update, and
  /// a glyph is stored as white with its coverage in alpha.
  void DrawGlyph(const Rect& rect, const std::shared_ptr<Texture>& atlas, IVec2 topLeft, IVec2 size,
                 Color color);

 private:
  /// Readies the list for something within `extent`. False when nothing of it would show.
  bool Begin(const Rect& extent, float alpha, const std::shared_ptr<Texture>& texture = {},
             const Material* material = nullptr);

  DrawList& list;
  std::vector<Rect> clips;
  std::vector<float> opacities{1};
};

}  // namespace kastrell
