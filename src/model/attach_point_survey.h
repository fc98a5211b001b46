#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/selectable_unit.h"
#include "model/weapon_part.h"

namespace kastrell {

/// Works out what each attach point's marker shows during a drag.
///
/// The rule is told pair by pair: each selected point in turn shows as out of range, then every
/// compatible point of another unit shows whether it is in range of it, and one that is turns the
/// selected point to in range too. Only the last pair that reaches a marker matters, so this finds
/// that pair directly instead of visiting them all.
class AttachPointSurvey {
 public:
  enum class Showing : std::uint8_t { Nothing, OutOfRange, InRange };

  struct Point {
    const WeaponPart* part;
    const WeaponPart::PartTypeAttachPoint* point;
    WeaponPart::Kinds kinds;  ///< Those that its part is accepted as.
    bool isSelected;
    Vec3 position{0};  ///< Known only for the points that take part.
    Showing showing = Showing::Nothing;
  };

  explicit AttachPointSurvey(float snapDistance);

  /// Those of the selected units, in their order, then all others.
  const std::vector<Point>& Points() const { return points; }
  bool IsAnyPairInRange() const { return isAnyPairInRange; }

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
  bool HasPartnerInRange(const Point& point) const;
  bool AreInRange(const Point& a, const Point& b) const;

  float snapDistance;
  std::vector<Point> points;
  std::vector<const Point*> partneredByX;
  /// By the kind that a point accepts, then by the kind that its part is accepted as.
  std::array<std::array<Latest, kindCount>, kindCount> latest{};
  bool isAnyPairInRange = false;
};

}  // namespace kastrell
