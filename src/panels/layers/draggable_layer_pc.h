#pragma once

#include "panels/layers/layer_row.h"

namespace kastrell {

/// A row of the desktop layers panel. It follows the mouse, and the others make way for it.
class DraggableLayerPC final : public LayerRow {
 private:
  void SnapIntoPlace() override {
    if (FindNewIndexBasedOnPosition() != Record().layerPlacementOrder) OnPositionChanged();
  }

  /// The slot that lies within half a row of this one.
  int FindNewIndexBasedOnPosition() const {
    return glm::clamp(Panel().SlotOf(Owner()), 0, Panel().GetCountOfLayerSlots() - 1);
  }
};

}  // namespace kastrell
