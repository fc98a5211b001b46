#pragma once

#include <vector>

#include "engine/core/rect.h"

namespace kastrell {

/// A flat shape made of triangles.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;        ///< One for each vertex, or none.
  std::vector<int> triangles;  ///< Three vertex indices each, in either winding.

  /// Around the finite vertices.
  Rect Bounds() const;

  bool operator==(const Mesh&) const = default;
};

}  // namespace kastrell
