/*
 * Turns the bounds of selected units into screen rectangles and paints each as four strips. Place
 * rebuilds the rectangles only when its Basis differs from the last one, and Draw uses whatever
 * Place left. Clear also forgets the Basis, so the next Place starts afresh.
 */
#include "editing/selection_frames.h"

#include "engine/core/shape_changes.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/painter.h"
#include "engine/input/collider.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"

namespace kastrell {

Rect RendererBoundsInScreenSpace(const Collider& collider, const Camera& camera) {
  const Rect bounds = collider.WorldBounds();
  return {camera.WorldToScreen({bounds.min, 0}), camera.WorldToScreen({bounds.max, 0})};
}

// Two projected points are enough to notice a pan or a zoom. If the origin shows at (400, 300) and
// the unit point at (410, 310), doubling the zoom about the origin moves only the second, to (420,
// 320).
SelectionFrames::Basis SelectionFrames::BasisNow(const Camera& camera) {
  return {.shapes = ShapeChanges::Count(),
          .selection = SelectionManager::Instance().SelectedUnits.Revision(),
          .origin = camera.WorldToScreen(Vec3(0)),
          .unit = camera.WorldToScreen(Vec3(1, 1, 0)),
          .isShown = SettingsManager::Instance().ShowSelectedHighlightBox};
}

void SelectionFrames::Clear() {
  frames.clear();
  placedFrom.reset();
}

void SelectionFrames::Place(const Camera& camera) {
  // Set before the early return because the colour is not part of the Basis; a new colour shows
  // without placing anything again.
  color = SettingsManager::Instance().SelectedHighlightColor;
  const Basis now = BasisNow(camera);
  if (now == placedFrom) return;
  placedFrom = now;
  frames.clear();
  if (!now.isShown) return;
  VisitAhead(SelectionManager::Instance().SelectedUnits, prefetchTarget, prefetchOwner,
             [&](const Ref<SelectableUnit>& unit) {
               // A new group has no collider yet, and so nothing to frame.
               const Collider* collider = unit ? unit->Get<Collider>() : nullptr;
               if (collider && !unit->Holder())
                 frames.push_back(RendererBoundsInScreenSpace(*collider, camera));
             });
}

void SelectionFrames::Draw(Painter& painter, const Rect& /*area*/, float scale) {
  const float width = thickness * scale;
  for (const Rect& frame : frames) {
    if (!painter.IsVisible(frame)) continue;
    const auto [min, max] = frame;
    // The strips lie inside the frame. With thickness 2 and scale 1.5 they are 3 wide, so a frame
    // from (10, 10) to (50, 40) gets this strip from (10, 37) to (50, 40).
    painter.FillRect({{min.x, max.y - width}, max}, color);
    painter.FillRect({min, {max.x, min.y + width}}, color);
    painter.FillRect({min, {min.x + width, max.y}}, color);
    painter.FillRect({{max.x - width, min.y}, max}, color);
  }
}

}  // namespace kastrell
