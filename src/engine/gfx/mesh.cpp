/*
 * Grows a rectangle over the finite vertices, ignoring their depth; without any, returns a default
 * one.
 */
#include "engine/gfx/mesh.h"

#include <optional>

namespace kastrell {

Rect Mesh::Bounds() const {
  std::optional<Rect> bounds;
  for (const Vec2 vertex : vertices) {
    if (IsFinite(vertex)) bounds = bounds.value_or(Rect{vertex, vertex}).Including(vertex);
  }
  return bounds.value_or(Rect{});
}

}  // namespace kastrell
