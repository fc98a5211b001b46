#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/attach_point_index.h"
#include "model/selectable_unit.h"
#include "model/weapon_part.h"

namespace kastrell {

/// Works out what each attach point's marker shows during a drag.
///
/// The rule is told pair by pair: each selected point in turn shows as out of range, then every
/// compatible point of another unit shows whether it is in range of it, and one that is turns the
/// selected point to in range too. Only the last pair that reaches a marker matters, so this finds
/// that pair directly instead of visiting them all.
///
/// Kept for a whole drag, it measures again only what moves: the selected points, and the points
/// near them, which are the only ones whose showing can change. The others must stay where they
/// are meanwhile; a change of the units or of the selection makes it out of date.
class AttachPointSurvey {
 public:
  enum class Showing : std::uint8_t { Nothing, OutOfRange, InRange };

  struct Point {
    const WeaponPart* part;
    const WeaponPart::PartTypeAttachPoint* point;
    WeaponPart::Kinds kinds;  ///< Those that its part is accepted as.
    bool isSelected;
    int partner = -1;  ///< The last selected point that it could join, if any.
    Vec3 position{0};  ///< Known only for the points that take part.
    Showing showing = Showing::Nothing;
  };

  explicit AttachPointSurvey(float snapDistance);

  /// Measures the selected points where they are now. Gives the points whose showing has changed
  /// since the last time, all of them the first time.
  const std::vector<const Point*>& Measure();

  /// Those of the selected units, in their order, then all others.
  const std::vector<Point>& Points() const { return points; }
  bool IsAnyPairInRange() const { return isAnyPairInRange; }
  /// Whether the units, the selection and the snap distance are those it was made for.
  bool IsCurrent(float snapDistance) const;

 private:
  /// The last selected point of one sort, and the last on another part than that one's.
  struct Latest {
    int last = -1;
    int lastOfAnotherPart = -1;
  };
  static constexpr size_t kindCount = WeaponPartSO::partTypeCount;

  void Gather(const SelectableUnit& unit, bool isSelected);
  void NoteSelected(int index);
  int LastSelectedPartner(const Point& point) const;
  void MeasureOthers();
  void MeasureSelected();
  bool HasPartnerInRange(const Point& point) const;
  bool AreInRange(const Point& a, const Point& b) const;
  void Show(Point& point, Showing showing);

  float snapDistance;
  std::uint64_t unitsRevision;
  std::uint64_t selectionRevision;
  std::vector<Point> points;
  int selectedCount = 0;
  /// By the kind that a point accepts, then by the kind that its part is accepted as.
  std::array<std::array<Latest, kindCount>, kindCount> latest{};
  /// The points with a partner: the unselected ones filed once, the selected ones at each measure.
  AttachPointIndex others;
  AttachPointIndex selected;
  /// The selected points that are some other point's partner.
  std::vector<int> partners;
  /// The unselected points in range of their partner at the last measure.
  std::vector<int> inRange;
  std::vector<const Point*> changed;
  bool isMeasured = false;
  bool isAnyPairInRange = false;
};

}  // namespace kastrell
