#pragma once

#include <gmock/gmock.h>

#include "engine/core/vectors.h"

namespace kastrell {

/// For a Vec2 or a Vec3, by its x and y.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 2e-3f;
}

}  // namespace kastrell
