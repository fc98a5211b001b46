/*
 * Draws a sprite as a textured quadrilateral that may be turned, skewed or mirrored. Draw maps the
 * sprite's edges to pixels as a Parallelogram, asks the atlas for a picture fit for that scale,
 * and adds either four plain corners or a quad with a soft fringe.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/core/replace.h"
#include "engine/core/shape_changes.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/outline_math.h"
#include "engine/gfx/picture_atlas.h"

namespace kastrell {
namespace {

/// A sprite as it lies on the screen.
struct Parallelogram {
  Vec2 origin;  ///< The pixel at uv (0, 0).
  Vec2 alongU;
  Vec2 alongV;
  Vec2 worldSize;

  // True when the edges stray less than 0.01 pixel from the axes in all. A quarter turn does not
  // count as upright.
  bool IsUpright() const { return std::abs(alongU.y) + std::abs(alongV.x) < 0.01f; }

  /// Pixels between opposite sides.
  Vec2 Thickness() const {
    // Area over side length: edges (100, 0) and (0, 50) give 5000 / (50, 100) = (100, 50). A side
    // of zero length gives NaN, so Draw tests the result first.
    return std::abs(Cross(alongU, alongV)) / Vec2(glm::length(alongV), glm::length(alongU));
  }

  /// Screen pixels to the world unit, along the finer side.
  float PixelsPerUnit() const {
    return std::max(glm::length(alongU) / worldSize.x, glm::length(alongV) / worldSize.y);
  }

  /// `inset` is in the picture's texture coordinates.
  void AddCorners(DrawList& list, const PictureSource& source, Vec2 inset, Tint tint) const {
    // A negative inset puts the corners outside the picture. They go round in order, as the fan
    // and the ring need.
    const Vec2 far = 1.f - inset;
    for (const Vec2 uv : {inset, Vec2(far.x, inset.y), far, Vec2(inset.x, far.y)}) {
      list.AddVertex({origin + alongU * uv.x + alongV * uv.y, tint, source.Within(uv),
                      (uv - 0.5f) * worldSize, worldSize});
    }
  }
};

}  // namespace

void SpriteRenderer::Mirrored() const {
  // A collider that follows the picture's mirroring is one of the watchers.
  GetTransform().TellWatchers();
  ShapeChanges::Note();
}

void SpriteRenderer::SetFlipX(bool value) {
  if (Replace(flipX, value)) Mirrored();
}

void SpriteRenderer::SetFlipY(bool value) {
  if (Replace(flipY, value)) Mirrored();
}

Rect SpriteRenderer::LocalBounds() const {
  // Flipping can swap the smaller and greater corner, so the rectangle is rebuilt from both. With
  // x from -1 to 3, a flip gives 1 and -3, hence -3 to 1.
  const Vec2 corner = sprite.bounds.min * FlipSigns();
  return Rect{corner, corner}.Including(sprite.bounds.max * FlipSigns());
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  const Mat4 toPixels = list.worldToPixels * GetTransform().WorldMatrix();
  const Vec2 size = sprite.bounds.Size();
  const Vec2 signs = FlipSigns();
  // A flipped axis starts at the opposite end and runs backwards, so the picture is mirrored about
  // the pivot while uv still goes from 0 to 1.
  const Parallelogram shape{toPixels * Vec4(sprite.bounds.min * signs, 0, 1),
                            Vec2(toPixels[0]) * (size.x * signs.x),
                            Vec2(toPixels[1]) * (size.y * signs.y), size};
  const Vec2 thickness = shape.Thickness();
  if (!IsDrawable(shape.origin) || !IsDrawable(thickness)) return;
  // Also keeps the divisions by thickness below away from zero.
  if (thickness.x * thickness.y < 1e-4f) return;

  const Material* material = SharedMaterial().get();
  const Color tint = color * material->color;
  const PictureSource source =
      PictureAtlas::Instance().SourceFor(sprite, shape.PixelsPerUnit(), material);
  const DrawList::Index first = list.NextIndex();
  list.Use(source.texture, material, list.Bounds());
  if (shape.IsUpright() && std::min(thickness.x, thickness.y) >= 2) {
    // Without a fringe, upright neighbours meet without a seam.
    shape.AddCorners(list, source, Vec2(0), ToTint(tint));
  } else {
    // A sprite thinner than a pixel is drawn fainter instead of vanishing between pixel centres.
    const Vec2 coverage = glm::min(thickness, 1.f);
    // The inner corners lie half a pixel inside the edge and the outer ones half a pixel outside.
    // At thickness 100 the insets are 0.005 and -0.005. At 0.5 the inner corners meet in the
    // middle, at inset 0.5, and the outer inset is -1.5, one pixel further out.
    const Vec2 inset = glm::min(0.5f / thickness, 0.5f);
    shape.AddCorners(list, source, inset, ToTint(tint, coverage.x * coverage.y));
    shape.AddCorners(list, source, inset - 1.f / thickness, 0);
    // Vertices first to first + 3 are the inner corners and the next four the outer ones, whose
    // tint of 0 makes the band between them fade out.
    list.AddRing(first, first + 4, 4);
  }
  list.AddFan(first, 4);
}

}  // namespace kastrell
