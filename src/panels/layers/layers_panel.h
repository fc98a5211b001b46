#pragma once

#include <unordered_map>

#include "engine/core/template.h"
#include "engine/ui/scroll_view.h"
#include "model/i_layer_view.h"

namespace kastrell {

/// What the touch and the desktop layers panel share: one row for each part, in drawing order with
/// the furthest back on top, following the selection, the palette and the setting.
class LayersPanel : public Component, public ILayerView {
 public:
  Template layerSlot;
  Ref<Object> layerBox;    ///< The whole panel.
  Ref<Object> layerPanel;  ///< Its body, which minimising hides.
  Ref<ScrollView> scrollPane;

  void AddLayerSlot(const std::shared_ptr<LayerObject>& layerObject) final;
  void RemoveLayerSlot(LayerObject& layerObjectToRemove) final;
  void ResetAllLayerSlotPositions() final;

  /// Gives the row's part the place in the drawing order that the row has been dragged to.
  void OnLayerSlotMoved(const Object& row);
  void OnLayerClicked(const LayerObject& record);
  void MoveUpOneLayer(const LayerObject& record) { MoveTo(record, record.layerPlacementOrder - 1); }
  void MoveDownOneLayer(const LayerObject& record) {
    MoveTo(record, record.layerPlacementOrder + 1);
  }
  void MoveToBottomLayer(const LayerObject& record) { MoveTo(record, GetCountOfLayerSlots() - 1); }
  void MoveToCurrentLayer(const LayerObject& record) { MoveTo(record, record.layerPlacementOrder); }

  int GetCountOfLayerSlots() const { return static_cast<int>(rows.size()); }
  const std::vector<Object*>& GetAllLayerSlotTransforms() const { return Content().Children(); }
  virtual float RowHeight() const = 0;

  void EnableLayerUI(bool isFromSettings) { SetShown(true, isFromSettings); }
  void DisableLayerUI(bool isFromSettings) { SetShown(false, isFromSettings); }
  bool IsMinimized() const { return !layerPanel->IsActiveSelf(); }
  void MinimizeLayerUI() { layerPanel->SetActive(false); }
  void MaximizeLayerUI() { layerPanel->SetActive(true); }
  void ToggleMinimizeMaxLayerUI() { layerPanel->SetActive(IsMinimized()); }

  /// Keeps box selection and part dragging off until the pointer is released.
  void HoldPointer();
  /// Scrolls on while a row is dragged past either end of the view.
  void ScrollTowards(Vec2 pointer);

 protected:
  Object& Content() const { return scrollPane->content->Owner(); }
  /// Replaces every row with a new one from RowTemplate.
  void RebuildRows();

 private:
  void OnWake() final;
  void OnStart() final;
  void AfterUpdate() final;
  void OnDestroy() final;

  virtual const Template& RowTemplate() const { return layerSlot; }
  /// The index of the slot that a row stands in now.
  virtual int SlotOf(const Object& row) const = 0;
  virtual void PlaceRow(Object& row, int index) const = 0;
  virtual void OnRowCountChanged() const {}

  void MakeRow(const std::shared_ptr<LayerObject>& record);
  void MoveTo(const LayerObject& record, int index);
  /// Makes numbers, places and drawing orders follow `rows`.
  void Restack();
  void ShowIndex(LayerObject& record, int index) const;
  void SetSelected(const Ref<SelectableUnit>& unit, bool isSelected);
  void SetShown(bool isShown, bool isFromSettings);

  std::vector<std::shared_ptr<LayerObject>> rows;  ///< From the top.
  std::unordered_map<Ref<SelectableUnit>, LayerObject*> rowOfUnit;
  Ref<SelectableUnit> unitToScrollTo;
  bool isHoldingPointer = false;
};

}  // namespace kastrell
