#pragma once

#include <unordered_map>
#include <vector>

#include "model/attach_point_index.h"
#include "model/weapon_part.h"

namespace kastrell {

class Object;

/// Every attach point on the canvas that a dragged point could snap onto, filed by place, so that
/// the nearest is found among its neighbours. A part that moves must be refiled.
class SnapTargets {
 public:
  using AttachPoint = WeaponPart::PartTypeAttachPoint;

  explicit SnapTargets(float snapDistance);

  /// The nearest point of another part that `point` of `part` could join, when one is in range.
  /// Of equally near points, the first in the order of the available units and of their lists.
  const AttachPoint* NearestInRange(const WeaponPart& part, const AttachPoint& point) const;
  /// Files again the points of every part in the tree of an object that has moved.
  void Refile(const Object& moved);

 private:
  struct Target {
    const WeaponPart* part;
    const AttachPoint* point;
    WeaponPart::Kinds kinds;  ///< Those that its part is accepted as.
  };

  float snapDistance;
  /// In the order of the search.
  std::vector<Target> targets;
  std::unordered_map<const WeaponPart*, int> firstTargetOf;
  AttachPointIndex index;
};

}  // namespace kastrell
