/*
 * Works out which units a dragged band would select and deselect, and changes the selection in
 * Apply. Begin sets the anchor, ResizeSelectionBox stretches the band and refreshes both lists,
 * and ResetSelectionBox clears them, so Apply has to come before the reset. World points are
 * turned into canvas units before they are compared with the band.
 */
#include "editing/box_selection.h"

#include <algorithm>
#include <unordered_set>

#include "editing/picking.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "model/selection_manager.h"

namespace kastrell {

void BoxSelection::Begin() {
  startMousePosition = Input::MousePosition();
  selectionBox->size = Vec2(0);
  selectionBox->Owner().SetActive(true);
}

bool BoxSelection::IsShown() const { return selectionBox && selectionBox->Owner().IsActiveSelf(); }

void BoxSelection::ResizeSelectionBox() {
  // Mouse positions are in pixels: at a scale factor of 2, (800, 600) becomes (400, 300).
  const Vec2 from = startMousePosition / canvas->ScaleFactor();
  const Vec2 to = Input::MousePosition() / canvas->ScaleFactor();
  // Starts as a single point and grows to include the pointer, so min and max come out right
  // whichever way the band is dragged.
  const Rect bounds = Rect{from, from}.Including(to);
  selectionBox->position = bounds.Center();
  selectionBox->size = bounds.Size();
  SelectItemsInBox(bounds);
}

void BoxSelection::Apply() const {
  // Returns even when deselectedUnits has entries. With A and B selected, a band around A alone
  // leaves both selected, while a band around a new C selects C and drops A and B.
  if (newlySelectedUnits.empty()) return;
  auto& selection = SelectionManager::Instance();
  VisitAhead(newlySelectedUnits, prefetchTarget, prefetchOwner,
             [&](const Ref<SelectableUnit>& unit) {
               if (unit) selection.Select(unit);
             });
  for (const auto& unit : deselectedUnits) selection.Deselect(unit);
}

void BoxSelection::ResetSelectionBox() {
  selectionBox->size = Vec2(0);
  selectionBox->Owner().SetActive(false);
  newlySelectedUnits.clear();
  deselectedUnits.clear();
}

// Rebuilds both lists from nothing on each call, so a unit that the band has left again is not
// kept.
void BoxSelection::SelectItemsInBox(const Rect& bounds) {
  const auto& selection = SelectionManager::Instance();
  newlySelectedUnits.clear();
  deselectedUnits.clear();

  // The outermost units with at least one member inside, selected or not.
  std::unordered_set<const SelectableUnit*> held;
  for (const auto& unit : selection.AvailableUnits) {
    if (!unit || !Holds(unit->Owner(), bounds)) continue;
    SelectableUnit& whole = unit->Outermost();
    // False for a further member of a group already met, which keeps the group from being listed
    // twice.
    const bool isNew = held.insert(&whole).second;
    if (isNew && !selection.IsSelected(whole)) newlySelectedUnits.emplace_back(whole);
  }
  for (const auto& unit : selection.SelectedUnits) {
    if (unit && !held.contains(&unit->Outermost())) deselectedUnits.push_back(unit);
  }
}

bool BoxSelection::SelectLineRendererInRect(const LineRenderer& line, const Rect& bounds) const {
  // Would be true for a line without points, which is why Holds rules that out first.
  return std::ranges::all_of(line.points, [&](Vec3 point) {
    return UnitIsInSelectionBox(ToCanvas(line.GetTransform().PointToWorld(point)), bounds);
  });
}

bool BoxSelection::UnitIsInSelectionBox(Vec2 position, const Rect& bounds) {
  return position.x > bounds.min.x && position.x < bounds.max.x && position.y > bounds.min.y &&
         position.y < bounds.max.y;
}

bool BoxSelection::IsSelectionBoxWithinCanvas(Vec2 size) const {
  const Rect room{Vec2(0), RectOf(*selectionBox->Owner().Parent()).LaidOutSize()};
  const Rect band = Rect::Around(selectionBox->position, size * selectionBox->scale);
  return room.Contains(band.min) && room.Contains(band.max);
}

// A line that sticks out of the band can still count, through its focus point.
bool BoxSelection::Holds(const Object& object, const Rect& bounds) const {
  const auto* line = object.Get<LineRenderer>();
  if (line && !line->points.empty() && SelectLineRendererInRect(*line, bounds)) return true;
  return UnitIsInSelectionBox(ToCanvas(FocusPoint(object)), bounds);
}

Vec2 BoxSelection::ToCanvas(Vec3 worldPoint) const {
  return mainCamera->WorldToScreen(worldPoint) / canvas->ScaleFactor();
}

}  // namespace kastrell
