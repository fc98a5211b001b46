#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace kastrell {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Quat noRotation{1, 0, 0, 0};

/// The rotation that turns about x, then y, then z, by the given degrees.
Quat FromEuler(Vec3 degrees);

/// The angles of a rotation as FromEuler takes them, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);

template <int N>
bool IsFinite(const glm::vec<N, float>& vector) {
  for (int i = 0; i < N; ++i) {
    if (!std::isfinite(vector[i])) return false;
  }
  return true;
}

/// True when two points or colours lie less than 1e-5 apart.
template <int N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::dot(a - b, a - b) < 1e-10f;
}

}  // namespace kastrell
