/*
 * Replaces a line with a filled mesh and a matching collider. Triangulate cuts ears: it takes a
 * corner whose triangle holds no other corner, removes it, and goes on with the smaller polygon.
 */
#include "drawing/variants/spline_shape.h"

#include <algorithm>
#include <numeric>

#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/input/polygon_collider.h"

namespace kastrell {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counterclockwise polygon. Straight corners pass, so they can be cut away. A point on
// the new edge from c to a blocks the ear, while one on the other two edges does not.
bool IsEar(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, c) >= 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 &&
                  Turn(c, a, p) >= 0;
         });
}

}  // namespace

void FillLineAsSplineShape(Object& shape, const MaterialPtr& fill) {
  auto* line = shape.Get<LineRenderer>();
  if (!line) return;
  // Taken before DestroyNow, after which the line's points are gone. The same positions serve as
  // texture coordinates.
  const std::vector<Vec2> polygon(line->points.begin(), line->points.end());
  auto mesh = std::make_shared<Mesh>(Mesh{.vertices = line->points, .uv = polygon});
  std::ranges::copy(Triangulate(polygon), std::back_inserter(mesh->triangles));
  line->DestroyNow();

  auto& renderer = shape.GetOrAdd<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.SetSharedMaterial(fill);
  shape.GetOrAdd<PolygonCollider>().SetOutline(
      std::make_shared<Outline>(std::vector<Outline::Path>{polygon}));
}

std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  float area = 0;
  // Sums twice the signed area. The corners (0,0), (0,1), (1,0) give -1, so they run clockwise and
  // are reversed.
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  if (area < 0) std::ranges::reverse(left);

  std::vector<int> triangles;
  // Counts the corners passed over since the last cut, so a polygon without an ear left ends the
  // loop.
  for (size_t tries = 0; left.size() >= 3 && tries < left.size(); ++tries) {
    if (IsEar(polygon, polygon[left[0]], polygon[left[1]], polygon[left[2]])) {
      triangles.insert(triangles.end(), left.begin(), left.begin() + 3);
      // Removes the ear's middle corner. A square gives 0, 1, 2, leaves 0, 2, 3, and the turn
      // below makes the last triangle 2, 3, 0.
      left.erase(left.begin() + 1);
      tries = 0;
    }
    std::ranges::rotate(left, left.begin() + 1);
  }
  return triangles;
}

}  // namespace kastrell
