#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/mesh.h"
#include "engine/gfx/renderer.h"

namespace kastrell {

/// Draws a mesh in its material's colour, with a smooth outline. Triangles with a bad index or
/// vertex are skipped.
class MeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  struct Shape;

  /// Derived from the mesh, and again whenever that has changed.
  mutable std::shared_ptr<const Shape> shape;
};

}  // namespace kastrell
