/*
 * Applies a drawing order to an object's renderer, and on undo lets the layer manager know of the
 * move.
 */
#include "model/commands/change_layer.h"

#include "engine/gfx/renderer.h"
#include "model/layer_manager.h"

namespace kastrell {

ChangeLayer::ChangeLayer(Object& objectTransform, int originalLayer, int newLayer)
    : objectTransform(objectTransform), originalLayer(originalLayer), newLayer(newLayer) {
  SetOrder(newLayer);
}

void ChangeLayer::Undo() {
  // Nothing is reported if the object is gone, has no renderer or already has that order.
  if (!SetOrder(originalLayer)) return;
  LayerManager::Instance().UpdateLayersFromMovedObject(*objectTransform, originalLayer, newLayer);
}

bool ChangeLayer::SetOrder(int order) const {
  Renderer* renderer = objectTransform ? objectTransform->Get<Renderer>() : nullptr;
  return renderer && std::exchange(renderer->sortingOrder, order) != order;
}

}  // namespace kastrell
