/*
 * Grows a mesh shared with the target's renderer, so every added point shows there; Begin must
 * come first, since Extend and End write to the mesh it makes.
 */
#include "drawing/ribbon.h"

#include "drawing/mesh_utils.h"
#include "engine/gfx/mesh_renderer.h"

namespace kastrell {

void Ribbon::Begin(Object& target, Vec3 point) {
  mesh = std::make_shared<Mesh>(MeshUtils::CreateMesh(point, point, point, point));
  target.GetOrAdd<MeshRenderer>().mesh = mesh;
}

void Ribbon::Extend(Vec3 point, float& width) {
  if (glm::distance(point, lastMouseWorldPosition) <= 0.1f) return;
  lastMouseWorldPosition = point;
  if (!(width > 0)) width = 0.01f;
  MeshUtils::AddLinePoint(*mesh, point, width);
}

void Ribbon::End(Vec3 point) { MeshUtils::AddLinePoint(*mesh, point, 0); }

}  // namespace kastrell
