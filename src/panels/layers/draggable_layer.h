#pragma once

#include "engine/ui/slot_snapper.h"
#include "panels/layers/layer_row.h"

namespace kastrell {

/// A row of the touch layers panel. It jumps from slot to slot under the finger.
class DraggableLayer final : public LayerRow {
 private:
  void SnapIntoPlace() override {
    auto& snapper = Owner().GetOrAdd<SlotSnapper>();
    snapper.verticalInterval = Panel().RowHeight();
    snapper.Snap();
    OnPositionChanged();
  }
};

}  // namespace kastrell
