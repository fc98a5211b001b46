/*
 * Turns a line's points into smooth-edged triangles and measures its bounds. Each draw builds a
 * temporary stroke, whose constructor turns the points into pixels and drops those that are
 * undrawable or too close to the one before. Drawing relies on that filtering: it walks the
 * remaining knots from start to end, adding cuts and joining each to the one just before. A single
 * remaining knot becomes a dot.
 */
#include "engine/gfx/line_renderer.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <optional>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/outline_math.h"

namespace kastrell {
namespace {

constexpr float maxWidth = 1e6f;
constexpr float samePointPixels = 0.01f;
/// A corner whose tip would lie more than two half widths out is bevelled.
constexpr float sharpestMitreCosine = -0.5f;

float UsableWidth(float width) {
  return std::isfinite(width) ? std::clamp(width, 0.f, maxWidth) : 0;
}

float HalfWidth(const LineRenderer& line) {
  return std::max(UsableWidth(line.startWidth), UsableWidth(line.endWidth)) / 2;
}

Rect BoundsOf(const LineRenderer& line, const Mat4& matrix, Vec2 margin) {
  std::optional<Rect> bounds;
  for (const Vec3& point : line.points) {
    const Vec2 moved = matrix * Vec4(point, 1);
    if (IsDrawable(moved)) bounds = bounds.value_or(Rect{moved, moved}).Including(moved);
  }
  // Without a drawable point, this is a rectangle of no size at the matrix's translation.
  if (!bounds) return {matrix[3], matrix[3]};
  return {bounds->min - margin, bounds->max + margin};
}

/// Turns one line into triangles. It works in pixels, as a row of cuts across the line, each of
/// four vertices: fringe, core, core, fringe.
class Stroke {
 public:
  Stroke(const LineRenderer& line, DrawList& list)
      : line(line),
        list(list),
        pixelsPerUnit(list.worldToPixels[0].x),
        size(line.LocalBounds().Size()) {
    const Mat4 toPixels = list.worldToPixels * line.GetTransform().WorldMatrix();
    const glm::mat2 linear(toPixels);
    origin = toPixels[3];
    // A flattened object has no inverse. Then toLocal stays zero, and the vertices' local
    // positions are zero rather than infinite.
    if (std::abs(glm::determinant(linear)) > 1e-12f) toLocal = glm::inverse(linear);
    for (const Vec3& point : line.points) Append(toPixels * Vec4(point, 1));
    if (line.loop && knots.size() > 2) Append(knots.front().pixel);
  }

  void Draw() {
    if (knots.empty()) return;
    list.Use(nullptr, line.SharedMaterial().get(), list.Bounds());
    if (knots.size() == 1) return DrawDot();

    const size_t last = knots.size() - 1;
    const Vec2 firstHeading = Heading(0);
    const Vec2 lastHeading = Heading(last - 1);
    // Needs at least three segments. A line whose points return to their start counts as closed
    // even when `loop` is off.
    const bool isClosed =
        last > 2 && glm::distance(knots[0].pixel, knots[last].pixel) < samePointPixels;
    if (isClosed) {
      AddCut(knots[0], Mitre(lastHeading, firstHeading).value_or(LeftOf(firstHeading)));
    } else {
      // An open end fades over one pixel centred on the end point, from a transparent cut half a
      // pixel outside to a tinted one half a pixel inside.
      AddCut({knots[0].pixel - firstHeading / 2.f, 0}, LeftOf(firstHeading), true);
      AddCut({knots[0].pixel + firstHeading / 2.f, 0}, LeftOf(firstHeading));
    }
    for (size_t i = 1; i < last; ++i) AddCorner(knots[i], Heading(i - 1), Heading(i));
    const Knot& end = knots[last];
    if (isClosed) {
      AddCorner(end, lastHeading, firstHeading);
    } else {
      AddCut({end.pixel - lastHeading / 2.f, end.distance}, LeftOf(lastHeading));
      AddCut({end.pixel + lastHeading / 2.f, end.distance}, LeftOf(lastHeading), true);
    }
  }

 private:
  struct Knot {
    Vec2 pixel;
    float distance;  ///< Along the line.
  };

  /// The line at one place. Where it is thinner than a pixel, it is fainter instead.
  struct Profile {
    float core;  ///< Half the width of what is not fringe.
    Tint tint;
  };

  void Append(Vec2 pixel) {
    if (!IsDrawable(pixel)) return;
    if (knots.empty()) return knots.push_back({pixel, 0});
    const float step = glm::distance(knots.back().pixel, pixel);
    // Keeping neighbours apart means that Heading does not normalise a zero vector, and that two
    // or more knots have a total distance above zero, by which AddCut divides.
    if (step >= samePointPixels) knots.push_back({pixel, knots.back().distance + step});
  }

  Vec2 Heading(size_t from) const {
    return glm::normalize(knots[from + 1].pixel - knots[from].pixel);
  }

  static std::optional<Vec2> Mitre(Vec2 in, Vec2 out) {
    const float cosine = glm::dot(in, out);
    if (cosine < sharpestMitreCosine) return std::nullopt;
    // Longer than 1 on a bend, so that the line keeps its width. From (1, 0) to (0, 1) the cosine
    // is 0 and the result (-1, 1), about 1.41 long; at the limit of -0.5 it is 2 long.
    return LeftOf(in + out) / (1 + cosine);
  }

  Profile ProfileAt(float share) const {
    const float units = std::lerp(UsableWidth(line.startWidth), UsableWidth(line.endWidth), share);
    const float width = std::min(units * pixelsPerUnit, maxWidth);
    const Color color = Mix(line.startColor, line.endColor, share) * line.SharedMaterial()->color;
    return {std::max(width - 1, 0.f) / 2, ToTint(color, std::min(width, 1.f))};
  }

  void AddVertex(Vec2 pixel, Tint tint, Vec2 uv) {
    list.AddVertex({pixel, tint, uv, toLocal * (pixel - origin), size});
  }

  void AddCut(const Knot& knot, Vec2 across, bool isFringe = false) {
    const float share = knot.distance / knots.back().distance;
    const Profile profile = ProfileAt(share);
    const Tint tint = isFringe ? 0 : profile.tint;
    const DrawList::Index cut = list.NextIndex();
    AddVertex(knot.pixel + across * (profile.core + 1), 0, {share, 1});
    AddVertex(knot.pixel + across * profile.core, tint, {share, 1});
    AddVertex(knot.pixel - across * profile.core, tint, {share, 0});
    AddVertex(knot.pixel - across * (profile.core + 1), 0, {share, 0});
    // The previous cut is taken to be the last four vertices, so nothing else may be added between
    // two cuts.
    if (cut != firstCut) list.AddBand(cut - 4, cut, 4);
  }

  void AddCorner(const Knot& knot, Vec2 in, Vec2 out) {
    if (const std::optional<Vec2> mitre = Mitre(in, out)) return AddCut(knot, *mitre);
    AddCut(knot, LeftOf(in));
    AddCut(knot, LeftOf(out));
  }

  void DrawDot() {
    const Profile profile = ProfileAt(0);
    const int steps = QuarterCircleSteps(profile.core + 1);
    for (const Profile ring : {profile, Profile{profile.core + 1, 0}}) {
      for (int step = 0; step < 4 * steps; ++step) {
        AddVertex(knots[0].pixel + ArcDirection(step, steps) * ring.core, ring.tint, Vec2(0.5f));
      }
    }
    list.AddFan(firstCut, 4 * steps);
    list.AddRing(firstCut, firstCut + 4 * steps, 4 * steps);
  }

  const LineRenderer& line;
  DrawList& list;
  DrawList::Index firstCut = list.NextIndex();
  float pixelsPerUnit;
  Vec2 size;
  Vec2 origin{0};
  glm::mat2 toLocal{0};
  std::vector<Knot> knots;
};

}  // namespace

Rect LineRenderer::LocalBounds() const {
  const Mat4& matrix = GetTransform().WorldMatrix();
  const Vec2 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
  // The width is in world units: at scale 2, a width of 1 gives a local margin of 0.25. The lower
  // limit avoids dividing by zero.
  return BoundsOf(*this, Mat4(1), HalfWidth(*this) / glm::max(scale, 1e-4f));
}

Rect LineRenderer::WorldBounds() const {
  return BoundsOf(*this, GetTransform().WorldMatrix(), Vec2(HalfWidth(*this)));
}

void LineRenderer::Draw(DrawList& list) const { Stroke(*this, list).Draw(); }

}  // namespace kastrell
