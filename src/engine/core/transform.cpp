#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

#include "engine/core/object.h"
#include "engine/core/placement_watcher.h"
#include "engine/core/shape_changes.h"

namespace kastrell {
namespace {

constexpr float smallestScale = 1e-6f;

Vec3 Invertible(Vec3 scale) {
  const auto nonZero = [](float value) {
    return std::abs(value) < smallestScale ? smallestScale : value;
  };
  // Depth is never seen, so a flattened object may as well keep its own.
  return {nonZero(scale.x), nonZero(scale.y), scale.z == 0 ? 1 : nonZero(scale.z)};
}

Mat4 ToMatrix(const Placement& placement) {
  const glm::mat3 axes = glm::mat3_cast(placement.rotation);
  const Vec3 scale = Invertible(placement.scale);
  return {Vec4(axes[0] * scale.x, 0), Vec4((axes[1] + axes[0] * placement.shear) * scale.y, 0),
          Vec4(axes[2] * scale.z, 0), Vec4(placement.position, 1)};
}

bool IsFinite(const Placement& placement) {
  const Quat turn = placement.rotation;
  return kastrell::IsFinite(placement.position) && kastrell::IsFinite(placement.scale) &&
         kastrell::IsFinite(Vec4(turn.x, turn.y, turn.z, turn.w)) && std::isfinite(placement.shear);
}

/// Splits `matrix` into a placement. A mirror can be told in several ways; this picks the one whose
/// axes face the way those of `like` do, so that a mirrored part does not come out turned over.
Placement Decompose(const glm::dmat4& matrix, const Placement& like) {
  const glm::dvec3 column0 = matrix[0];
  const glm::dvec3 column1 = matrix[1];
  const glm::dvec3 x = glm::normalize(column0) * (like.scale.x < 0 ? -1.0 : 1.0);
  glm::dvec3 z = glm::normalize(glm::cross(x, column1));
  if (z.z * (like.rotation * Vec3(0, 0, 1)).z < 0) z = -z;
  const glm::dvec3 y = glm::cross(z, x);

  const double height = glm::dot(column1, y);
  const double shear = glm::dot(column1, x) / height;
  const double depth = like.scale.z == 0 ? 0 : glm::dot(glm::dvec3(matrix[2]), z);
  return {.position = Vec3(matrix[3]),
          .rotation = Quat(glm::quat_cast(glm::dmat3(x, y, z))),
          .scale = Vec3(glm::dot(column0, x), height, depth),
          .shear = std::abs(shear) < 1e-6 ? 0 : static_cast<float>(shear)};
}

const Mat4& MatrixOf(const Object* object) {
  static const Mat4 identity(1);
  return object ? object->transform.WorldMatrix() : identity;
}

/// The local placement under `parent` that looks as `local` does under a parent whose matrix is
/// `from`.
Placement LocalUnder(const Object* parent, const Mat4& from, const Placement& local) {
  const Mat4& to = MatrixOf(parent);
  // Between parents that differ only in position, size and angle stay the very same numbers.
  if (glm::mat3(from) == glm::mat3(to)) {
    Placement moved = local;
    const Vec3 position = from * Vec4(local.position, 1);
    moved.position = parent ? parent->transform.PointToLocal(position) : position;
    return moved;
  }
  return Decompose(glm::inverse(glm::dmat4(to)) * glm::dmat4(from) * glm::dmat4(ToMatrix(local)),
                   local);
}

}  // namespace

void Transform::SetLocal(const Placement& placement) {
  if (placement == local || !IsFinite(placement)) return;
  local = placement;
  ShapeChanges::Note();
  MarkStale();
}

void Transform::SetLocalPosition(Vec3 position) {
  SetLocal({position, local.rotation, local.scale, local.shear});
}

void Transform::SetLocalRotation(Quat rotation) {
  SetLocal({local.position, rotation, local.scale, local.shear});
}

void Transform::SetLocalScale(Vec3 scale) {
  SetLocal({local.position, local.rotation, scale, local.shear});
}

void Transform::SetPosition(Vec3 position) {
  const Object* parent = owner.Parent();
  SetLocalPosition(parent ? parent->transform.PointToLocal(position) : position);
}

Quat Transform::Rotation() const {
  const Object* parent = owner.Parent();
  return parent ? parent->transform.Rotation() * local.rotation : local.rotation;
}

void Transform::SetRotation(Quat rotation) {
  const Object* parent = owner.Parent();
  SetLocalRotation(parent ? glm::conjugate(parent->transform.Rotation()) * rotation : rotation);
}

Vec3 Transform::VectorToLocal(Vec3 vector) const {
  return glm::inverse(glm::dmat3(WorldMatrix())) * glm::dvec3(vector);
}

void Transform::SetWorld(const Placement& world) {
  SetLocal(LocalUnder(owner.Parent(), Mat4(1), world));
}

Placement Transform::PlacementUnder(const Object* parent) const {
  return LocalUnder(parent, MatrixOf(owner.Parent()), local);
}

void Transform::RefreshWorldMatrix() const {
  const Object* parent = owner.Parent();
  world = MatrixOf(parent) * ToMatrix(local);
  isStale = false;
  if (parent) parent->transform.hasFreshChild = true;
}

void Transform::StopWatching(PlacementWatcher& watcher) { std::erase(watchers, &watcher); }

void Transform::TellWatchers() const {
  for (PlacementWatcher* watcher : watchers) watcher->OnPlacementChanged();
}

// A stale transform has only stale descendants, as reading one refreshes its ancestors first, and
// its watchers have been told since it was fresh.
void Transform::MarkStale() {
  if (isStale) return;
  isStale = true;
  TellWatchers();
  if (!std::exchange(hasFreshChild, false)) return;
  for (Object* child : owner.Children()) child->transform.MarkStale();
}

}  // namespace kastrell
