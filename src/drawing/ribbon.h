#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/gfx/mesh.h"

namespace kastrell {

/// Builds the strip of a free-hand stroke, pointed at both ends, on an object's mesh renderer.
class Ribbon {
 public:
  void Begin(Object& target, Vec3 point);
  /// Ignores a point that is no more than 0.1 from the last. A width of 0 or less becomes 0.01,
  /// for its holder too.
  void Extend(Vec3 point, float& width);
  void End(Vec3 point);

 private:
  std::shared_ptr<Mesh> mesh;
  Vec3 lastMouseWorldPosition{0};
};

}  // namespace kastrell
