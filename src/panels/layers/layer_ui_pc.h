#pragma once

#include "panels/layers/layers_panel.h"

namespace kastrell {

/// The layers panel for a mouse. A dragged row follows the pointer, and the others make way for it.
class LayerUIPC final : public LayersPanel {
 public:
  static constexpr float yOffset = 55;

  float RowHeight() const override { return yOffset; }
};

}  // namespace kastrell
