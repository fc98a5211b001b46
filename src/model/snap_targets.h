#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "model/attach_point_index.h"
#include "model/attach_point_survey.h"

namespace kastrell {

class SelectableUnit;

/// The attach points of a survey that its selected points could snap onto, as the snap moves
/// parts. Until one moves, the survey knows where each point is and which are near; from then on
/// the points are filed here by place, and follow the moves.
class SnapTargets {
 public:
  using Point = AttachPointSurvey::Point;

  explicit SnapTargets(const AttachPointSurvey& survey) : survey(survey) {}

  /// The nearest point of another part that the selected `point` could join, when one is in range.
  /// Of equally near points, the first in the order of the available units and of their lists.
  const Point* NearestInRange(const Point& point) const;
  Vec3 PositionOf(const Point& point) const;
  /// Moves by `offset` the points of every part in the tree of `mover`, which holds `point`.
  void Move(const SelectableUnit& mover, const Point& point, Vec3 offset);

 private:
  int IndexOf(const Point& point) const {
    return static_cast<int>(&point - survey.Points().data());
  }
  void FileAll();
  void MovePart(int first, Vec3 offset);

  const AttachPointSurvey& survey;
  bool hasMoved = false;
  /// By point, once a part has moved: where it lies, if it takes part.
  std::vector<Vec3> places;
  std::optional<AttachPointIndex> index;
  /// By part, its first point; made when a group first moves.
  std::unordered_map<const WeaponPart*, int> firstOf;
};

}  // namespace kastrell
