#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/gfx/material.h"

namespace kastrell {

/// Turns the line of `shape`, closed, into a filled mesh with a collider, and removes the line.
void FillLineAsSplineShape(Object& shape, const MaterialPtr& fill);

/// The corner indices of triangles that cover a polygon. One that crosses itself is covered in
/// part.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace kastrell
