/*
 * Finds the nearest attach point to join while parts are being moved. Before the first move the
 * survey answers; Move then calls FileAll once, and from there positions come from `places` and
 * searches from `index`, both addressed by a point's place in survey.Points(). Points passed in
 * must therefore be elements of that list.
 */
#include "model/snap_targets.h"

#include <limits>

#include "engine/core/object.h"
#include "model/selectable_unit.h"

namespace kastrell {

const SnapTargets::Point* SnapTargets::NearestInRange(const Point& point) const {
  if (!hasMoved) return survey.NearestInRange(point);
  const std::vector<Point>& points = survey.Points();
  const Vec3 position = PositionOf(point);
  AttachPointSurvey::Nearest nearest{survey.SnapDistance()};
  index->ForEachNear(position, [&](int each) {
    const Point& other = points[static_cast<size_t>(each)];
    if (AttachPointSurvey::CanJoin(point, other)) {
      nearest.Offer(other, glm::distance(position, places[static_cast<size_t>(each)]));
    }
  });
  return nearest.point;
}

Vec3 SnapTargets::PositionOf(const Point& point) const {
  return hasMoved ? places[static_cast<size_t>(IndexOf(point))] : survey.InWorld(point);
}

void SnapTargets::Move(const SelectableUnit& mover, const Point& point, Vec3 offset) {
  if (!hasMoved) FileAll();
  const std::vector<Point>& points = survey.Points();
  if (&mover.Owner() == &point.part->Owner()) {
    // A part's points are adjacent in the survey, so walking back finds its first.
    int first = IndexOf(point);
    while (first > 0 && points[first - 1].part == point.part) --first;
    return MovePart(first, offset);
  }
  if (firstOf.empty()) {
    // Run backwards so that the lowest index is written last: for parts A, A, B it leaves A at 0
    // and B at 2.
    for (int i = std::ssize(points) - 1; i >= 0; --i) firstOf[points[i].part] = i;
  }
  for (const WeaponPart* part : mover.Owner().GetAllInTree<WeaponPart>()) {
    if (const auto first = firstOf.find(part); first != firstOf.end())
      MovePart(first->second, offset);
  }
}

// Only the points that take part can be in reach of a selected one, and only available ones are
// targets.
void SnapTargets::FileAll() {
  hasMoved = true;
  const std::vector<Point>& points = survey.Points();
  // NaN marks a point that takes no part, and MovePart skips it.
  places.assign(points.size(), Vec3(std::numeric_limits<float>::quiet_NaN()));
  index.emplace(survey.SnapDistance());
  for (int i = 0; i < std::ssize(points); ++i) {
    const Point& point = points[i];
    if (!point.isSelected && point.partner < 0) continue;
    places[i] = survey.InWorld(point);
    if (point.order >= 0) index->File(i, places[i]);
  }
}

void SnapTargets::MovePart(int first, Vec3 offset) {
  const std::vector<Point>& points = survey.Points();
  const WeaponPart* part = points[first].part;
  for (int i = first; i < std::ssize(points) && points[i].part == part; ++i) {
    if (!IsFinite(places[i])) continue;
    places[i] += offset;
    // Filed at its new place, or NearestInRange would not find it there.
    if (points[i].order >= 0) index->File(i, places[i]);
  }
}

}  // namespace kastrell
