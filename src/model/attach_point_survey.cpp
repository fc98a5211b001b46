#include "model/attach_point_survey.h"

#include <algorithm>
#include <bit>

#include "model/selection_manager.h"

namespace kastrell {
namespace {

size_t Accepts(const AttachPointSurvey::Point& point) {
  return static_cast<size_t>(point.point->partType);
}

float XOf(const AttachPointSurvey::Point* point) { return point->position.x; }

template <class Visit>
void ForEachKind(WeaponPart::Kinds kinds, Visit visit) {
  for (auto bits = kinds.to_ullong(); bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

AttachPointSurvey::AttachPointSurvey(float snapDistance) : snapDistance(snapDistance) {
  const SelectionManager& selection = SelectionManager::Instance();
  for (const auto& unit : selection.SelectedUnits) {
    if (unit) Gather(*unit, true);
  }
  for (const auto& unit : selection.AvailableUnits) {
    if (unit && !selection.IsSelected(unit)) Gather(*unit, false);
  }

  std::vector<int> partners;
  for (Point& point : points) {
    const bool hasPartner = partners.emplace_back(LastSelectedPartner(point)) >= 0;
    if (!hasPartner && !point.isSelected) continue;
    point.position = point.point->Position();
    if (hasPartner && IsFinite(point.position)) partneredByX.push_back(&point);
  }
  std::ranges::sort(partneredByX, {}, XOf);

  for (int i = 0; i < std::ssize(points); ++i) {
    Point& point = points[i];
    if (partners[i] < 0 && !point.isSelected) continue;
    const bool hasLastWord = point.isSelected && i > partners[i];
    const bool hasPartnerInRange =
        point.isSelected && (hasLastWord || !isAnyPairInRange) && HasPartnerInRange(point);
    const bool inRange = hasLastWord ? hasPartnerInRange : AreInRange(point, points[partners[i]]);
    point.showing = inRange ? Showing::InRange : Showing::OutOfRange;
    isAnyPairInRange |= hasPartnerInRange;
  }
}

void AttachPointSurvey::Gather(const SelectableUnit& unit, bool isSelected) {
  const WeaponPart* part = unit.GetWeaponPartScript();
  if (!part) return;
  const WeaponPart::Kinds kinds = part->AcceptedAs();
  for (const auto& point : part->partTypeAttachPointList) {
    points.push_back({part, &point, kinds, isSelected});
    if (isSelected) NoteSelected(static_cast<int>(points.size()) - 1);
  }
}

void AttachPointSurvey::NoteSelected(int index) {
  const Point& point = points[index];
  ForEachKind(point.kinds, [&](int kind) {
    Latest& sort = latest[Accepts(point)][kind];
    if (sort.last >= 0 && points[sort.last].part != point.part) sort.lastOfAnotherPart = sort.last;
    sort.last = index;
  });
}

int AttachPointSurvey::LastSelectedPartner(const Point& point) const {
  int found = -1;
  ForEachKind(point.kinds, [&](int kind) {
    const Latest& sort = latest[kind][Accepts(point)];
    const bool isOwn = sort.last >= 0 && points[sort.last].part == point.part;
    found = std::max(found, isOwn ? sort.lastOfAnotherPart : sort.last);
  });
  return found;
}

bool AttachPointSurvey::HasPartnerInRange(const Point& point) const {
  auto next = std::ranges::lower_bound(partneredByX, point.position.x - snapDistance, {}, XOf);
  for (; next != partneredByX.end() && XOf(*next) <= point.position.x + snapDistance; ++next) {
    const Point& other = **next;
    const bool isCompatible = other.kinds[Accepts(point)] && point.kinds[Accepts(other)];
    if (isCompatible && other.part != point.part && AreInRange(point, other)) return true;
  }
  return false;
}

bool AttachPointSurvey::AreInRange(const Point& a, const Point& b) const {
  return glm::distance(a.position, b.position) < snapDistance;
}

}  // namespace kastrell
