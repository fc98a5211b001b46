/*
 * Rebuilds the rows when the collapsed state really changes, and otherwise does nothing.
 */
#include "panels/layers/layer_ui.h"

namespace kastrell {

void LayerUI::SetCollapsed(bool value) {
  if (std::exchange(isCollapsed, value) != value) RebuildRows();
}

}  // namespace kastrell
