#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/core/service.h"
#include "model/i_layer_view.h"

namespace kastrell {

/// The list behind the layers panel: one record for each part, in the order they arrived.
class LayerManager final : public Service<LayerManager> {
 public:
  /// The records, in arrival order.
  const std::vector<std::shared_ptr<LayerObject>>& LayerObjects();
  /// The object of the live layout, which names itself when it wakes: a look-up by tag sees only
  /// what is shown, and the whole interface is hidden while a screenshot is framed.
  Ref<Object> layerGridUI;

  /// A unit without a catalogue entry gets no record.
  void AddUnitToLayerObjects(const Ref<SelectableUnit>& unitToAdd);
  void RemoveUnitLayerObjects(const Ref<SelectableUnit>& unitToRemove);
  void ClearAllLayerSlots();

  /// Tells the part that a drag of its row has changed its drawing order.
  static void LayerPositionChanged(const LayerObject& layerObject, int startingLayer,
                                   int endingLayer);
  /// Shifts the other parts after the order of one was set back.
  void UpdateLayersFromMovedObject(const Object& objectMoved, int layerChangedTo,
                                   int startingLayer);
  static void ResetLayerUIPositions();

 private:
  ILayerView* LiveView();
  int GetNewSortingOrder(int order, int layerChangedTo, int startingLayer);

  std::vector<std::shared_ptr<LayerObject>> layerObjects;
  std::unordered_map<Ref<SelectableUnit>, std::shared_ptr<LayerObject>> recordOfUnit;
  /// Removed records still in `layerObjects`: a deletion of many parts erases them all at once.
  std::unordered_set<const LayerObject*> leaving;
};

}  // namespace kastrell
