#include "model/attach_point_survey.h"

#include <algorithm>
#include <bit>

#include "model/selection_manager.h"

namespace kastrell {
namespace {

size_t Accepts(const AttachPointSurvey::Point& point) {
  return static_cast<size_t>(point.point->partType);
}

template <class Visit>
void ForEachKind(WeaponPart::Kinds kinds, Visit visit) {
  for (auto bits = kinds.to_ullong(); bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

AttachPointSurvey::AttachPointSurvey(float snapDistance)
    : snapDistance(snapDistance), others(snapDistance), selected(snapDistance) {
  const SelectionManager& selection = SelectionManager::Instance();
  unitsRevision = selection.AvailableUnits.Revision();
  selectionRevision = selection.SelectedUnits.Revision();
  for (const auto& unit : selection.SelectedUnits) {
    if (unit) Gather(*unit, true);
  }
  selectedCount = static_cast<int>(points.size());
  for (const auto& unit : selection.AvailableUnits) {
    if (unit && !selection.IsSelected(unit)) Gather(*unit, false);
  }

  std::vector<bool> isPartner(static_cast<size_t>(selectedCount));
  for (int i = 0; i < std::ssize(points); ++i) {
    Point& point = points[i];
    point.partner = LastSelectedPartner(point);
    if (point.isSelected || point.partner < 0) continue;
    isPartner[static_cast<size_t>(point.partner)] = true;
    point.position = point.point->Position();
    point.showing = Showing::OutOfRange;
    others.File(i, point.position);
  }
  for (int i = 0; i < selectedCount; ++i) {
    if (isPartner[static_cast<size_t>(i)]) partners.push_back(i);
  }
}

const std::vector<const AttachPointSurvey::Point*>& AttachPointSurvey::Measure() {
  changed.clear();
  for (int i = 0; i < selectedCount; ++i) {
    Point& point = points[i];
    point.position = point.point->Position();
    if (point.partner >= 0) selected.File(i, point.position);
  }
  MeasureOthers();
  MeasureSelected();
  if (!isMeasured) {
    isMeasured = true;
    changed.clear();
    for (const Point& point : points) changed.push_back(&point);
  }
  return changed;
}

bool AttachPointSurvey::IsCurrent(float distance) const {
  const SelectionManager& selection = SelectionManager::Instance();
  return distance == snapDistance && unitsRevision == selection.AvailableUnits.Revision() &&
         selectionRevision == selection.SelectedUnits.Revision();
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

// An unselected point shows whether its partner is in range, so only those near a partner can be.
void AttachPointSurvey::MeasureOthers() {
  std::vector<int> nowInRange;
  for (const int partner : partners) {
    others.ForEachNear(points[partner].position, [&](int index) {
      const Point& point = points[index];
      if (point.partner == partner && AreInRange(point, points[partner])) {
        nowInRange.push_back(index);
      }
    });
  }
  for (const int index : inRange) {
    Point& point = points[index];
    if (!AreInRange(point, points[point.partner])) Show(point, Showing::OutOfRange);
  }
  for (const int index : nowInRange) Show(points[index], Showing::InRange);
  inRange = std::move(nowInRange);
}

void AttachPointSurvey::MeasureSelected() {
  isAnyPairInRange = false;
  for (int i = 0; i < selectedCount; ++i) {
    Point& point = points[i];
    const bool hasLastWord = i > point.partner;
    const bool hasPartnerInRange = (hasLastWord || !isAnyPairInRange) && HasPartnerInRange(point);
    const bool isInRange =
        hasLastWord ? hasPartnerInRange : AreInRange(point, points[point.partner]);
    Show(point, isInRange ? Showing::InRange : Showing::OutOfRange);
    isAnyPairInRange |= hasPartnerInRange;
  }
}

bool AttachPointSurvey::HasPartnerInRange(const Point& point) const {
  const auto isPartnerInRange = [&](int index) {
    const Point& other = points[index];
    const bool isCompatible = other.kinds[Accepts(point)] && point.kinds[Accepts(other)];
    return isCompatible && other.part != point.part && AreInRange(point, other);
  };
  return others.AnyNear(point.position, isPartnerInRange) ||
         selected.AnyNear(point.position, isPartnerInRange);
}

bool AttachPointSurvey::AreInRange(const Point& a, const Point& b) const {
  return glm::distance(a.position, b.position) < snapDistance;
}

void AttachPointSurvey::Show(Point& point, Showing showing) {
  if (point.showing == showing) return;
  point.showing = showing;
  if (isMeasured) changed.push_back(&point);
}

}  // namespace kastrell
