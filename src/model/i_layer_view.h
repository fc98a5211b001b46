#pragma once

#include <memory>

#include "model/layer_object.h"

namespace kastrell {

/// The rows of the layer list: a component on the object tagged "LayerGridUI".
class ILayerView {
 public:
  virtual ~ILayerView() = default;

  /// Called before the record joins the list.
  virtual void AddLayerSlot(const std::shared_ptr<LayerObject>& layerObject) = 0;
  /// Called before the record leaves the list.
  virtual void RemoveLayerSlot(LayerObject& layerObjectToRemove) = 0;
  /// Places every row by its part's drawing order.
  virtual void ResetAllLayerSlotPositions() = 0;
};

}  // namespace kastrell
