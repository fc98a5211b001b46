#pragma once

#include <gmock/gmock.h>

#include "engine/core/transform.h"

namespace kastrell {

/// For a Placement: neither turned, stretched nor slanted, as a new group holder stands.
MATCHER(IsUpright, "") {
  *result_listener << "which is turned " << ToEuler(arg.rotation).z << " and scaled ("
                   << arg.scale.x << ", " << arg.scale.y << ")";
  return std::abs(glm::dot(arg.rotation, noRotation)) > 1 - 1e-6f &&
         glm::distance(arg.scale, Vec3(1)) < 1e-4f && std::abs(arg.shear) < 1e-4f;
}

}  // namespace kastrell
