/*
 * Shows which attach points of the selection can join points on other parts, and moves parts so
 * that such points meet. An AttachPointSurvey finds the pairs and what each marker should show;
 * the functions here turn that into active, coloured markers and, on request, into snaps.
 * SnapParts works without a survey and searches the available units itself. Either way it is the
 * outermost unit that moves.
 */
#include <limits>

#include "engine/core/log.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/attach_point_survey.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"
#include "model/snap_targets.h"

namespace kastrell {
namespace {

using AttachPoint = PartFunctions::AttachPoint;
using Showing = AttachPointSurvey::Showing;

/// Visits the points of other units that `point` could join, in the order of the available units.
template <class Visit>
void ForEachPartner(const WeaponPart& part, const AttachPoint& point, Visit visit) {
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    const WeaponPart* other = unit ? unit->GetWeaponPartScript() : nullptr;
    // The type test is the half of IsCompatible that depends only on the other part as a whole, so
    // one look can rule out all its points before they are walked.
    if (!other || other == &part || !other->AcceptedAs()[static_cast<size_t>(point.partType)])
      continue;
    for (const AttachPoint& partner : other->partTypeAttachPointList) {
      if (PartFunctions::IsCompatible(point, partner, part, *other)) visit(partner);
    }
  }
}

void ShowMarker(Object& marker, Showing showing, const SettingsManager& settings) {
  marker.SetActive(showing != Showing::Nothing);
  if (showing == Showing::Nothing) return;
  const bool inRange = showing == Showing::InRange;
  PartFunctions::UpdateAttachPointColor(
      &marker, inRange ? settings.AttachPointInRangeColor : settings.AttachPointOutOfRangeColor);
  // Where points lie on top of each other, the one that can join is the one to see.
  if (auto* sprite = marker.Get<SpriteRenderer>()) sprite->sortingOrder = inRange ? 1 : 0;
}

/// Moves the unit, or the group that it is in, by `offset`. Gives what moved.
SelectableUnit* MoveBy(SelectableUnit& unit, Vec3 offset) {
  // Moving the outermost unit keeps a group's members in place relative to each other. Its lock is
  // the one that counts, and null tells the caller that nothing moved.
  SelectableUnit& mover = unit.Outermost();
  if (mover.isLocked) return nullptr;
  mover.GetTransform().Translate(offset);
  return &mover;
}

}  // namespace

bool PartFunctions::ShowHighlightedWpnPartAttachPoints(bool doSnap) const {
  AttachPointSurvey survey(SettingsManager::Instance().SnapDistance);
  if (!ShowAttachPoints(survey)) return false;
  if (doSnap) SnapSelection(survey);
  return true;
}

bool PartFunctions::ShowAttachPoints(AttachPointSurvey& survey, Vec3 shift) const {
  const SelectionManager& selection = SelectionManager::Instance();
  // Without available units or a selection the survey is not measured and no marker is touched.
  if (selection.AvailableUnits.empty() || selection.SelectedUnits.empty()) return false;

  const SettingsManager& settings = SettingsManager::Instance();
  using Point = AttachPointSurvey::Point;
  VisitAhead(
      survey.Measure(shift), [](const Point* each) { Prefetch(each->point); },
      [](const Point* each) { prefetchTarget(each->point->marker); },
      [&](const Point* each) {
        // A marker that has never been shown need not be made to be hidden.
        Object* marker = each->showing == Showing::Nothing ? each->point->marker.Get()
                                                           : each->part->Marker(*each->point);
        if (marker) ShowMarker(*marker, each->showing, settings);
      });
  return survey.IsAnyPairInRange();
}

void PartFunctions::SnapSelection(const AttachPointSurvey& survey) const {
  // Each snap moves the part, so distances are measured afresh.
  SnapTargets targets(survey);
  for (const auto& each : survey.Points()) {
    // Relies on the survey listing its selected points first: the first unselected one ends the
    // work.
    if (!each.isSelected) break;
    const AttachPointSurvey::Point* target = targets.NearestInRange(each);
    if (!target) continue;
    // With the target at (5, 2, 0) and the point at (3, 2, 0) the offset is (2, 0, 0), which lays
    // the point on the target.
    const Vec3 offset = targets.PositionOf(*target) - targets.PositionOf(each);
    if (offset == Vec3(0)) continue;
    // The targets must learn of each move, because later points are measured from where the moved
    // unit now lies. A locked unit stays put, so there is nothing to pass on.
    if (const SelectableUnit* moved = MoveBy(*each.part->Get<SelectableUnit>(), offset))
      targets.Move(*moved, each, offset);
  }
}

void PartFunctions::HideHighlightedWpnPartAttachPoints() const {
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    const WeaponPart* part = unit ? unit->GetWeaponPartScript() : nullptr;
    if (!part) continue;
    for (const AttachPoint& point : part->partTypeAttachPointList) {
      if (point.marker) point.marker->SetActive(false);
    }
  }
}

void PartFunctions::HideAttachPoints(const AttachPointSurvey& survey) const {
  for (const auto& each : survey.Points()) {
    // Relies on `showing` still matching the screen: a marker shown since by other means would
    // stay visible.
    if (each.showing != Showing::Nothing && each.point->marker)
      each.point->marker->SetActive(false);
  }
}

bool PartFunctions::IsCompatible(const AttachPoint& p, const AttachPoint& q,
                                 const WeaponPart& partOfP, const WeaponPart& partOfQ) {
  // Both parts must agree. For p of type 2 and q of type 5, q's part must accept 2 and p's part
  // must accept 5.
  return partOfQ.AcceptedAs()[static_cast<size_t>(p.partType)] &&
         partOfP.AcceptedAs()[static_cast<size_t>(q.partType)];
}

// No snap distance applies here: the nearest compatible point is taken however far away it is.
void PartFunctions::SnapParts(SelectableUnit& unit, const AttachPoint& point) const {
  const Object* target = FindClosestAttachPoint(unit, point);
  if (!target) return Log::Error("No target attach point found for snapping.");
  MoveBy(unit, target->transform.Position() - point.Position());
}

Object* PartFunctions::FindClosestAttachPoint(const SelectableUnit& unit,
                                              const AttachPoint& point) const {
  const WeaponPart* part = unit.GetWeaponPartScript();
  if (!part) return nullptr;
  float best = std::numeric_limits<float>::max();
  Object* found = nullptr;
  ForEachPartner(*part, point, [&](const AttachPoint& partner) {
    const float distance = glm::distance(point.Position(), partner.Position());
    // Strictly less, so of two equally near partners the one visited first stays.
    if (distance < best) {
      best = distance;
      found = partner.attachPointTransform.Get();
    }
  });
  return found;
}

void PartFunctions::UpdateAttachPointColor(Object* marker, Color color) {
  // A null marker, or one without a sprite, is passed over.
  if (auto* sprite = marker ? marker->Get<SpriteRenderer>() : nullptr) sprite->color = color;
}

}  // namespace kastrell
