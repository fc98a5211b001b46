/*
 * Gathers the attach points of the selected units, then those of the other available units, and
 * finds for each the last selected point that it could join. Points that take part are stored
 * without the pointer's shift, so the indexes are filled once and a search moves its centre
 * instead. Each Measure first settles the unselected markers and then the selected ones, and
 * collects the points whose showing changed. NearestInRange relies on the results of the latest
 * Measure.
 */
#include "model/attach_point_survey.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>

#include "model/selection_manager.h"

namespace kastrell {
namespace {

size_t Accepts(const AttachPointSurvey::Point& point) { return static_cast<size_t>(point.accepts); }

template <class Visit>
void ForEachKind(WeaponPart::Kinds kinds, Visit visit) {
  // Clears the lowest set bit each time: 0b1010 visits 1, then 3.
  for (auto bits = kinds.to_ullong(); bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

AttachPointSurvey::AttachPointSurvey(float snapDistance, const Follows& follows, Vec3 shift)
    : snapDistance(snapDistance),
      others{AttachPointIndex(snapDistance), AttachPointIndex(snapDistance)},
      selected{AttachPointIndex(snapDistance), AttachPointIndex(snapDistance)},
      shift(shift) {
  const SelectionManager& selection = SelectionManager::Instance();
  unitsRevision = selection.AvailableUnits.Revision();
  selectionRevision = selection.SelectedUnits.Revision();
  // The selected units go first, so that an index below selectedCount means a selected point. All
  // of them must be noted before LastSelectedPartner is asked.
  VisitAhead(selection.SelectedUnits, prefetchTarget, prefetchOwner,
             [&](const Ref<SelectableUnit>& unit) {
               if (unit) Gather(*unit, true, follows);
             });
  selectedCount = static_cast<int>(points.size());
  GatherAvailable(follows);

  std::vector<bool> isPartner(static_cast<size_t>(selectedCount));
  for (int i = 0; i < std::ssize(points); ++i) {
    Point& point = points[i];
    point.partner = LastSelectedPartner(point);
    // A selected point is placed even without a selected partner, as an unselected point can still
    // bring it in range.
    if (point.isSelected || point.partner >= 0) Place(i, shift);
    if (point.isSelected || point.partner < 0) continue;
    isPartner[static_cast<size_t>(point.partner)] = true;
    // MeasureOthers looks only near the partners, so a point far from its own must start as out of
    // range here. One without a partner keeps showing nothing.
    point.showing = Showing::OutOfRange;
  }
  for (int i = 0; i < selectedCount; ++i) {
    if (isPartner[static_cast<size_t>(i)]) partners.push_back(i);
  }
}

const std::vector<const AttachPointSurvey::Point*>& AttachPointSurvey::Measure(Vec3 newShift) {
  changed.clear();
  // When all that take part move alike, no distance between them can change.
  const bool isRigid = takingPart[0] == 0 || takingPart[1] == 0;
  // The shift is stored even when the next line returns early, since InWorld must give the new
  // places although no distance has changed.
  const bool isMoved = std::exchange(shift, newShift) != newShift;
  if (isMeasured && (isRigid || !isMoved)) return changed;
  MeasureOthers(!isMeasured);
  MeasureSelected(!isMeasured);
  if (!isMeasured) {
    isMeasured = true;
    changed.clear();
    // Show records nothing before the first measure, so every point is listed here. The pointers
    // hold because `points` no longer grows after construction.
    for (const Point& point : points) changed.push_back(&point);
  }
  return changed;
}

bool AttachPointSurvey::IsCurrent(float distance) const {
  const SelectionManager& selection = SelectionManager::Instance();
  return distance == snapDistance && unitsRevision == selection.AvailableUnits.Revision() &&
         selectionRevision == selection.SelectedUnits.Revision();
}

// The points keep pointers to the part and into its list of attach points, so both must stay in
// place while the survey is used.
void AttachPointSurvey::Gather(const SelectableUnit& unit, bool isSelected,
                               const Follows& follows) {
  const WeaponPart* part = unit.GetWeaponPartScript();
  if (!part) return;
  const WeaponPart::Kinds kinds = part->AcceptedAs();
  const bool isFollowing = follows && follows(unit);
  for (const auto& point : part->partTypeAttachPointList) {
    points.push_back({part, &point, kinds, point.partType, isSelected, isFollowing});
    if (isSelected) NoteSelected(static_cast<int>(points.size()) - 1);
  }
}

// The unselected units' points, and the order of all.
void AttachPointSurvey::GatherAvailable(const Follows& follows) {
  std::unordered_map<const WeaponPart*, int> selectedFirst;
  selectedFirst.reserve(SelectionManager::Instance().SelectedUnits.size());
  // Goes backwards so that the lowest index of each part is written last: for points 4, 5 and 6
  // the entry ends as 4.
  for (int i = selectedCount - 1; i >= 0; --i) selectedFirst[points[i].part] = i;
  int order = 0;
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    const WeaponPart* part = unit ? unit->GetWeaponPartScript() : nullptr;
    if (!part) continue;
    const auto found = selectedFirst.find(part);
    const int first =
        found == selectedFirst.end() ? static_cast<int>(points.size()) : found->second;
    if (found == selectedFirst.end()) Gather(*unit, false, follows);
    // Order follows the available units, not the indexes. With selected points 0 and 1, and an
    // unselected unit listed before theirs, its point 2 gets order 0 and theirs get 1 and 2.
    for (int i = first; i < std::ssize(points) && points[i].part == part; ++i) {
      points[i].order = order++;
    }
  }
}

void AttachPointSurvey::NoteSelected(int index) {
  const Point& point = points[index];
  ForEachKind(point.kinds, [&](int kind) {
    Latest& sort = latest[Accepts(point)][kind];
    // The former last is kept only when another part takes over. Points 0 and 1 of one part and 2
    // of another leave last at 2 and lastOfAnotherPart at 1, so either part can find a partner
    // that is not itself.
    if (sort.last >= 0 && points[sort.last].part != point.part) sort.lastOfAnotherPart = sort.last;
    sort.last = index;
  });
}

int AttachPointSurvey::LastSelectedPartner(const Point& point) const {
  int found = -1;
  ForEachKind(point.kinds, [&](int kind) {
    // The indexes are swapped compared with NoteSelected: the selected point must accept a kind of
    // this part, and its own part must be of the kind that this point accepts.
    const Latest& sort = latest[kind][Accepts(point)];
    const bool isOwn = sort.last >= 0 && points[sort.last].part == point.part;
    found = std::max(found, isOwn ? sort.lastOfAnotherPart : sort.last);
  });
  return found;
}

void AttachPointSurvey::Place(int index, Vec3 setOut) {
  Point& point = points[index];
  // A follower at x = 10 with a shift of 3 is stored at 7; when the shift becomes 5, InWorld gives
  // 12.
  point.position = point.point->Position() - (point.follows ? setOut : Vec3(0));
  ++takingPart[point.follows];
  // Searches start from selected points, and CanJoin is the same both ways, so a point without a
  // selected partner would never be a match and is not filed.
  if (point.partner < 0) return;
  (point.isSelected ? selected : others)[point.follows].File(index, point.position);
}

// An unselected point shows whether its partner is in range, so only those near a partner can be.
// After the first measure, only those whose partner moves otherwise.
void AttachPointSurvey::MeasureOthers(bool isFirst) {
  std::vector<int> nowInRange;
  for (const int partner : partners) {
    const Point& near = points[partner];
    for (const bool follows : {false, true}) {
      if (!isFirst && follows == near.follows) continue;
      const Vec3 there = InWorld(near) - (follows ? shift : Vec3(0));
      others[follows].ForEachNear(there, [&](int index) {
        const Point& point = points[index];
        // Other points lie near too, but each is judged by its own partner alone.
        if (point.partner == partner && AreInRange(point, near)) nowInRange.push_back(index);
      });
    }
  }
  // Points that left the range are turned off before the current ones are turned on. One that
  // stays in range is touched by neither step, so it is not reported as changed.
  for (const int index : inRange) {
    Point& point = points[index];
    if (!AreInRange(point, points[point.partner])) Show(point, Showing::OutOfRange);
  }
  inRange.clear();
  for (const int index : nowInRange) {
    Point& point = points[index];
    Show(point, Showing::InRange);
    // A pair that moves alike is settled by the first measure, so only mixed pairs need to be
    // checked again.
    if (point.follows != points[point.partner].follows) inRange.push_back(index);
  }
}

void AttachPointSurvey::MeasureSelected(bool isFirst) {
  isAnyPairInRange = false;
  for (int i = 0; i < selectedCount; ++i) {
    Point& point = points[i];
    if (isFirst) point.hasPartnerAlikeInRange = HasPartnerInRange(point, point.follows);
    // The later of the two turns decides the marker. If points 0 and 1 are each other's partners,
    // 0 ends with its distance to 1 alone, while 1 has the last turn and shows whether any partner
    // is in range.
    const bool hasLastWord = i > point.partner;
    // For a point without the last word, the search matters only to isAnyPairInRange, so it is
    // skipped once a pair has been found.
    const bool hasPartnerInRange =
        (hasLastWord || !isAnyPairInRange) &&
        (point.hasPartnerAlikeInRange || HasPartnerInRange(point, !point.follows));
    const bool isInRange =
        hasLastWord ? hasPartnerInRange : AreInRange(point, points[point.partner]);
    Show(point, isInRange ? Showing::InRange : Showing::OutOfRange);
    isAnyPairInRange |= hasPartnerInRange;
  }
}

template <class Visit>
bool AttachPointSurvey::AnyNear(const Point& point, bool amongFollowers, Visit visit) const {
  const Vec3 there = InWorld(point) - (amongFollowers ? shift : Vec3(0));
  return others[amongFollowers].AnyNear(there, visit) ||
         selected[amongFollowers].AnyNear(there, visit);
}

bool AttachPointSurvey::HasPartnerInRange(const Point& point, bool amongFollowers) const {
  return AnyNear(point, amongFollowers, [&](int index) {
    const Point& other = points[index];
    return CanJoin(point, other) && AreInRange(point, other);
  });
}

const AttachPointSurvey::Point* AttachPointSurvey::NearestInRange(const Point& point) const {
  // Starts at the snap distance with no point, so a candidate at exactly that distance is not
  // taken.
  Nearest nearest{snapDistance};
  for (const bool amongFollowers : {false, true}) {
    // Those that move as it does were measured once, and none was in range.
    if (amongFollowers == point.follows && !point.hasPartnerAlikeInRange) continue;
    AnyNear(point, amongFollowers, [&](int index) {
      const Point& other = points[index];
      // A selected point that is not among the available units has order -1 and is passed over.
      if (other.order >= 0 && CanJoin(point, other)) {
        nearest.Offer(other, DistanceBetween(point, other));
      }
      return false;
    });
  }
  return nearest.point;
}

float AttachPointSurvey::DistanceBetween(const Point& a, const Point& b) const {
  // Two points that move alike are compared without the shift, so adding it cannot round their
  // distance differently from one measure to the next.
  const bool isAlike = a.follows == b.follows;
  return glm::distance(isAlike ? a.position : InWorld(a), isAlike ? b.position : InWorld(b));
}

Vec3 AttachPointSurvey::InWorld(const Point& point) const {
  return point.follows ? point.position + shift : point.position;
}

void AttachPointSurvey::Show(Point& point, Showing showing) {
  if (point.showing == showing) return;
  point.showing = showing;
  if (isMeasured) changed.push_back(&point);
}

}  // namespace kastrell
