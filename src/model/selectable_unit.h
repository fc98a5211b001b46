#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/gfx/material.h"

namespace kastrell {

class Renderer;
class SelectableUnit;
class WeaponMaterial;
class WeaponPart;

using UnitList = std::vector<Ref<SelectableUnit>>;

/// Makes an object part of the build: a catalogue part, a drawn shape or a group holder. It can be
/// selected and styled; a part that goes takes itself out of the history.
class SelectableUnit final : public Component {
 public:
  MaterialPtr currentMaterial;
  MaterialPtr previousdMaterial;
  bool isGrouped = false;  ///< Has been given members. For being a member, see Holder.
  bool isGroupedHolder = false;
  bool isDragging = false;
  bool isXrayMaterial = false;
  bool isLocked = false;

  /// Applies the new drawing order. It is not recorded.
  void OnLayerChanged(int startOrder, int newOrder);

  void ChangeMaterial(const MaterialPtr& material);
  void ChangeMaterial(const WeaponMaterial& choice);
  /// A second call goes forward again.
  void RevertToPreviousMaterial();
  void OnMaterialChange(MaterialPtr material);
  /// What the unit shows when it is not in x-ray. Null for a group holder.
  MaterialPtr RealMaterial() const;

  /// A sprite's colour, or that of a line's or mesh's material. A group holder has none.
  std::optional<Color> Tint() const;
  void SetTint(Color color);

  UnitList& GetGroupedUnits() { return GroupedUnitsT; }
  void SetGroupedUnits(const UnitList& units);
  void AddGroupedUnit(const Ref<SelectableUnit>& unit);
  void RemoveGroupedUnit(const Ref<SelectableUnit>& unit) { std::erase(GroupedUnitsT, unit); }
  void ClearGroupedUnits() { GroupedUnitsT.clear(); }
  void RemoveGroupedUnits();
  void OnGrouped() { isGrouped = true; }
  void OnUnGrouped() { RemoveGroupedUnits(); }
  void SetIsGrouped(bool value) { value ? OnGrouped() : OnUnGrouped(); }
  /// Fits a holder's collider around its members now; the holder's `GroupedObject` does the fit.
  void CalculateColliderBoundsOfGroupedObjects();

  /// The holder of the group this unit is a direct member of, or null.
  SelectableUnit* Holder() const;
  /// The outermost holder above this unit, or the unit itself.
  SelectableUnit& Outermost();

  WeaponPart* GetWeaponPartScript() const;
  /// Its sprite, line or mesh renderer. Null for a group holder.
  Renderer* GetRenderer() const;
  /// Makes the transform handles, if it has any, fit again.
  void ResetScaleRotationBoundingBox();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  void ShowMaterial(const MaterialPtr& material);
  void SwapMaterial(const MaterialPtr& material);

  UnitList GroupedUnitsT;
};

}  // namespace kastrell
