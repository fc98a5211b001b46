/*
 * Turns interface shapes, sprites and glyphs into triangles in a draw list. Each drawing method
 * first calls Begin, which turns down what would not show and otherwise selects the texture,
 * material and clip for the vertices that follow; after a false result nothing may be added.
 * Rounded boxes, outlines and shadows are built from nested contours that fade by changing tint.
 * Clips and opacities are stacks that hold combined values, so each pop must match a push.
 */
#include "engine/gfx/painter.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/outline_math.h"
#include "engine/gfx/picture_atlas.h"

namespace kastrell {
namespace {

using Index = DrawList::Index;

constexpr int shadowBands = 6;
/// Triangles blend linearly. With this many cells a side they come within 1/255 of bilinear.
constexpr int gradientCells = 8;

Rect Rounded(const Rect& rect) {
  // Halves go up on either side of zero, so boxes that share an edge still share it after
  // rounding: 2.5 becomes 3 and -0.5 becomes 0.
  return {glm::floor(rect.min + 0.5f), glm::floor(rect.max + 0.5f)};
}

/// On whole pixels, of which a hairline keeps one.
Rect Snapped(const Rect& rect) {
  if (rect.IsEmpty()) return {};
  const Rect rounded = Rounded(rect);
  // A box from 10.1 to 10.4 rounds to no width at 10, and is widened to end at 11.
  return {rounded.min, glm::max(rounded.max, rounded.min + 1.f)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// `uv` lies within the picture, which `source` finds in its texture.
void AddRect(DrawList& list, const Rect& rect, Tint tint, const Rect& uv = {},
             Vec2 worldSize = Vec2(0), const PictureSource& source = {}) {
  const Index first = list.NextIndex();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 at = uv.min + uv.Size() * corner;
    list.AddVertex({rect.min + rect.Size() * corner, tint, source.Within(at),
                    (at - 0.5f) * worldSize, worldSize});
  }
  list.AddFan(first, 4);
}

/// Builds a rounded box from the inside out, as contours with a band between each two.
class RoundedBox {
 public:
  RoundedBox(DrawList& list, const Rect& rect, float cornerRadius, float reach = 0)
      : list(list),
        rect(rect),
        maxInset(std::min(rect.Size().x, rect.Size().y) / 2),
        radius(std::min(std::max(0.f, cornerRadius), maxInset)),
        steps(QuarterCircleSteps(radius + reach)) {}

  /// A negative inset lies outside the box.
  void AddContour(float inset, Tint tint) {
    inset = std::min(inset, maxInset);
    const float arcRadius = std::max(radius - inset, 0.f);
    // The arcs of different contours share their centres until the inset passes the radius. With
    // radius 8, insets of 0.5 and -0.5 give arcs of 7.5 and 8.5 around hubs 8 pixels in; an inset
    // of 10 gives sharp corners.
    const Rect hubs = rect.Grown(-inset - arcRadius);
    const Index contour = list.NextIndex();
    Vec2 axis(1, 0);
    for (const Vec2 hub :
         {hubs.max, Vec2(hubs.min.x, hubs.max.y), hubs.min, Vec2(hubs.max.x, hubs.min.y)}) {
      for (int step = 0; step <= steps; ++step) {
        const Vec2 arc = ArcDirection(step, steps) * arcRadius;
        list.AddVertex({hub + axis * arc.x + LeftOf(axis) * arc.y, tint});
      }
      axis = LeftOf(axis);
    }
    // Contours have equal vertex counts and must follow each other directly in the list. Triangles
    // may be added between them, but no other vertices.
    if (contour != first) list.AddRing(contour - 4 * (steps + 1), contour, 4 * (steps + 1));
  }

  /// Fills the innermost contour. One fan would cross a big panel with slivers, which are slow.
  void FillInside() {
    const Index stride = steps + 1;
    for (Index corner = 0; corner < 4; ++corner) {
      // For each corner, a fan fills the arc and a triangle reaches to the start of the next arc.
      // The quad between the four arc starts fills the rest.
      const Index arc = first + corner * stride;
      list.AddFan(arc, stride);
      list.AddTriangle(arc, arc + steps, first + (corner + 1) % 4 * stride);
    }
    list.AddQuad(first, first + stride, first + 2 * stride, first + 3 * stride);
  }

 private:
  DrawList& list;
  Index first = list.NextIndex();
  Rect rect;
  float maxInset;
  float radius;
  int steps;
};

}  // namespace

Painter::Painter(DrawList& list) : list(list), clips{list.Bounds()} {}

// The stored clip already includes the outer ones. Unlike a box, a clip thinner than a pixel may
// round to nothing.
void Painter::PushClip(const Rect& rect) { clips.push_back(Clip().Intersection(Rounded(rect))); }

void Painter::PopClip() { clips.pop_back(); }

void Painter::PushOpacity(float opacity) { opacities.push_back(Opacity() * opacity); }

void Painter::PopOpacity() { opacities.pop_back(); }

void Painter::FillRect(const Rect& rect, Color color, float radius) {
  const Rect box = Snapped(rect);
  if (!Begin(box, color.a)) return;
  const Tint tint = ToTint(color, Opacity());
  // On whole pixels, square corners need no fringe.
  if (radius < 0.5f) return AddRect(list, box, tint);
  RoundedBox shape(list, box, radius);
  // The edge fades from half a pixel inside to half a pixel outside. FillInside needs this
  // innermost contour to be there first, as it fills from the first vertices.
  shape.AddContour(0.5f, tint);
  shape.FillInside();
  shape.AddContour(-0.5f, 0);
}

void Painter::OutlineRect(const Rect& rect, Color color, float radius, float width) {
  const Rect box = Snapped(rect);
  if (!(width > 0) || !Begin(box, color.a)) return;
  const Tint tint = ToTint(color, Opacity());
  width = std::max(std::round(width), 1.f);
  // Without a hole left, the box is filled. Past this check the inner contour fits: sides are
  // whole pixels, so a width of 3 needs a shorter side of at least 7, whose half is just the inset
  // of 3.5.
  if (2 * width >= std::min(box.Size().x, box.Size().y)) return FillRect(rect, color, radius);
  RoundedBox shape(list, box, radius);
  shape.AddContour(width + 0.5f, 0);
  if (width > 1) shape.AddContour(width - 0.5f, tint);
  shape.AddContour(0.5f, tint);
  shape.AddContour(-0.5f, 0);
}

void Painter::DrawShadow(const Rect& rect, Color color, float radius, float blur,
                         const Rect& covered) {
  blur = std::max(0.5f, blur);
  if (rect.IsEmpty() || !Begin(rect.Grown(blur), color.a)) return;
  // Runs evenly from `blur` inside to `blur` outside: for a blur of 12, bands 0, 3 and 6 lie at
  // 12, 0 and -12, with strengths of 1, 0.5 and 0.
  const auto insetOf = [blur](int band) {
    return blur * (1 - 2.f * static_cast<float>(band) / shadowBands);
  };
  // The margin keeps clear of the panel's rounded corners.
  const Rect hidden = covered.Grown(-radius / 2);
  const auto isHidden = [&](int band) { return Encloses(hidden, rect.Grown(-insetOf(band))); };

  // Stops at the last contour that is still hidden, so the first band drawn is the one that
  // crosses out of the covered part.
  int firstBand = 0;
  while (firstBand < shadowBands && isHidden(firstBand + 1)) ++firstBand;
  RoundedBox shape(list, rect, std::max(radius, blur / 2), blur);
  for (int band = firstBand; band <= shadowBands; ++band) {
    const float strength = glm::smoothstep(-blur, blur, insetOf(band));
    shape.AddContour(insetOf(band), ToTint(color, Opacity() * strength));
  }
  if (!isHidden(firstBand)) shape.FillInside();
}

void Painter::FillGradient(const Rect& rect, const CornerColors& colors) {
  const Rect box = Snapped(rect);
  // The corners have alphas of their own, so this checks just the opacity and the extent.
  if (!Begin(box, 1)) return;
  for (int row = 0; row <= gradientCells; ++row) {
    const Index rowStart = list.NextIndex();
    for (int column = 0; column <= gradientCells; ++column) {
      const Vec2 share = Vec2(column, row) / float{gradientCells};
      const Color color = Mix(Mix(colors.bottomLeft, colors.bottomRight, share.x),
                              Mix(colors.topLeft, colors.topRight, share.x), share.y);
      list.AddVertex({box.min + box.Size() * share, ToTint(color, Opacity())});
    }
    // Joins this row to the one below, whose vertices come directly before it.
    if (row > 0) list.AddBand(rowStart - (gradientCells + 1), rowStart, gradientCells + 1);
  }
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, Color tint,
                         const Material* material, const Rect& uv) {
  if (material) tint = tint * material->color;
  // Before the picture is chosen, which may read one into the atlas for nothing.
  if (!sprite || !IsVisible(rect)) return;
  const Vec2 pixelsPerUnit = glm::abs(rect.Size() / sprite.bounds.Size());
  const PictureSource source = PictureAtlas::Instance().SourceFor(
      sprite, std::max(pixelsPerUnit.x, pixelsPerUnit.y), material);
  if (!Begin(rect, tint.a, source.texture, material)) return;
  AddRect(list, rect, ToTint(tint, Opacity()), uv, sprite.bounds.Size(), source);
}

void Painter::DrawGlyph(const Rect& rect, const std::shared_ptr<Texture>& atlas, IVec2 topLeft,
                        IVec2 size, Color color) {
  if (!Begin(rect, color.a, atlas)) return;
  const Vec2 atlasSize = atlas->Size();
  // `topLeft` counts rows from the top but texture coordinates from the bottom. In an atlas 512
  // high, a glyph 20 high at row 10 starts at 482.
  const Vec2 bottomLeft(topLeft.x, atlas->Size().y - topLeft.y - size.y);
  AddRect(list, rect, ToTint(color, Opacity()),
          Rect::FromSize(bottomLeft / atlasSize, Vec2(size) / atlasSize));
}

bool Painter::Begin(const Rect& extent, float alpha, const std::shared_ptr<Texture>& texture,
                    const Material* material) {
  // The negated comparison turns down a NaN alpha as well as zero.
  if (!(alpha * Opacity() > 0) || !IsDrawable(extent.Size()) || !IsVisible(extent)) return false;
  // What needs no clipping can share a batch with its neighbours under other clips.
  list.Use(texture, material, Encloses(Clip(), extent) ? list.Bounds() : Clip());
  return true;
}

}  // namespace kastrell
