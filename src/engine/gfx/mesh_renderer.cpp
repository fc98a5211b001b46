/*
 * Draws a mesh as its filled triangles plus a one pixel fringe along its open edges. The usable
 * triangles and those edges are worked out once into a cached shape, which Draw rebuilds when the
 * mesh no longer equals the copy kept in it. The fringe is made in pixels on each draw, since its
 * width must not follow the object's scale.
 */
#include "engine/gfx/mesh_renderer.h"

#include <set>
#include <utility>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/outline_math.h"

namespace kastrell {

/// A mesh's usable triangles, and the edges that get a fringe.
struct MeshRenderer::Shape {
  explicit Shape(const Mesh& mesh) : source(mesh), size(mesh.Bounds().Size()) {
    std::multiset<std::pair<int, int>> edges;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      int a = mesh.triangles[i];
      int b = mesh.triangles[i + 1];
      const int c = mesh.triangles[i + 2];
      if (!IsUsable(a) || !IsUsable(b) || !IsUsable(c)) continue;
      const float area =
          Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      if (area == 0) continue;
      if (area < 0) std::swap(a, b);
      triangles.push_back({a, b, c});
      // With all triangles anticlockwise, an inner edge is walked once in each direction.
      for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        // Meeting the reverse of a stored edge removes both. Triangles (0, 1, 2) and (0, 2, 3)
        // cancel 2-0 against 0-2, which leaves the four outer edges.
        if (!edges.extract({to, from})) edges.emplace(from, to);
      }
    }
    outline.assign(edges.begin(), edges.end());
  }

  bool IsUsable(int index) const {
    return index >= 0 && index < std::ssize(source.vertices) && IsDrawable(source.vertices[index]);
  }

  // A full copy, so that a mesh edited in place is noticed as well as one replaced.
  Mesh source;
  Vec2 size;
  std::vector<std::array<int, 3>> triangles;
  std::vector<std::pair<int, int>> outline;  ///< With the inside on the left.
};

Rect MeshRenderer::LocalBounds() const { return mesh ? mesh->Bounds() : Rect{}; }

void MeshRenderer::Draw(DrawList& list) const {
  if (!mesh) return;
  if (!shape || shape->source != *mesh) shape = std::make_shared<Shape>(*mesh);
  const Mat4 toPixels = list.worldToPixels * GetTransform().WorldMatrix();
  const float handedness = Cross(toPixels[0], toPixels[1]);
  // The negated comparison also turns away a NaN, which a plain `<=` would let through.
  if (shape->triangles.empty() || !(std::abs(handedness) > 1e-6f)) return;

  const Tint tint = ToTint(SharedMaterial()->color);
  const DrawList::Index first = list.NextIndex();
  list.Use(nullptr, SharedMaterial().get(), list.Bounds());
  // Unused vertices are added too, so that a mesh index plus `first` is the index in the list.
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vec3 vertex = mesh->vertices[i];
    const Vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vec2(0);
    list.AddVertex({toPixels * Vec4(vertex, 1), tint, uv, vertex, shape->size});
  }
  for (const auto& [a, b, c] : shape->triangles) list.AddTriangle(first + a, first + b, first + c);

  for (const auto& [from, to] : shape->outline) {
    // Copies, because adding vertices below may move the list's storage.
    const std::array ends{list.Vertices()[first + from], list.Vertices()[first + to]};
    const Vec2 along = ends[1].pixel - ends[0].pixel;
    // The inside is on the left in the mesh's space. A mirroring transform puts it on the right,
    // which the sign of the handedness makes up for.
    const Vec2 outwards = LeftOf(glm::normalize(along)) * -glm::sign(handedness);
    // An edge that shrinks to a point on screen has no direction and normalises to NaN.
    if (!IsFinite(outwards)) continue;
    const DrawList::Index fringe = list.NextIndex();
    for (Vertex end : ends) {
      end.pixel += outwards;
      end.tint = 0;
      list.AddVertex(end);
    }
    list.AddQuad(first + from, first + to, fringe + 1, fringe);
  }
}

}  // namespace kastrell
