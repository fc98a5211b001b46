#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/slab_allocator.h"
#include "engine/core/vectors.h"

namespace kastrell {

class Object;
class PlacementWatcher;

/// A place relative to a parent. It is applied as scale, shear, rotation, position.
struct Placement {
  Vec3 position{0};
  Quat rotation = noRotation;
  Vec3 scale{1};
  float shear = 0;  ///< x per y. Only arises when an object leaves a stretched, turned parent.

  bool operator==(const Placement&) const = default;
};

/// Where an object is. Values that are not finite are ignored, and a zero scale stays invertible.
class Transform {
 public:
  explicit Transform(Object& owner) : owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Placement& Local() const { return local; }
  void SetLocal(const Placement& placement);

  Vec3 LocalPosition() const { return local.position; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  const Mat4& WorldMatrix() const {
    if (isStale) RefreshWorldMatrix();
    return world;
  }
  Vec3 PointToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
  Vec3 VectorToWorld(Vec3 vector) const { return WorldMatrix() * Vec4(vector, 0); }
  Vec3 PointToLocal(Vec3 point) const { return VectorToLocal(point - Position()); }
  Vec3 VectorToLocal(Vec3 vector) const;

  /// Gives the object the look that `world` would give it at the root, under the parent it has.
  void SetWorld(const Placement& world);

  /// The local placement that would give this object its present look under `parent`.
  Placement PlacementUnder(const Object* parent) const;

  /// `watcher` is told of changes to this object's place in the world until it stops watching.
  void Watch(PlacementWatcher& watcher) { watchers.push_back(&watcher); }
  void StopWatching(PlacementWatcher& watcher);
  /// For a change to the look that the watchers follow besides the place.
  void TellWatchers() const;

 private:
  friend class Object;

  void RefreshWorldMatrix() const;
  void MarkStale();

  Object& owner;
  Placement local;
  mutable Mat4 world{1};
  mutable bool isStale = true;
  /// Whether a child may have been refreshed since this was last marked stale: children that
  /// nobody reads need not be visited.
  mutable bool hasFreshChild = false;
  SlabVector<PlacementWatcher*> watchers;
};

}  // namespace kastrell
