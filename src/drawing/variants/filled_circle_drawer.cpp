/*
 * Rebuilds a disc on every frame of the stroke, with the distance from press to pointer as its
 * radius. The fan is centred on the local origin, so the object is moved to the press.
 */
#include "drawing/variants/filled_circle_drawer.h"

#include "engine/gfx/mesh_renderer.h"

namespace kastrell {
namespace {

constexpr int segments = 100;

Mesh Fan(float radius) {
  Mesh mesh{.vertices = {Vec3(0)}};
  for (int k = 0; k < segments; ++k) {
    const float angle = glm::radians(static_cast<float>(k) * 360 / segments);
    mesh.vertices.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    // Vertex 0 is the centre. The remainder closes the ring: k = 99 gives 0, 100, 1.
    for (const int corner : {0, k + 1, (k + 1) % segments + 1}) mesh.triangles.push_back(corner);
  }
  return mesh;
}

}  // namespace

void FilledCircleDrawer::OnStart() {
  Owner().GetOrAdd<MeshRenderer>().OwnMaterial()->color = Color::black;
}

void FilledCircleDrawer::Update() {
  if (stroke.Advance() == Stroke::Phase::Pressed) startPoint = PointerWorldPoint();
  if (!stroke.IsUnderWay()) return;
  Get<MeshRenderer>()->mesh =
      std::make_shared<Mesh>(Fan(glm::distance(startPoint, PointerWorldPoint())));
  GetTransform().SetPosition(startPoint);
}

}  // namespace kastrell
