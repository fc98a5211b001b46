#include "engine/core/vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace kastrell {
namespace {

// Right angles must come out exact, or a half turn would leak depth into x and y.
float Exact(double value) { return std::abs(value) < 1e-12 ? 0.0f : static_cast<float>(value); }

float Wrapped(double radians) {
  // Rounded, so that a typed 90 does not read back as 89.99999.
  const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
  return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const glm::dquat exact(glm::radians(glm::mod(glm::dvec3(degrees), 360.0)));
  return {Exact(exact.w), Exact(exact.x), Exact(exact.y), Exact(exact.z)};
}

Vec3 ToEuler(Quat rotation) {
  const glm::dvec3 radians = glm::eulerAngles(glm::normalize(glm::dquat(rotation)));
  return {Wrapped(radians.x), Wrapped(radians.y), Wrapped(radians.z)};
}

}  // namespace kastrell
