#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "model/selectable_unit.h"
#include "model/weapon_part.h"

namespace kastrell {

class AttachPointSurvey;

/// The service through which every edit of the build's content passes. Its operations are defined
/// in part_functions.cpp, part_grouping.cpp and part_snapping.cpp.
class PartFunctions final : public Service<PartFunctions> {
 public:
  using AttachPoint = WeaponPart::PartTypeAttachPoint;

  struct OnPartAddedEventArgs {
    Ref<SelectableUnit> partUnitAdded;
  };
  struct OnPartDestroyedEventArgs {
    Ref<SelectableUnit> partUnitDestroyed;
  };

  Event<const OnPartAddedEventArgs&> OnPartAdded;
  Event<const OnPartDestroyedEventArgs&> OnPartDestroyed;

  /// The new part; null when the entry is a preset or places nothing.
  Object* PlacePartFromSO(const WeaponPartSO* entry);
  void PlacePartFromPresetSO(const WeaponPresetSO* preset);
  /// Adopts a finished shape as a part.
  void DrawnShapePlaced(Object* object, SelectableUnit* unit);
  /// Only announces a unit that a load has restored.
  void PartPlaced(SelectableUnit& unit) const { OnPartAdded.Raise({unit}); }
  void DuplicateSelectedParts();
  void DestroySelectedPart();
  /// Works the bolt, dust cover or folding grip `part` as a click does, as one recorded step.
  void WorkMovingPart(Object& part) const;
  /// Gives `units` the style that the style picker's `preview` shows.
  void ApplySelectedMaterial(const Object* preview, const UnitList& units) const;

  void AddToInstanceRegistry(SelectableUnit& unit) const;
  void RemoveFromInstanceRegistry(const UnitList& units) const;

  /// True while a picker blocks editing.
  bool IsUIopen() const;
  UnitList GetAllSelecteUnits() const;
  std::vector<Ref<Object>> GetAllSelectedParts() const;
  /// The first part whose WeaponPart::IsSelected is set.
  Object* GetSelectedPart() const;

  void GroupSelectedParts() const;
  void UnGroupParts() const;
  /// The new holder; null without units or a container.
  SelectableUnit* GroupUnits(const UnitList& units) const;
  /// The freed parts, last first. Nested groups stay whole and are not listed.
  UnitList UnGroupFromGroupHolderUnit(SelectableUnit& holder) const;
  UnitList GetGroupedHolders() const;
  bool AreAllSelectedPartsInSameGrouped() const;
  void LockPart() const;
  void UnlockPart() const;

  /// Colours the markers that concern the selection. True when a compatible pair is in range.
  bool ShowHighlightedWpnPartAttachPoints(bool doSnap) const;
  /// The same without the snap, with a survey kept over a drag whose followers lie `shift` from
  /// where it found them: only the markers that it finds changed are coloured again.
  bool ShowAttachPoints(AttachPointSurvey& survey, Vec3 shift = Vec3(0)) const;
  /// Snaps each selected point of the survey in turn onto the nearest partner in range.
  void SnapSelection(const AttachPointSurvey& survey) const;
  void HideHighlightedWpnPartAttachPoints() const;
  /// The same for the markers that a current survey shows, which are all that are shown.
  void HideAttachPoints(const AttachPointSurvey& survey) const;
  static bool IsCompatible(const AttachPoint& p, const AttachPoint& q, const WeaponPart& partOfP,
                           const WeaponPart& partOfQ);
  /// Moves the unit, or its group, so that `point` lands on the nearest compatible one.
  void SnapParts(SelectableUnit& unit, const AttachPoint& point) const;
  Object* FindClosestAttachPoint(const SelectableUnit& unit, const AttachPoint& point) const;
  static void UpdateAttachPointColor(Object* marker, Color color);

 private:
  /// Returns the next free drawing order.
  int AdoptPlaced(Object& placed, int order) const;
  void Adopt(SelectableUnit& unit) const;
  bool Duplicate(SelectableUnit& source);
};

}  // namespace kastrell
