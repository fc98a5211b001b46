/*
 * Gathers sprites with their places and a running box around them, then on each draw fits that box
 * into the element, centred and undistorted.
 */
#include "scenes/menu/preset_picture.h"

#include <algorithm>

#include "engine/gfx/painter.h"

namespace kastrell {
namespace {

constexpr Vec2 shadowOffset{0, -10};
constexpr Color shadowColor = Color::black.WithAlpha(0.16f);

}  // namespace

void PresetPicture::AddPart(const Sprite& sprite, Vec2 position, MaterialPtr material) {
  const Rect place{sprite.bounds.min + position, sprite.bounds.max + position};
  // The first piece replaces the bounds, so the default rectangle cannot stretch them.
  bounds = pieces.empty() ? place : bounds.Including(place);
  pieces.push_back({sprite, place, std::move(material)});
}

void PresetPicture::Draw(Painter& painter, const Rect& area, float scale) {
  if (bounds.IsEmpty() || area.IsEmpty()) return;
  const Vec2 fits = area.Size() / bounds.Size();
  // The smaller ratio wins: an 8 by 2 assembly in 400 by 200 gives ratios of 50 and 100, so zoom
  // is 50.
  const float zoom = std::min(fits.x, fits.y);
  const auto onScreen = [&](const Rect& place, Vec2 offset) {
    return Rect::Around(area.Center() + offset + (place.Center() - bounds.Center()) * zoom,
                        place.Size() * zoom);
  };
  // All shadows come first, so none falls on a neighbouring piece.
  for (const Piece& piece : pieces) {
    painter.DrawSprite(onScreen(piece.place, shadowOffset * scale), piece.sprite, shadowColor);
  }
  for (const Piece& piece : pieces) {
    painter.DrawSprite(onScreen(piece.place, Vec2(0)), piece.sprite, color, piece.material.get());
  }
}

}  // namespace kastrell
