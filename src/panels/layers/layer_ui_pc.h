#pragma once

#include "panels/layers/layers_panel.h"

namespace kastrell {

/// The layers panel for a mouse. Its rows stand in a column, in sibling order.
class LayerUIPC final : public LayersPanel {
 public:
  static constexpr float yOffset = 55;

  float RowHeight() const override { return yOffset; }

 private:
  int SlotOf(const Object& row) const override { return row.SiblingIndex(); }

  void PlaceRow(Object& row, int index) const override {
    if (Content().Children()[index] != &row) row.SetSiblingIndex(index);
  }
};

}  // namespace kastrell
