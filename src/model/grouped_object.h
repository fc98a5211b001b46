#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/rect.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// Gives a group holder one collider in place of its members' own. The collider is fitted around
/// the members as they stand, again whenever one of them is placed anew, whatever placed it, so
/// that the group takes the pointer where it is seen.
class GroupedObject final : public Component {
 public:
  const UnitList& GroupedUnitsT() const { return groupedUnitsT; }

  void EnableChildColliders() const { SetChildCollidersEnabled(true); }

  /// Fits the collider again if a member has been placed anew since it was last fitted. Each frame
  /// does this at its end; a change that the same frame goes on to measure does it at once.
  void CatchUp();
  /// Fits the collider around the members as they stand and takes their colliders' hits.
  void Fit();

  /// The box around the colliders of the parts under `holder`, in world units.
  static std::optional<Rect> ChildColliderBounds(const Object& holder);

 private:
  using Layout = std::vector<std::pair<const Object*, Placement>>;

  void OnStart() override { Fit(); }
  void AfterUpdate() override { CatchUp(); }

  void CalculateColliderBoundsOfGroupedObjects() const;
  void SetChildCollidersEnabled(bool value) const;
  /// Each object under the holder with its place in its parent: what the collider depends on.
  Layout MembersLayout() const;

  UnitList groupedUnitsT;
  Layout fittedLayout;
};

}  // namespace kastrell
