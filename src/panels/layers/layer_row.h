#pragma once

#include "engine/core/double_click.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "panels/layers/layers_panel.h"

namespace kastrell {

/// What the rows of both layers panels share. A press selects the row's part, a second one glides
/// the camera onto it, and a drag reorders.
class LayerRow : public Component, public PointerHandler {
 public:
  Ref<Image> background;

  void SetLayerObject(LayersPanel& owningPanel, std::shared_ptr<LayerObject> record);
  bool HasRecord() const { return layerObject != nullptr; }
  LayerObject& Record() const { return *layerObject; }

  void HighlightLayer() const;
  void UnHighLightLayer() const;
  void OnPositionChanged() const { panel->OnLayerSlotMoved(Owner()); }
  static Task CenterAndZoomCamera(Vec3 targetPosition);

 protected:
  LayersPanel& Panel() const { return *panel; }

 private:
  /// The row has been moved to the pointer and should find its slot.
  virtual void SnapIntoPlace() = 0;

  bool TakesDrag() const final { return true; }
  void OnPointerPress(const PointerEvent& event) final;
  void OnDragBegin(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnDragEnd(const PointerEvent& event) final;

  Ref<LayersPanel> panel;
  std::shared_ptr<LayerObject> layerObject;
  DoubleClick presses;
  int startingSortingLayer = 0;
};

}  // namespace kastrell
