#pragma once

#include "panels/layers/layer_row.h"

namespace kastrell {

/// A row of the desktop layers panel. It follows the mouse, and the others make way for it.
class DraggableLayerPC final : public LayerRow {
 private:
  void SnapIntoPlace() override {
    const int index = FindNewIndexBasedOnPosition();
    if (index == Owner().SiblingIndex()) return;
    Owner().SetSiblingIndex(index);
    OnPositionChanged();
  }

  /// The slot that lies within half a row of this one.
  int FindNewIndexBasedOnPosition() const {
    const auto slot =
        static_cast<int>(std::lround(-RectOf(*this).position.y / Panel().RowHeight()));
    return glm::clamp(slot, 0, Panel().GetCountOfLayerSlots() - 1);
  }
};

}  // namespace kastrell
