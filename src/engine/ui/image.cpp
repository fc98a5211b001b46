/*
 * Draws a sprite fitted into the area, or else a box of shadow, fill and border in that order. An
 * image marked `isPicture` that has no sprite draws nothing.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/gfx/painter.h"

namespace kastrell {
namespace {

Color Over(Color top, Color bottom) {
  // Also keeps the division below from meeting an alpha of 0. Two layers of alpha 0.5 give 0.75,
  // with a share of 0.67 for the top one.
  if (top.a <= 0) return bottom;
  const float alpha = top.a + bottom.a * (1 - top.a);
  return Mix(bottom, top, top.a / alpha).WithAlpha(alpha);
}

}  // namespace

void Image::Draw(Painter& painter, const Rect& area, float scale) {
  if (area.IsEmpty() || fillAmount <= 0) return;
  const bool isPartial = fillAmount < 1;
  // Clips instead of narrowing the area, so that a partial fill does not squeeze the corners or
  // the sprite.
  if (isPartial) painter.PushClip(Rect::FromSize(area.min, area.Size() * Vec2(fillAmount, 1)));
  if (sprite) {
    DrawSprite(painter, area);
  } else if (!isPicture) {
    DrawBox(painter, area, scale);
  }
  if (isPartial) painter.PopClip();
}

void Image::DrawBox(Painter& painter, const Rect& area, float scale) const {
  const float radius = cornerRadius * scale;
  const Color fill = Over(wash, color);
  if (shadowSize > 0) {
    const float blur = shadowSize * scale;
    const bool isOpaque = fill.a * painter.Opacity() >= 1;
    painter.DrawShadow(Rect::FromSize(area.min - Vec2(0, blur / 4), area.Size()), shadowColor,
                       radius, blur, isOpaque ? area : Rect{});
  }
  if (fill.a > 0) painter.FillRect(area, fill, radius);
  if (borderWidth > 0 && borderColor.a > 0) {
    // Never thinner than a pixel, or a small scale would make the border vanish.
    painter.OutlineRect(area, borderColor, radius, std::max(std::round(borderWidth * scale), 1.f));
  }
}

void Image::DrawSprite(Painter& painter, const Rect& area) const {
  if (sprite.bounds.IsEmpty()) return;
  const Vec2 ratio = area.Size() / sprite.bounds.Size();
  // The smaller ratio keeps the proportions: bounds of 100x50 in a 200x200 area become 200x100,
  // centred.
  const Rect fitted =
      Rect::Around(area.Center(), sprite.bounds.Size() * std::min(ratio.x, ratio.y));
  const Vec2 flip(flipX, flipY);
  painter.DrawSprite(fitted, sprite, color, material.get(), {flip, 1.f - flip});
}

}  // namespace kastrell
