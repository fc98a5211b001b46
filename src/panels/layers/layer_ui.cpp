#include "panels/layers/layer_ui.h"

namespace kastrell {

int LayerUI::SlotOf(const Object& row) const {
  return static_cast<int>(std::lround(-row.Get<UiRect>()->position.y / RowHeight()));
}

void LayerUI::PlaceRow(Object& row, int index) const {
  RectOf(row).Place(Anchor::TopEdge, {0, -static_cast<float>(index) * RowHeight()});
}

void LayerUI::OnRowCountChanged() const {
  scrollPane->content->size.y = static_cast<float>(GetCountOfLayerSlots()) * RowHeight();
}

void LayerUI::SetCollapsed(bool value) {
  if (std::exchange(isCollapsed, value) != value) RebuildRows();
}

}  // namespace kastrell
