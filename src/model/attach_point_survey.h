#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
/// Kept for a whole drag, it measures again only what can have changed. The points that follow the
/// pointer all move by one shift, so a pair of two of them, or of two that stay, keeps its distance
/// and is measured once; only pairs of one of each are measured again, through the shift rather
/// than through the points' places in the world. Meanwhile the points that stay must stay and the
/// others must move only by the shift; a change of the units or of the selection makes the survey
/// out of date.
class AttachPointSurvey {
 public:
  enum class Showing : std::uint8_t { Nothing, OutOfRange, InRange };
  /// Whether a unit moves with the pointer.
  using Follows = std::function<bool(const SelectableUnit&)>;

  struct Point {
    const WeaponPart* part;
    const WeaponPart::PartTypeAttachPoint* point;
    WeaponPart::Kinds kinds;  ///< Those that its part is accepted as.
    WeaponPartSO::PartType accepts;
    bool isSelected;
    bool follows;      ///< Moves with the pointer.
    int partner = -1;  ///< The last selected point that it could join, if any.
    /// Its place in the order of the available units and of their lists; -1 when not available.
    int order = -1;
    /// Known only for the points that take part: where it lies, less the shift if it follows.
    Vec3 position{0};
    Showing showing = Showing::Nothing;
    /// Of a selected point: whether a partner that moves as it does is in range.
    bool hasPartnerAlikeInRange = false;
  };

  /// The nearest of the points offered, when one is nearer than the snap distance. Of equally near
  /// points, the first in the order of the available units and of their lists.
  struct Nearest {
    float distance;
    const Point* point = nullptr;

    void Offer(const Point& candidate, float candidateDistance) {
      if (candidateDistance < distance ||
          (candidateDistance == distance && point && candidate.order < point->order)) {
        distance = candidateDistance;
        point = &candidate;
      }
    }
  };

  /// Whether the two points are of different parts and each accepts the other's part.
  static bool CanJoin(const Point& a, const Point& b) {
    return a.part != b.part && b.kinds[static_cast<size_t>(a.accepts)] &&
           a.kinds[static_cast<size_t>(b.accepts)];
  }

  /// Finds the points where they are, with those that follow the pointer `shift` from where they
  /// set out. Without `follows`, no point follows.
  explicit AttachPointSurvey(float snapDistance, const Follows& follows = nullptr,
                             Vec3 shift = Vec3(0));

  /// Measures with the points that follow the pointer `shift` from where they set out. Gives the
  /// points whose showing has changed since the last time, all of them the first time.
  const std::vector<const Point*>& Measure(Vec3 shift = Vec3(0));

  /// Those of the selected units, in their order, then all others.
  const std::vector<Point>& Points() const { return points; }
  bool IsAnyPairInRange() const { return isAnyPairInRange; }
  float SnapDistance() const { return snapDistance; }
  /// Where a point that takes part lies at the last measure.
  Vec3 InWorld(const Point& point) const;
  /// The nearest available point that the selected `point` could join, when one is in range at
  /// the last measure.
  const Point* NearestInRange(const Point& point) const;
  /// Whether the units, the selection and the snap distance are those it was made for.
  bool IsCurrent(float snapDistance) const;

 private:
  /// The last selected point of one sort, and the last on another part than that one's.
  struct Latest {
    int last = -1;
    int lastOfAnotherPart = -1;
  };
  static constexpr size_t kindCount = WeaponPartSO::partTypeCount;

  void Gather(const SelectableUnit& unit, bool isSelected, const Follows& follows);
  void GatherAvailable(const Follows& follows);
  void NoteSelected(int index);
  int LastSelectedPartner(const Point& point) const;
  void Place(int index, Vec3 shift);
  void MeasureOthers(bool isFirst);
  void MeasureSelected(bool isFirst);
  bool HasPartnerInRange(const Point& point, bool amongFollowers) const;
  /// Visits the points with a partner that lie near `point`, among those that follow or not.
  template <class Visit>
  bool AnyNear(const Point& point, bool amongFollowers, Visit visit) const;
  float DistanceBetween(const Point& a, const Point& b) const;
  bool AreInRange(const Point& a, const Point& b) const {
    return DistanceBetween(a, b) < snapDistance;
  }
  void Show(Point& point, Showing showing);

  float snapDistance;
  std::uint64_t unitsRevision;
  std::uint64_t selectionRevision;
  std::vector<Point> points;
  int selectedCount = 0;
  /// By the kind that a point accepts, then by the kind that its part is accepted as.
  std::array<std::array<Latest, kindCount>, kindCount> latest{};
  /// The points with a partner, filed once where they lie less the shift if they follow: the
  /// unselected ones and the selected ones, by whether they follow.
  std::array<AttachPointIndex, 2> others;
  std::array<AttachPointIndex, 2> selected;
  /// How many of the points that take part stay, and how many follow.
  std::array<int, 2> takingPart{};
  Vec3 shift{0};
  /// The selected points that are some other point's partner.
  std::vector<int> partners;
  /// The unselected points in range of a partner that moves otherwise, at the last measure.
  std::vector<int> inRange;
  std::vector<const Point*> changed;
  bool isMeasured = false;
  bool isAnyPairInRange = false;
};

}  // namespace kastrell
