/*
 * Turns presses and drags on a row into calls on the owning panel. A press selects the record, and
 * the second press of a double click also starts the camera glide. A drag notes the record's
 * index, moves the row with the pointer while the subclass finds its slot, and on release settles
 * the row and reports a changed index. The handlers use the panel and the record unchecked, so
 * SetLayerObject must have bound both before input arrives.
 */
#include "panels/layers/layer_row.h"

#include "editing/camera_glide.h"
#include "engine/core/guarded.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/tones.h"
#include "model/layer_manager.h"
#include "model/theme_manager.h"

namespace kastrell {

void LayerRow::SetLayerObject(LayersPanel& owningPanel, std::shared_ptr<LayerObject> record) {
  panel = owningPanel;
  layerObject = std::move(record);
}

void LayerRow::HighlightLayer() const { background->color = tones::selectedRow; }

void LayerRow::UnHighLightLayer() const {
  background->color = ThemeManager::Instance().Palette().layerObject;
}

Task LayerRow::CenterAndZoomCamera(Vec3 targetPosition) {
  return GlideCamera(Camera::Main(), targetPosition);
}

void LayerRow::OnPointerPress(const PointerEvent& /*event*/) {
  Guarded({.place = "DraggableLayer OPD", .other = " e: "}, [this] {
    panel->OnLayerClicked(*layerObject);
    if (!presses.Click() || !layerObject->unit) return;
    // A drawn shape's own position may be far from what is seen of it.
    StartTask(
        CenterAndZoomCamera(Vec3(layerObject->unit->GetRenderer()->WorldBounds().Center(), 0)));
  });
}

void LayerRow::OnDragBegin(const PointerEvent& /*event*/) {
  panel->HoldPointer();
  startingSortingLayer = layerObject->layerPlacementOrder;
  RectOf(*this).isHeld = true;
}

void LayerRow::OnDrag(const PointerEvent& event) {
  panel->ScrollTowards(event.position);
  UiRect& rect = RectOf(*this);
  const Rect& view = RectOf(*panel->scrollPane).ScreenRect();
  // The pointer is held within the view, so the row stops at the edge while ScrollTowards moves
  // the list beneath it.
  const float middle = glm::clamp(event.position.y, view.min.y, view.max.y);
  // The distance from the row's middle to its pivot: with the pivot at 1 and a height of 60 it is
  // 30. Adding it puts the middle, not the pivot, at the pointer.
  const float abovePivot = (rect.anchor.pivot.y - 0.5f) * rect.ScreenRect().Size().y;
  rect.SetScreenPosition({rect.ScreenPosition().x, middle + abovePivot});
  SnapIntoPlace();
}

void LayerRow::OnDragEnd(const PointerEvent& /*event*/) {
  // Let go first, because PlaceRow leaves a held row where it is.
  RectOf(*this).isHeld = false;
  OnPositionChanged();
  const int order = layerObject->layerPlacementOrder;
  if (order != startingSortingLayer)
    LayerManager::LayerPositionChanged(*layerObject, startingSortingLayer, order);
}

}  // namespace kastrell
