#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// Gives a group holder, shortly after it is made, one collider in place of its members' own.
class GroupedObject final : public Component {
 public:
  const UnitList& GroupedUnitsT() const { return groupedUnitsT; }

  void EnableChildColliders() const { SetChildCollidersEnabled(true); }

  /// The box around the colliders of the children of `holder`, in world units.
  static std::optional<Rect> ChildColliderBounds(const Object& holder);

 private:
  void OnStart() override { StartTask(FitAfterDelay()); }

  Task FitAfterDelay();
  void CalculateColliderBoundsOfGroupedObjects() const;
  void SetChildCollidersEnabled(bool value) const;

  UnitList groupedUnitsT;
};

}  // namespace kastrell
