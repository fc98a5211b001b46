#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/core/template.h"
#include "engine/ui/scroll_view.h"
#include "model/i_layer_view.h"

namespace kastrell {

/// What the touch and the desktop layers panel share: one row for each part, in drawing order with
/// the furthest back on top, following the selection, the palette and the setting. Row objects are
/// made only for the slots in view and are handed on to others as the list scrolls, so that a big
/// build costs no more in making, laying out and drawing rows than a small one.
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

  int GetCountOfLayerSlots() const { return static_cast<int>(rows.size() - leaving.size()); }
  /// The row objects made, those in view and a few spare.
  const ObjectList& GetAllLayerSlotTransforms() const { return Content().Children(); }
  virtual float RowHeight() const = 0;
  /// The index of the slot that a row stands in now, read from its position.
  int SlotOf(const Object& row) const;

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
  /// Replaces the rows with new ones from RowTemplate.
  void RebuildRows();

 private:
  void OnWake() final;
  void OnStart() final;
  void AfterUpdate() final;
  void OnDestroy() final;

  virtual const Template& RowTemplate() const { return layerSlot; }

  /// Drops the removed records and renumbers, once for any number of removals.
  void Tidy();
  /// Makes numbers, places and drawing orders follow `rows`.
  void Restack();
  void MoveTo(const LayerObject& record, int index);
  /// Gives each slot in view a row object, recycling those of slots scrolled away.
  void ShowRowsInView();
  void Bind(Object& row, const std::shared_ptr<LayerObject>& record);
  void Unbind(Object& row);
  Object& SpareRow();
  void PlaceRow(Object& row, int index) const;
  void ShowIndex(LayerObject& record, int index) const;
  void SetShown(bool isShown, bool isFromSettings);

  std::vector<std::shared_ptr<LayerObject>> rows;  ///< From the top.
  std::unordered_map<Ref<SelectableUnit>, LayerObject*> rowOfUnit;
  std::unordered_set<const LayerObject*> leaving;  ///< Removed, still in `rows` until tidied.
  int endOfView = 0;  ///< One past the last slot that the view shows, were there rows enough.
  Ref<SelectableUnit> unitToScrollTo;
  bool isSelectionShown = true;  ///< By the rows in view; cleared by every change of selection.
  bool isHoldingPointer = false;
};

}  // namespace kastrell
